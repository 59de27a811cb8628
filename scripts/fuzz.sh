#!/usr/bin/env bash
# Builds the fuzz targets with clang (installing clang and its fuzzer runtime
# when missing) and runs one of them.
#   scripts/fuzz.sh TARGET [SECONDS] [WORKERS]
# TARGET is a fuzz target of fuzz/CMakeLists.txt (fuzz_project_file,
# fuzz_project_analysis, ...). Its corpus grows in build/fuzz/corpus/TARGET;
# a crash leaves its input as crash-* in the current folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [WORKERS]}"
seconds="${2:-600}"
workers="${3:-1}"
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
seeds="$build/seeds"
corpus="$build/corpus/$target"
mkdir -p "$seeds" "$corpus"
"$build/fuzz/fuzz_make_seeds" "$seeds"
# Longer than the largest file the program writes (about 295 kB).
"$build/fuzz/$target" -max_total_time="$seconds" -max_len=400000 \
  -workers="$workers" -jobs="$workers" "$corpus" "$seeds"
