#!/usr/bin/env bash
# Builds the optimised program with its user manual beside it and starts
# it; an optional project path is passed on to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_BENCH=OFF >/dev/null
# Target morvane builds the manual too ("User Manual for Morvane.pdf"
# beside the program, where Help opens it).
cmake --build "$root/build/release" --target morvane
exec "$root/build/release/src/morvane" "$@"
