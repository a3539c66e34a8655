// readPlt throughput on a generated 50 MB cut layer. Bytes are those of the PLT file,
// one per character.
#include "bench/benchstatistics.h"
#include "bench/pltsheetgenerator.h"
#include "cutdata/pltreader.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

constexpr long long kFileBytes = 50LL * 1000 * 1000;

const PltSheetGenerator::Sheet &sheet()
{
    static const PltSheetGenerator::Sheet generated = [] {
        PltSheetGenerator::Target target;
        target.bytes = kFileBytes;
        return PltSheetGenerator::generate(target);
    }();
    return generated;
}

// The parser alone, on the text as the job commands hand it over.
void BM_ReadPlt(benchmark::State &state)
{
    const QString text = QString::fromLatin1(sheet().plt.data(), int(sheet().plt.size()));
    long long segments = 0;
    for (auto _ : state) {
        const CutPathList paths = readPlt(text);
        segments = 0;
        for (const CutPath &path : paths)
            segments += path.segments.size();
        benchmark::DoNotOptimize(segments);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["segments"] = double(segments);
    state.counters["file_bytes"] = double(text.size());
}

// The parser on the file's bytes, as cutjob reads a file.
void BM_ReadPltFromBytes(benchmark::State &state)
{
    const QByteArray bytes(sheet().plt.data(), int(sheet().plt.size()));
    for (auto _ : state) {
        const CutPathList paths = readPlt(bytes);
        benchmark::DoNotOptimize(paths.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["segments"] = double(sheet().segments);
    state.counters["file_bytes"] = double(bytes.size());
}

} // namespace

BENCHMARK(BM_ReadPlt)->Unit(benchmark::kMillisecond)->Apply(addMinimumStatistic);
BENCHMARK(BM_ReadPltFromBytes)->Unit(benchmark::kMillisecond)->Apply(addMinimumStatistic);

BENCHMARK_MAIN();
