#!/usr/bin/env bash
# Installs what is missing, builds the program into build/ and starts it.
# Arguments are passed on to the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCUTCOMPANION_TESTS=OFF -DCUTCOMPANION_BENCH=OFF >/dev/null
cmake --build "$root/build"
if [ -x "$root/build/bin/cutcompanion" ]; then
    exec "$root/build/bin/cutcompanion" "$@"
fi
exec "$root/build/bin/cutjob" --help
