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

python3 "$root/bench/generate_drawings.py" contours 2000 "$work/stickers2000.svg"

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
