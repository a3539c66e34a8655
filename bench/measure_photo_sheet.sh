#!/usr/bin/env bash
# Wall time and peak memory of cutjob's drawing commands on a photo sheet (20 JPEG photos of
# 3000 x 2000 pixels embedded as data: URIs, some 245 MB; with --linked as files beside it),
# against xmllint and rsvg-convert on the same file. RUNS=3 gives the median of three runs of
# each (time and memory each their own median).
#   [RUNS=N] bench/measure_photo_sheet.sh [BUILD_DIR] [--linked]     (default: build/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
linked=${2:-}
runs=${RUNS:-1}
cutjob=$build/bin/cutjob
generator=$build/bin/generate_photo_sheet
for tool in "$cutjob" "$generator" /usr/bin/time; do
    [ -x "$tool" ] || { echo "measure_photo_sheet: $tool not found" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$generator" $linked 20 "$work/photos.svg" 2>/dev/null
cp "$work/photos.svg" "$work/pristine.svg"
echo "photo sheet: $(du -sh --apparent-size "$work" | cut -f1) in $work"

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# measure WHAT PREPARE COMMAND...: PREPARE (a shell command, may be :) runs before each run.
measure() {
    local what=$1 prepare=$2
    shift 2
    : >"$work/runs.txt"
    for _ in $(seq "$runs"); do
        eval "$prepare"
        /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" \
            || { echo "$what failed:" >&2; cat "$work/err.txt" >&2; return; }
        cat "$work/time.txt" >>"$work/runs.txt"
    done
    local seconds kilobytes
    seconds=$(cut -d' ' -f1 "$work/runs.txt" | median)
    kilobytes=$(cut -d' ' -f2 "$work/runs.txt" | median)
    printf '%-28s %7.2f s %7d MB\n' "$what" "$seconds" "$((kilobytes / 1024))"
}

command -v xmllint >/dev/null \
    && measure "xmllint --noout --huge" : xmllint --noout --huge "$work/photos.svg"
command -v rsvg-convert >/dev/null \
    && measure "rsvg-convert -u -f pdf" 'rm -f "$work/rsvg.pdf"' \
        rsvg-convert -u -f pdf -o "$work/rsvg.pdf" "$work/photos.svg"
rm -f "$work/rsvg.pdf"
for command in marks "cut-layer --trace" "print --pdf" save; do
    args=($command)
    [ "$command" = "print --pdf" ] && args+=("$work/out.pdf")
    prepare='cp "$work/pristine.svg" "$work/photos.svg"; rm -f "$work/out.pdf" "$work/out.plt"'
    # A job is saved from a drawing with its cut layer and marks.
    if [ "$command" = save ]; then
        prepare+='; QT_QPA_PLATFORM=offscreen "$cutjob" cut-layer --trace "$work/photos.svg" >/dev/null 2>&1'
        prepare+='; QT_QPA_PLATFORM=offscreen "$cutjob" marks "$work/photos.svg" >/dev/null 2>&1'
        args+=(-o "$work/out.plt")
    fi
    QT_QPA_PLATFORM=offscreen measure "cutjob $command" "$prepare" "$cutjob" "${args[@]}" \
        "$work/photos.svg"
    rm -f "$work/out.pdf" "$work/out.plt"
done
