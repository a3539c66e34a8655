#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-test/, runs every test through CTest, then
# builds the fuzz targets with clang into build-fuzz/ and runs them (60 s each).
# FUZZ_SECONDS overrides the fuzzing time; 0 skips the fuzzing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCUTCOMPANION_SANITIZE=ON >/dev/null
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
    cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DCUTCOMPANION_FUZZ=ON \
        -DCUTCOMPANION_FUZZ_SECONDS="${FUZZ_SECONDS:-60}" >/dev/null
    cmake --build "$root/build-fuzz" -j "$jobs"
    ctest --test-dir "$root/build-fuzz" --output-on-failure
fi
