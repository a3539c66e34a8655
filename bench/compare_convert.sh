#!/usr/bin/env bash
# Compares the jobs of two builds of "cutjob convert" byte for byte: the benchmarks' sheets
# (stickers and long strokes) and the fuzzers' small PLT files, in both modes, with and without
# the sort, the inside-first order, the compensation, a calibration and a weed border, the
# newer build at 1, 2, 5 and 15 threads. Prints each difference and exits 1 when there is one.
#   bench/compare_convert.sh OLD_BUILD NEW_BUILD [SEGMENTS...]   (default 100000 1000000)
# A sheet of long strokes is asked for with a negative count, as bench_pipeline does.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
old=${1:?"usage: compare_convert.sh OLD_BUILD NEW_BUILD [SEGMENTS...]"}/bin/cutjob
new=${2:?"usage: compare_convert.sh OLD_BUILD NEW_BUILD [SEGMENTS...]"}/bin/cutjob
shift 2
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100000 1000000 -1000000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++17 -I "$root" -o "$work/generate" "$root/bench/generate_sheet.cpp"

differences=0
compare() { # NAME SIZE FILE OPTIONS...
    local name=$1 size=$2 file=$3
    shift 3
    local width=${size%,*} height=${size#*,}
    local marks="200,200;$((width - 200)),200;200,$((height - 200));$((width - 200)),$((height - 200))"
    # The first tells the unsupported instructions it finds; the others go on past them.
    local variants=(
        ""
        "--ignore-unsupported --sort --knife-offset 0.3 --close-offset 0.5"
        "--ignore-unsupported --sort --inside-first --knife-offset 0.3 --close-offset 0.5 --weed-border 5 --weed-lines"
        "--ignore-unsupported --knife-offset 1.5 --close-offset 3 --calibration 1,-2 --calibration-scale 1.01,0.99"
    )
    for marked in no yes; do
        for variant in "${variants[@]}"; do
            # shellcheck disable=SC2206
            local options=(--allow-off-page --page-size "$size" $variant)
            [ $marked = yes ] && options+=(--marks "$marks")
            "$old" convert "${options[@]}" -o "$work/old.job" "$file" 2>"$work/old.err" || true
            for threads in 1 2 5 15; do
                "$new" convert "${options[@]}" --threads $threads -o "$work/new.job" "$file" \
                    2>"$work/new.err" || true
                # A refused job leaves no file with either build.
                [ -e "$work/old.job" ] || [ -e "$work/new.job" ] || : >"$work/old.job"
                [ -e "$work/new.job" ] || : >"$work/new.job"
                if ! cmp -s "$work/old.job" "$work/new.job" \
                    || ! cmp -s "$work/old.err" "$work/new.err"; then
                    echo "DIFFERENT: $name, marks $marked, $variant, $threads threads"
                    differences=$((differences + 1))
                fi
                rm -f "$work/new.job"
            done
            rm -f "$work/old.job"
        done
    done
    echo "compared: $name"
}

for count in "${counts[@]}"; do
    if [ "$count" -lt 0 ]; then
        read -r size _ < <("$work/generate" --strokes "${count#-}" "$work/sheet.plt")
    else
        read -r size _ < <("$work/generate" "$count" "$work/sheet.plt")
    fi
    compare "sheet of $count segments" "$size" "$work/sheet.plt"
done
for file in "$root"/tests/fuzz/corpus/*.plt; do
    compare "$(basename "$file")" 8400,11880 "$file"
done
[ $differences -eq 0 ] && echo "every job the same" && exit 0
echo "$differences jobs differ"
exit 1
