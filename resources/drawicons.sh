#!/usr/bin/env bash
# Rebuilds the button images and the window icon from drawicons.cpp.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -O1 "$here/drawicons.cpp" -o "$tmp/drawicons" $(pkg-config --cflags --libs Qt5Gui)
"$tmp/drawicons" "$here"
