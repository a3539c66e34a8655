#!/usr/bin/env bash
# The table of figures against their anchors: each drawing as a user runs cutjob on it (on a
# fresh copy every time), beside a program that does the least of the same work on the same
# file in the same run (xmllint, rsvg-convert, a byte scan of the PLT). Prints a markdown table
# of medians, peak memory, ratios and goals; raw times go to OUT_DIR/runs.tsv.
#   bench/anchored_table.sh BUILD_DIR [OUT_DIR] [--rows LIST] [--repeat N]
#     BUILD_DIR  a Release build with cutjob, generate_photo_sheet and, for the rows of the
#                opening alone and of the save and trace steps, bench_svgreader and bench_commands
#     OUT_DIR    where table.md and runs.tsv go (default: a folder under /tmp, named at the end)
#     --rows     a comma-separated choice of: marks, trace, save, text, tigers, photo-marks,
#                photo-print, convert (photos = both photo rows; default: all)
#     --repeat   runs of each command and its anchor (default 5; the median is shown)
# The drawings are made in a scratch folder under OUT_DIR and removed at the end.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
    sed -n '6,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

build=
out_dir=
rows=marks,trace,save,text,tigers,photo-marks,photo-print,convert
repeat=5
while [ $# -gt 0 ]; do
    case $1 in
    --rows) rows=${2:?}; shift 2 ;;
    --rows=*) rows=${1#--rows=}; shift ;;
    --repeat) repeat=${2:?}; shift 2 ;;
    --repeat=*) repeat=${1#--repeat=}; shift ;;
    -h | --help) usage ;;
    -*) echo "anchored_table: unknown option $1" >&2; usage ;;
    *) if [ -z "$build" ]; then build=$1; elif [ -z "$out_dir" ]; then out_dir=$1; else usage; fi
       shift ;;
    esac
done
[ -n "$build" ] || usage
[[ $repeat =~ ^[1-9][0-9]*$ ]] || { echo "anchored_table: --repeat needs a whole number" >&2; exit 2; }
rows=${rows//photos/photo-marks,photo-print}
for row in ${rows//,/ }; do
    case $row in
    marks | trace | save | text | tigers | photo-marks | photo-print | convert) ;;
    *) echo "anchored_table: unknown row $row" >&2; usage ;;
    esac
done
wants() { [[ ,$rows, == *,$1,* ]]; }

build=$(cd "$build" && pwd)
cutjob=$build/bin/cutjob
for tool in "$cutjob" /usr/bin/time xmllint rsvg-convert python3 c++; do
    command -v "$tool" >/dev/null || { echo "anchored_table: $tool not found" >&2; exit 1; }
done
out_dir=${out_dir:-$(mktemp -d /tmp/anchored-table.XXXXXX)}
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
work=$(mktemp -d "$out_dir/scratch.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
runs=$out_dir/runs.tsv
table=$out_dir/table.md
printf 'what\trun\tseconds\tpeak_kB\n' >"$runs"

# cutjob with settings, history and journal of its own, so that nobody's config.ini counts.
export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
started=$(date +%s)

# --- Measuring --------------------------------------------------------------------------

# run_once WHAT COMMAND...: one timed run; appends "seconds peak_kB" to $work/WHAT.times.
run_once() {
    local what=$1
    shift
    local start end
    start=$(date +%s%N)
    if ! /usr/bin/time -f %M -o "$work/peak" "$@" >"$work/stdout" 2>"$work/stderr"; then
        echo "anchored_table: $what failed: $* ($(tail -n 1 "$work/stderr"))" >&2
        echo "failed" >>"$work/$what.times"
        return 0
    fi
    end=$(date +%s%N)
    local seconds peak
    seconds=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }')
    peak=$(tail -n 1 "$work/peak")
    echo "$seconds $peak" >>"$work/$what.times"
    printf '%s\t%s\t%s\t%s\n' "$what" "$(wc -l <"$work/$what.times")" "$seconds" "$peak" >>"$runs"
}

# Median seconds and highest peak (MB) of WHAT's runs, or "failed".
median() {
    if grep -q failed "$work/$1.times"; then echo failed; return; fi
    sort -n "$work/$1.times" | awk '{ t[NR] = $1; if ($2 > peak) peak = $2 }
        END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
              printf "%.3f %d\n", m, peak / 1024 }'
}

# measure WHAT PREPARE COMMAND...: COMMAND $repeat times, PREPARE (untimed) before each run.
measure() {
    local what=$1 prepare=$2
    shift 2
    rm -f "$work/$what.times"
    local i
    for ((i = 0; i < repeat; ++i)); do
        $prepare
        run_once "$what" "$@"
    done
}

