#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/, runs them and measures cutjob convert
# itself (wall time and peak memory). Prints a summary at the end; the raw results stay in
# build-bench/bench-results/.
#   BENCH_REPETITIONS  repetitions of each benchmark (default 10); the summary takes the
#                      fastest, the least disturbed by whatever else runs on the machine
#   BENCH_CPU          the core the one-thread benchmarks are pinned to (default: the last)
#   BENCH_CPUS         the cores of the benchmarks that spread over worker threads: the
#                      converter with the hardware's threads, the job preview, the window's
#                      commands (default: every core)
#   BENCH_BUILD_DIR    the build directory (default build-bench/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"

build=${BENCH_BUILD_DIR:-$root/build-bench}
results=$build/bench-results
repetitions=${BENCH_REPETITIONS:-10}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCUTCOMPANION_TESTS=OFF \
    >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target bench_pltreader bench_pipeline bench_sortpaths bench_usbtransfer bench_preview \
    bench_commands generate_sheet cutjob
mkdir -p "$results"

cpu=${BENCH_CPU:-$(($(nproc) - 1))}
cpus=${BENCH_CPUS:-0-$(($(nproc) - 1))}
pin=()
pin_all=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "$cpu")
    pin_all=(taskset -c "$cpus")
fi

# run NAME OUT PINNING... [-- BENCHMARK OPTIONS]
run() {
    local bench=$1 out=$2
    shift 2
    local launcher=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        launcher+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    "${launcher[@]}" "$build/bin/$bench" \
        --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$results/$out.csv" --benchmark_out_format=csv "$@"
}

run bench_pltreader bench_pltreader "${pin[@]}"
run bench_sortpaths bench_sortpaths "${pin[@]}"
# One thread on one core; then the converter with the hardware's threads beside the byte
# scan floor, in the same run.
run bench_pipeline bench_pipeline "${pin[@]}" -- \
    --benchmark_filter='^BM_ConvertPipeline|threads:1/'
run bench_pipeline bench_pipeline_threads "${pin_all[@]}" -- \
    --benchmark_filter='^BM_ByteScanFloor|threads:0/'
run bench_preview bench_preview "${pin_all[@]}" -- --benchmark_filter='^BM_Preview(Paint|FullPaint)/'
run bench_commands bench_commands "${pin_all[@]}"

# The transfer path talks to a cutter emulated by umockdev.
LD_PRELOAD=libumockdev-preload.so.0 "${pin[@]}" "$build/bin/bench_usbtransfer" \
    --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/bench_usbtransfer.csv" --benchmark_out_format=csv

"$root/bench/measure_memory.sh" "$build" | tee "$results/memory.txt"
"$root/bench/measure_memory.sh" "$build" 10000000 | tee "$results/memory-10m.txt"

# The fastest wall time of `cutjob convert` over a few runs, on every core, in ms.
convert_wall() {
    local segments=$1 sheet="$results/sheet-$1.plt" size width height inset=200
    read -r size _ _ < <("$build/bin/generate_sheet" "$segments" "$sheet")
    width=${size%,*}
    height=${size#*,}
    local marks="$inset,$inset;$((width - inset)),$inset;$inset,$((height - inset));$((width - inset)),$((height - inset))"
    local best=
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s%N)
        "${pin_all[@]}" "$build/bin/cutjob" convert --allow-off-page --page-size "$size" \
            --marks "$marks" --sort --knife-offset 0.3 --close-offset 0.5 "$sheet" >/dev/null
        end=$(date +%s%N)
        local ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    rm -f "$sheet"
    echo "$best"
}
convert_1m_ms=$(convert_wall 1000000)
convert_10m_ms=$(convert_wall 10000000)

# The fastest repetition of a benchmark from its CSV: the real_time column, in ms.
fastest() {
    awk -F, -v name="\"$2_min\"" '$1 == name { print $3 }' "$results/$1.csv"
}
counter() {
    awk -F, -v name="\"$2_min\"" -v column="\"$3\"" '
        /^name,/ { for (i = 1; i <= NF; ++i) if ($i == column) c = i }
        $1 == name { print $c }' "$results/$1.csv"
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b / a }'
}

