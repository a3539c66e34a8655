#!/usr/bin/env bash
# Renders the main window in its three states (compact, settings, preview) and while sending
# (status), in English, and the settings panel in English and in Chinese (settings-en,
# settings-zh), to docs/screenshots/*.png, headless. Builds what it needs into
# build-screenshots/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"
build=${SCREENSHOT_BUILD_DIR:-$root/build-screenshots}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCUTCOMPANION_TESTS=OFF -DCUTCOMPANION_BENCH=OFF >/dev/null
cmake --build "$build" --target cutcompanion_screenshots
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
"$build/bin/cutcompanion_screenshots" "$root/docs/screenshots"
ls "$root/docs/screenshots"
