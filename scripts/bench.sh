#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/, runs them pinned to one core and
# measures the peak memory of cutjob convert. Prints a summary at the end; the raw
# results stay in build-bench/bench-results/.
#   BENCH_REPETITIONS  repetitions of each benchmark (default 10); the summary takes the
#                      fastest, the least disturbed by whatever else runs on the machine
#   BENCH_CPU          the core to pin to (default: the last one)
#   BENCH_BUILD_DIR    the build directory (default build-bench/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"

build=${BENCH_BUILD_DIR:-$root/build-bench}
results=$build/bench-results
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCUTCOMPANION_TESTS=OFF \
    >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target bench_pltreader bench_pipeline bench_sortpaths bench_usbtransfer generate_sheet cutjob
mkdir -p "$results"

cpu=${BENCH_CPU:-$(($(nproc) - 1))}
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")

for bench in bench_pltreader bench_pipeline bench_sortpaths; do
    "${pin[@]}" "$build/bin/$bench" \
        --benchmark_repetitions="${BENCH_REPETITIONS:-10}" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$results/$bench.csv" --benchmark_out_format=csv
done

# The transfer path talks to a cutter emulated by umockdev.
LD_PRELOAD=libumockdev-preload.so.0 "${pin[@]}" "$build/bin/bench_usbtransfer" \
    --benchmark_repetitions="${BENCH_REPETITIONS:-10}" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/bench_usbtransfer.csv" --benchmark_out_format=csv

"$root/bench/measure_memory.sh" "$build" | tee "$results/memory.txt"

# The fastest repetition of a benchmark from its CSV: the cpu_time column, in ms.
fastest() {
    awk -F, -v name="\"$2_min\"" '$1 == name { print $4 }' "$results/$1.csv"
}
counter() {
    awk -F, -v name="\"$2_min\"" -v column="\"$3\"" '
        /^name,/ { for (i = 1; i <= NF; ++i) if ($i == column) c = i }
        $1 == name { print $c }' "$results/$1.csv"
}

read_ms=$(fastest bench_pltreader BM_ReadPlt)
read_bytes=$(counter bench_pltreader BM_ReadPlt file_bytes)
small_ms=$(fastest bench_pipeline BM_ConvertPipeline/100000)
large_ms=$(fastest bench_pipeline BM_ConvertPipeline/1000000)
sort_ms=$(fastest bench_sortpaths BM_SortPaths/shuffled:1)
sort_rows_ms=$(fastest bench_sortpaths BM_SortPaths/shuffled:0)
usb_ms=$(fastest bench_usbtransfer BM_UsbTransfer/iterations:5/real_time)

{
    echo
    echo "Summary (fastest of the repetitions, one core: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'))"
    awk -v ms="$read_ms" -v bytes="$read_bytes" \
        'BEGIN { printf "readPlt:             %.0f MB/s on %.1f MB (%.1f ms)\n", bytes / ms / 1000, bytes / 1e6, ms }'
    awk -v s="$small_ms" -v l="$large_ms" \
        'BEGIN { printf "convert pipeline:    %.1f ms at 100k segments, %.1f ms at 1M segments, ratio %.2fx\n", s, l, l / s }'
    awk -v a="$sort_ms" -v b="$sort_rows_ms" \
        'BEGIN { printf "sortPaths (20,000):  %.2f ms shuffled, %.2f ms in layout order\n", a, b }'
    awk -v ms="$usb_ms" \
        'BEGIN { printf "USB transfer 10 MB:  %.0f MB/s (%.1f ms) to an emulated cutter\n", 10000 / ms, ms }'
    grep 'peak RSS' "$results/memory.txt" | sed 's/^/cutjob convert 1M:   /'
} | tee "$results/summary.txt"
