#!/usr/bin/env bash
# Builds a fuzz target with clang (installing clang and its fuzzer runtime
# when missing) and runs it from its starting files.
#   scripts/fuzz.sh TARGET [SECONDS] [WORKERS]
# TARGET is one of the fuzz targets of fuzz/CMakeLists.txt:
#   fuzz_project_file      the project file reader and the change check
#   fuzz_project_analysis  what the reader takes, through the whole analysis
#   fuzz_project_opening   what the reader takes, opened: its stored results
#                          judged against a run, kept or left out
#   fuzz_project_text      the older text project files
#   fuzz_cpt_file          the CPT data reader and its derived columns
# Its corpus grows in build/fuzz/corpus/TARGET; a crash leaves its input as
# crash-* in the current folder; the workers' logs go to build/fuzz/logs/TARGET.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [WORKERS]}"
seconds="${2:-600}"
workers="${3:-1}"
case "$target" in
  fuzz_project_file | fuzz_project_analysis | fuzz_project_opening)
    # Longer than the largest file the program writes (about 295 kB).
    max_len=400000 ;;
  fuzz_project_text) max_len=20000 ;;
  fuzz_cpt_file) max_len=4096 ;;
  *)
    echo "unknown fuzz target: $target" >&2
    echo "targets: fuzz_project_file fuzz_project_analysis fuzz_project_opening" \
      "fuzz_project_text fuzz_cpt_file" >&2
    exit 2 ;;
esac
"$root/scripts/install-deps.sh"
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
build="$root/build/fuzz"
# Optimised, so that the fuzzer runs at full speed, with the sanitizers on.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DMORVANE_BUILD_FUZZ=ON -DMORVANE_SANITIZE=ON \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target" fuzz_make_seeds
seeds="$build/seeds/$target"
corpus="$build/corpus/$target"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
case "$target" in
  fuzz_project_file | fuzz_project_analysis | fuzz_project_opening)
    "$build/fuzz/fuzz_make_seeds" "$seeds" ;;
  fuzz_project_text)
    # The text files of the older reader's tests.
    cp "$root"/tests/legacy_text_core/*.DAT "$seeds"/ ;;
  fuzz_cpt_file)
    # A short CPT file: depth (m), qc (MPa), fs (kPa), u (kPa).
    printf '%s\n' "0.5 1.20 10.0 0.0" "1.0 2.50 30.0 5.0" "1.5 3.10 45.0 12.0" \
      >"$seeds/short.cpt" ;;
esac
# Several workers each write a log (fuzz-N.log) where they run: that is the
# build folder, not the checkout; a crash's input still lands here.
artifacts="$PWD/"
logs="$build/logs/$target"
mkdir -p "$logs"
cd "$logs"
"$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
  -workers="$workers" -jobs="$workers" -artifact_prefix="$artifacts" "$corpus" "$seeds"