# pair ROW PREPARE "ANCHOR" "COMMAND": anchor and command taking turns, each on a fresh copy.
# The commands are words split by the shell (the file names hold no blanks).
pair() {
    local row=$1 prepare=$2 anchor=$3 command=$4
    rm -f "$work/$row.anchor.times" "$work/$row.command.times"
    local i
    for ((i = 0; i < repeat; ++i)); do
        $prepare
        run_once "$row.anchor" $anchor
        $prepare
        run_once "$row.command" $command
    done
}

# Google Benchmark's median real time of FILTER in seconds (one process, $repeat repetitions).
bench_median() {
    local program=$build/bin/$1 filter=$2
    [ -x "$program" ] || { echo "not built"; return; }
    "$program" --benchmark_filter="$filter" --benchmark_repetitions="$repeat" \
        --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null 2>&1 \
        || { echo failed; return; }
    python3 - "$work/bench.json" <<'EOF'
import json, sys
scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median" or (b.get("run_type") == "iteration" and
                                                b.get("repetitions", 1) == 1):
        print("%.3f" % (b["real_time"] * scale[b["time_unit"]]))
        break
else:
    print("failed")
EOF
}

# --- The table ----------------------------------------------------------------------------

lines=()
# row DRAWING COMMAND "SECONDS MB" ANCHOR_TEXT RATIO GOAL MET
row() { lines+=("| $1 | $2 | $3 | $4 | $5 | $6 | $7 |"); }
figure() { [ "$1" = failed ] && echo failed || echo "${1% *} s, ${1#* } MB"; }
seconds() { echo "${1% *}"; }
ratio() {
    [[ $1$2 == *failed* ]] && { echo "—"; return; }
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1fx", a / b }'
}
# met "LABEL:CONDITION"...: yes when every awk condition holds, else the labels of those
# that do not (all of them "failed" when a figure is missing).
met() {
    local missed=() part
    for part in "$@"; do
        [[ ${part#*:} == *failed* || ${part#*:} == *"not built"* ]] && { echo "**no** (failed)"; return; }
        awk "BEGIN { exit !(${part#*:}) }" || missed+=("${part%%:*}")
    done
    if [ ${#missed[@]} -eq 0 ]; then echo yes; else
        local IFS=,
        echo "**no** (${missed[*]})"
    fi
}

cp_fresh() { cp "$work/$1" "$work/doc.svg"; }

# --- The drawings -----------------------------------------------------------------------

generator=$work/generate_sheet
byte_scan=$work/byte_scan
if wants convert; then
    c++ -O2 -std=c++17 -I "$root" -o "$generator" "$root/bench/generate_sheet.cpp"
    c++ -O2 -std=c++17 -I"$root" -o "$byte_scan" "$root/bench/byte_scan.cpp"
fi
if wants marks || wants trace || wants save; then
    python3 "$root/bench/generate_drawings.py" contours 50000 "$work/contours.svg"
    cp "$work/contours.svg" "$work/contours-marked.svg"
    "$cutjob" marks "$work/contours-marked.svg" >/dev/null 2>&1 || true
fi

size_mb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f MB", b / 1048576 }'; }

# 50,000 cut contours: open + marks, trace, save.
if wants marks || wants trace || wants save; then
    drawing="50,000 cut contours ($(size_mb "$work/contours.svg"))"
    if wants marks; then
        fresh() { cp_fresh contours.svg; }
        pair marks fresh "xmllint --noout $work/doc.svg" "$cutjob marks $work/doc.svg"
        c=$(median marks.command) a=$(median marks.anchor)
        row "$drawing" "\`cutjob marks\` (open + marks)" "$(figure "$c")" \
            "\`xmllint --noout\` $(seconds "$a") s" "$(ratio "$(seconds "$c")" "$(seconds "$a")")" \
            "≤ 2x" "$(met "ratio:$(seconds "$c") <= 2 * $(seconds "$a")")"
        o=$(bench_median bench_svgreader '^BM_ReadSheet/50000$')
        row "" "the opening alone, 50,000 shapes (\`bench_svgreader BM_ReadSheet/50000\`)" \
            "$o s" "" "" "< 0.5 s" "$(met "time:$o < 0.5")"
        drawing=""
    fi
    if wants trace; then
        fresh() { cp_fresh contours-marked.svg; }
        pair trace fresh "xmllint --noout $work/doc.svg" "$cutjob cut-layer --trace $work/doc.svg"
        c=$(median trace.command) a=$(median trace.anchor)
        row "$drawing" "\`cutjob cut-layer --trace\`" "$(figure "$c")" \
            "\`xmllint --noout\` $(seconds "$a") s" "$(ratio "$(seconds "$c")" "$(seconds "$a")")" \
            "< 1 s" "$(met "time:$(seconds "$c") < 1")"
        t=$(bench_median bench_commands '^BM_CutLayerTraced/50000$')
        row "" "the trace step alone (\`bench_commands BM_CutLayerTraced/50000\`)" "$t s" "" "" \
            "< 1 s" "$(met "time:$t < 1")"
        drawing=""
    fi
    if wants save; then
        fresh() { cp_fresh contours-marked.svg; rm -f "$work/job.plt"; }
        pair save fresh "xmllint --noout $work/doc.svg" \
            "$cutjob save --force -o $work/job.plt $work/doc.svg"
        c=$(median save.command) a=$(median save.anchor)
        s=$(bench_median bench_commands '^BM_SaveJob/50000$')
        # The opening: cut-layer --no-trace keeps the drawing's cut layer and writes nothing.
        measure save.opening "cp_fresh contours-marked.svg" "$cutjob" cut-layer --no-trace \
            "$work/doc.svg"
        o=$(seconds "$(median save.opening)")
        row "$drawing" "\`cutjob save\` (the save step alone, \`bench_commands BM_SaveJob/50000\`: $s s)" \
            "$(figure "$c")" "\`xmllint --noout\` $(seconds "$a") s" \
            "$(ratio "$(seconds "$c")" "$(seconds "$a")")" \
            "save − save step ≤ the opening (\`cut-layer --no-trace\`, which opens and keeps it: $o s)" \
            "$(met "difference:$(seconds "$c") - $s <= $o")"
    fi
    rm -f "$work/contours.svg" "$work/contours-marked.svg"
fi

# 3,600 stickers with text, traced.
if wants text; then
    python3 "$root/bench/generate_drawings.py" text 3600 "$work/text.svg"
    fresh() { cp_fresh text.svg; }
    pair text fresh "rsvg-convert -f pdf -o $work/anchor.pdf $work/doc.svg" \
        "$cutjob cut-layer --trace $work/doc.svg"
    c=$(median text.command) a=$(median text.anchor)
    row "3,600 stickers with text ($(size_mb "$work/text.svg"))" "\`cutjob cut-layer --trace\`" \
        "$(figure "$c")" "\`rsvg-convert -f pdf\` $(seconds "$a") s" \
        "$(ratio "$(seconds "$c")" "$(seconds "$a")")" "< 1 s" "$(met "time:$(seconds "$c") < 1")"
    rm -f "$work/text.svg" "$work/anchor.pdf"
fi

# 50 tigers, traced.
if wants tigers; then
    tiger=/usr/share/inkscape/examples/tiger.svgz
    [ -f "$tiger" ] || tiger=/usr/share/inkscape/examples/tiger.svg
    if [ -f "$tiger" ]; then
        "$root/bench/tiger_sheet.sh" "$tiger" "$work/tigers.svg"
        fresh() { cp_fresh tigers.svg; }
        pair tigers fresh "rsvg-convert -f pdf -o $work/anchor.pdf $work/doc.svg" \
            "$cutjob cut-layer --trace $work/doc.svg"
        c=$(median tigers.command) a=$(median tigers.anchor)
        row "50 tigers ($(size_mb "$work/tigers.svg"))" "\`cutjob cut-layer --trace\`" \
            "$(figure "$c")" "\`rsvg-convert -f pdf\` $(seconds "$a") s" \
            "$(ratio "$(seconds "$c")" "$(seconds "$a")")" "≤ 2x" \
            "$(met "ratio:$(seconds "$c") <= 2 * $(seconds "$a")")"
        rm -f "$work/tigers.svg" "$work/anchor.pdf"
    else
        row "50 tigers" "\`cutjob cut-layer --trace\`" "no tiger.svgz (Inkscape's examples)" "" "" "≤ 2x" "—"
    fi
fi

# 20 photos of 3000 x 2000 embedded: open + marks, print.
if { wants photo-marks || wants photo-print; } && [ ! -x "$build/bin/generate_photo_sheet" ]; then
    row "20 photos 3000x2000 embedded" "" "no generate_photo_sheet in the build" "" "" "" "—"
elif wants photo-marks || wants photo-print; then
    "$build/bin/generate_photo_sheet" 20 "$work/photos.svg" 2>/dev/null
    drawing="20 photos 3000x2000 embedded ($(size_mb "$work/photos.svg"))"
    fresh() { cp_fresh photos.svg; rm -f "$work/out.pdf" "$work/anchor.pdf"; }
    if wants photo-marks; then
        pair photo-marks fresh "xmllint --noout --huge $work/doc.svg" "$cutjob marks $work/doc.svg"
        c=$(median photo-marks.command) a=$(median photo-marks.anchor)
        row "$drawing" "\`cutjob marks\` (open + marks)" "$(figure "$c")" \
            "\`xmllint --noout --huge\` $(seconds "$a") s" \
            "$(ratio "$(seconds "$c")" "$(seconds "$a")")" "≤ 2x" \
            "$(met "ratio:$(seconds "$c") <= 2 * $(seconds "$a")")"
        drawing=""
    fi
    if wants photo-print; then
        pair photo-print fresh "rsvg-convert -u -f pdf -o $work/anchor.pdf $work/doc.svg" \
            "$cutjob print --pdf $work/out.pdf $work/doc.svg"
        c=$(median photo-print.command) a=$(median photo-print.anchor)
        row "$drawing" "\`cutjob print --pdf\`" "$(figure "$c")" \
            "\`rsvg-convert -u -f pdf\` $(figure "$a")" \
            "$(ratio "$(seconds "$c")" "$(seconds "$a")")" "< 1 GB, ≤ 1.2x" \
            "$(met "memory:${c#* } < 1024" "ratio:$(seconds "$c") <= 1.2 * $(seconds "$a")")"
    fi
    rm -f "$work/photos.svg" "$work/doc.svg" "$work/out.pdf" "$work/anchor.pdf"
fi

# The export converted: 1M segments of stickers and of long paths, 10M of stickers.
if wants convert; then
    convert_row() {
        local name=$1 label=$2 seconds_goal=$3 scan_goal=$4
        shift 4
        local page count
        read -r page count _ < <("$generator" "$@" "$work/$name.plt")
        local width=${page%,*} height=${page#*,} inset=200
        local marks="$inset,$inset;$((width - inset)),$inset;$inset,$((height - inset));$((width - inset)),$((height - inset))"
        # The generated rows run a little past the roll's edge; the job is written all the same.
        local extra=
        "$cutjob" convert --help | grep -q -- --allow-off-page && extra=--allow-off-page
        # --marks holds semicolons, so the command goes through a file of its own.
        printf '%s\n' "#!/bin/sh" "exec $cutjob convert $extra --page-size $page --marks '$marks' \
--sort --knife-offset 0.3 --close-offset 0.5 -o $work/job.plt $work/$name.plt" >"$work/convert.sh"
        chmod +x "$work/convert.sh"
        pair "$name" true "$byte_scan $work/$name.plt" "$work/convert.sh"
        local c a input_mb
        c=$(median "$name.command") a=$(median "$name.anchor")
        input_mb=$(awk -v b="$(stat -c %s "$work/$name.plt")" 'BEGIN { printf "%.1f", b / 1048576 }')
        local goal="peak < 5x the input" conditions=("peak:${c#* } < 5 * $input_mb")
        if [ -n "$seconds_goal" ]; then
            goal="< $seconds_goal s, $goal"
            conditions+=("time:$(seconds "$c") < $seconds_goal")
        fi
        if [ -n "$scan_goal" ]; then
            goal="$goal, < ${scan_goal}x the scan"
            conditions+=("ratio:$(seconds "$c") < $scan_goal * $(seconds "$a")")
        fi
        row "$label ($count segments, $input_mb MB)" "\`cutjob convert\`" \
            "$(figure "$c")" "byte scan $(seconds "$a") s" \
            "$(ratio "$(seconds "$c")" "$(seconds "$a")")" "$goal" "$(met "${conditions[@]}")"
        rm -f "$work/$name.plt" "$work/job.plt"
    }
    convert_row convert-1m "1M-segment export, stickers" 0.1 4 1000000
    convert_row convert-1m-long "1M-segment export, long paths" 0.1 4 --strokes 1000000
    convert_row convert-10m "10M-segment export, stickers" 0.8 "" 10000000
fi

{
    echo "Median of $repeat runs each, anchor and command taking turns on a fresh copy;" \
        "peak memory the highest of the runs (\`/usr/bin/time\`). $(date -u '+%Y-%m-%d %H:%M UTC')," \
        "$(nproc) cores, build $(basename "$build"); $(($(date +%s) - started)) s in all."
    echo
    echo "| drawing | command | median time, peak memory | anchor median | ratio | goal | met? |"
    echo "|---|---|---|---|---|---|---|"
    printf '%s\n' "${lines[@]}"
} | tee "$table"
echo "anchored_table: $table, runs in $runs" >&2
