#!/usr/bin/env bash
# Builds the optimised program and starts it; an optional project path is
# passed on to the program. The user manual ("User Manual for Morvane.pdf"
# beside the program, where Help opens it) is built after the program: a
# manual that cannot be made is said, and the program starts all the same.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target morvane
if ! cmake --build "$build" --target morvane_manual; then
  echo "start.sh: the user manual could not be made (see the messages above);" \
       "the program starts without it, and Help > Morvane User Manual finds no" \
       "manual at $build/src/User Manual for Morvane.pdf" >&2
fi
exec "$build/src/morvane" "$@"
