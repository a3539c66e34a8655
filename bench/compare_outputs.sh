#!/usr/bin/env bash
# Runs cutjob's drawing commands (marks, cut-layer --trace, save, print --pdf) with two builds on
# the fuzz corpus, the example sheet and a generated sheet of 2,000 stickers, and compares every
# drawing, .orig, job and PDF they write with cmp (the PDF's creation time set aside).
#   bench/compare_outputs.sh BUILD_BEFORE BUILD_AFTER
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ $# = 2 ] || { echo "usage: compare_outputs.sh BUILD_BEFORE BUILD_AFTER" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

python3 - "$work/stickers2000.svg" <<'PY'
import math, sys
n, per = 2000, 50
with open(sys.argv[1], 'w') as out:
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" '
              'xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" '
              'xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" '
              'width="400mm" height="328mm" viewBox="0 0 400 328">\n'
              '<g inkscape:groupmode="layer" inkscape:label="Artwork" id="layer1">\n')
    for i in range(n):
        out.write('<circle cx="%d" cy="%d" r="3" style="fill:#e04040;stroke:#202020;'
                  'stroke-width:0.2"/>\n' % (i % per * 8 + 4, i // per * 8 + 4))
    out.write('</g>\n<g inkscape:groupmode="layer" inkscape:label="切割层" id="layer2" '
              'sodipodi:insensitive="true">\n')
    for i in range(n):
        x, y = i % per * 8 + 4, i // per * 8 + 4
        points = ' L '.join('%.3f,%.3f' % (x + 3.3 * math.cos(2 * math.pi * k / 36),
                                           y + 3.3 * math.sin(2 * math.pi * k / 36)) for k in range(36))
        out.write('<path style="fill:none;stroke:#ff0000;stroke-width:0.1" d="M %s Z"/>\n' % points)
    out.write('</g>\n</svg>\n')
PY

outputs() { # BUILD OUT
    local cutjob=$1/bin/cutjob out=$2
    for file in "$root"/tests/fuzz/svgcorpus/* "$root"/examples/*.svg "$work/stickers2000.svg"; do
        local name dir
        name=$(basename "$file")
        dir=$out/$name.d
        mkdir -p "$dir" && cp "$file" "$dir/$name"
        for command in marks "cut-layer --trace" "save --force -o $dir/job.plt" "print --pdf $dir/out.pdf"; do
            timeout 120 "$cutjob" $command "$dir/$name" >/dev/null 2>&1
            echo "$command: $?" | sed "s#$dir#DIR#g" >>"$dir/exit-codes"
        done
        [ -f "$dir/out.pdf" ] && perl -pi -e 's/CreationDate \(D:\d+Z\)/CreationDate (D:0Z)/' "$dir/out.pdf"
    done
}
outputs "$1" "$work/before"
outputs "$2" "$work/after"
differ=0
while read -r file; do
    cmp -s "$work/before/$file" "$work/after/$file" || { echo "differs: $file"; differ=1; }
done < <(cd "$work/before" && find . -type f | sort)
[ "$(cd "$work/before" && find . -type f | wc -l)" = "$(cd "$work/after" && find . -type f | wc -l)" ] \
    || { echo "the builds wrote different files"; differ=1; }
[ $differ = 0 ] && echo "all $(cd "$work/before" && find . -type f | wc -l) files identical"
exit $differ
