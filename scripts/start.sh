#!/usr/bin/env bash
# Builds the optimised program and starts it; an optional project path is
# passed on to the program. The user manual ("User Manual for Morvane.pdf"
# beside the program, where Help opens it) is made behind the program's
# window: the program starts as soon as it is built, and the manual follows
# a few seconds later (or at once, when nothing it is made of changed). A
# manual that cannot be made is said, with the log of its step.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_BENCH=OFF >/dev/null
# One build at a time in the folder: the manual of an earlier start may
# still be in the making.
lock="$build/.build.lock"
flock "$lock" cmake --build "$build" --target morvane
log="$build/manual.log"
(
  if ! flock "$lock" cmake --build "$build" --target morvane_manual >"$log" 2>&1; then
    echo "start.sh: the user manual could not be made (see $log); Help > Morvane" \
         "User Manual finds no manual at $build/src/User Manual for Morvane.pdf" >&2
  fi
) </dev/null &
exec "$build/src/morvane" "$@"