read_ms=$(fastest bench_pltreader BM_ReadPlt)
read_bytes=$(counter bench_pltreader BM_ReadPlt file_bytes)
small_ms=$(fastest bench_pipeline BM_ConvertPipeline/100000)
large_ms=$(fastest bench_pipeline BM_ConvertPipeline/1000000)
sort_ms=$(fastest bench_sortpaths BM_SortPaths/shuffled:1)
sort_rows_ms=$(fastest bench_sortpaths BM_SortPaths/shuffled:0)
framed_small_ms=$(fastest bench_sortpaths BM_SortFramedRows/stickers:2000)
framed_large_ms=$(fastest bench_sortpaths BM_SortFramedRows/stickers:20000)
usb_ms=$(fastest bench_usbtransfer BM_UsbTransfer/iterations:5/real_time)
floor_1m=$(fastest bench_pipeline_threads BM_ByteScanFloor/1000000)
floor_10m=$(fastest bench_pipeline_threads BM_ByteScanFloor/10000000)
file_1m_one=$(fastest bench_pipeline BM_ConvertFile/segments:1000000/threads:1/real_time)
file_1m=$(fastest bench_pipeline_threads BM_ConvertFile/segments:1000000/threads:0/real_time)
file_10m_one=$(fastest bench_pipeline BM_ConvertFile/segments:10000000/threads:1/real_time)
file_10m=$(fastest bench_pipeline_threads BM_ConvertFile/segments:10000000/threads:0/real_time)
threads=$(counter bench_pipeline_threads BM_ConvertFile/segments:1000000/threads:0/real_time threads)

preview() { fastest bench_preview "BM_Preview$1/sheet:$2/view:$3"; }
preview_segments=$(counter bench_preview BM_PreviewPaint/sheet:1160000/view:0 segments)

{
    echo
    echo "Summary (fastest of the repetitions; one-thread figures on core $cpu, the others on cores $cpus: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'))"
    awk -v ms="$read_ms" -v bytes="$read_bytes" \
        'BEGIN { printf "readPlt:             %.0f MB/s on %.1f MB (%.1f ms)\n", bytes / ms / 1000, bytes / 1e6, ms }'
    awk -v s="$small_ms" -v l="$large_ms" \
        'BEGIN { printf "convert pipeline:    %.1f ms at 100k segments, %.1f ms at 1M segments, ratio %.2fx (one thread)\n", s, l, l / s }'
    threads=$(awk -v n="$threads" 'BEGIN { printf "%.0f", n }')
    echo "convert from the file, 1M segments: ${file_1m_one} ms on one thread, ${file_1m} ms on ${threads} threads; byte-scan floor ${floor_1m} ms: $(ratio "$floor_1m" "$file_1m")x the floor"
    echo "convert from the file, 10M segments: ${file_10m_one} ms on one thread, ${file_10m} ms on ${threads} threads; byte-scan floor ${floor_10m} ms: $(ratio "$floor_10m" "$file_10m")x the floor"
    echo "cutjob convert wall time (fastest of 5, cores $cpus): ${convert_1m_ms} ms at 1M segments, ${convert_10m_ms} ms at 10M"
    awk -v a="$sort_ms" -v b="$sort_rows_ms" \
        'BEGIN { printf "sortPaths (20,000):  %.2f ms shuffled, %.2f ms in layout order\n", a, b }'
    awk -v a="$framed_small_ms" -v b="$framed_large_ms" \
        'BEGIN { printf "sortPaths in a frame: %.2f ms at 2,000 stickers, %.2f ms at 20,000: %.1fx\n", a, b, b / a }'
    awk -v ms="$usb_ms" \
        'BEGIN { printf "USB transfer 10 MB:  %.0f MB/s (%.1f ms) to an emulated cutter\n", 10000 / ms, ms }'
    grep 'peak RSS' "$results/memory.txt" | sed 's/^/cutjob convert 1M:   /'
    grep 'peak RSS' "$results/memory-10m.txt" | sed 's/^/cutjob convert 10M:  /'
    echo "job preview, $(awk -v n="$preview_segments" 'BEGIN { printf "%.0f", n }') segments: start view $(preview Paint 1160000 0) ms," \
        "zoomed out $(preview Paint 1160000 1) ms, whole job $(preview Paint 1160000 2) ms" \
        "(every segment drawn: $(preview FullPaint 1160000 0), $(preview FullPaint 1160000 1), $(preview FullPaint 1160000 2) ms)"
    for command in Marks CutLayer CutLayerTraced PrintPreparation PublishPdf SaveJob SendPipeline; do
        case $command in
        PublishPdf) small=500 large=5000 ;;
        *) small=5000 large=50000 ;;
        esac
        a=$(fastest bench_commands "BM_$command/$small")
        b=$(fastest bench_commands "BM_$command/$large")
        printf "%-20s %9.2f ms at %5d stickers, %9.2f ms at %5d: %sx\n" "$command:" "$a" "$small" "$b" "$large" "$(ratio "$a" "$b")"
    done
    echo "SaveJob at 10000 stickers: $(fastest bench_commands BM_SaveJob/10000) ms"
} | tee "$results/summary.txt"
