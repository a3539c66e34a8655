#!/usr/bin/env bash
# Writes a sheet of 50 tigers (10 x 5, each overlapping its neighbours a little) made from
# Inkscape's example tiger, for bench_boundary's BM_TraceTigers (BENCH_TIGER_SHEET) and
# for rsvg-convert on the same file.
#   tiger_sheet.sh [TIGER.svgz] [OUT.svg]
set -euo pipefail
source=${1:-/usr/share/inkscape/examples/tiger.svgz}
out=${2:-tigers.svg}
# The drawing's outer group, its ids left out so that the copies do not share them.
tiger=$(zcat -f "$source" | sed -n '/^  <g$/,$p' | sed '$d' | sed 's/ *id="[^"]*"//')
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="1992mm" height="1428mm"'
    echo '     viewBox="0 0 5634 4040">'
    echo '<g stroke="rgb(0,0,0)" fill="none">'
    for row in 0 1 2 3 4; do
        for column in 0 1 2 3 4 5 6 7 8 9; do
            echo "<g transform=\"translate($((column * 560)),$((row * 800)))\">"
            echo "$tiger"
            echo '</g>'
        done
    done
    echo '</g></svg>'
} >"$out"
