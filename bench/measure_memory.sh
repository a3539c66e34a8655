#!/usr/bin/env bash
# Peak memory of "cutjob convert" on a generated sheet: a registered cut with sorting, knife
# offset 0.3 mm and closing offset 0.5 mm, as the pipeline benchmark runs it. Prints the
# peak resident set size reported by GNU time and its ratio to the size of the PLT file.
#   bench/measure_memory.sh [BUILD_DIR] [SEGMENTS]     (defaults: build/, 1000000)
#   bench/measure_memory.sh BUILD_DIR --single-line MB (one line of MB megabytes in one run)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
segments=${2:-1000000}
cutjob=$build/bin/cutjob

[ -x "$cutjob" ] || { echo "measure_memory: $cutjob not found; build the project first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "measure_memory: /usr/bin/time missing (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The generator of the benchmarks; compiled here when the build has no benchmarks.
generator=$build/bin/generate_sheet
if [ ! -x "$generator" ]; then
    c++ -O2 -std=c++17 -I "$root" -o "$work/generate_sheet" "$root/bench/generate_sheet.cpp"
    generator=$work/generate_sheet
fi

if [ "$segments" = --single-line ]; then
    megabytes=${3:?"measure_memory: --single-line needs the size in MB"}
    read -r size count contours < <("$generator" --single-line "$((megabytes * 1000000))" "$work/sheet.plt")
else
    read -r size count contours < <("$generator" "$segments" "$work/sheet.plt")
fi
width=${size%,*}
height=${size#*,}
inset=200
marks="$inset,$inset;$((width - inset)),$inset;$inset,$((height - inset));$((width - inset)),$((height - inset))"

# The generated rows run a little past the roll's edge; the job is written all the same.
extra=()
"$cutjob" convert --help | grep -q -- --allow-off-page && extra=(--allow-off-page)
/usr/bin/time -v -o "$work/time.txt" "$cutjob" convert "${extra[@]}" --page-size "$size" \
    --marks "$marks" --sort --knife-offset 0.3 --close-offset 0.5 -o "$work/job.plt" \
    "$work/sheet.plt"

input_bytes=$(stat -c %s "$work/sheet.plt")
peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
wall=$(awk -F': ' '/Elapsed \(wall clock\) time/ { print $2 }' "$work/time.txt")
ratio=$(awk -v kb="$peak_kb" -v bytes="$input_bytes" 'BEGIN { printf "%.1f", kb * 1024 / bytes }')
echo "cutjob convert: $count segments in $contours contours," \
    "$input_bytes bytes of PLT -> $(stat -c %s "$work/job.plt") bytes of job"
echo "peak RSS: $((peak_kb / 1024)) MB ($peak_kb kB), ${ratio}x the PLT file, wall time $wall"
