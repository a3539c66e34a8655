// sortPaths on 20,000 sticker contours in rows, prepared as the pipeline hands them over
// (read, scaled down, flipped so that y grows down the sheet). Shuffled: the contours in
// a rearranged order; in rows: in the order they were laid out.
#include "bench/benchstatistics.h"
#include "bench/pltsheetgenerator.h"
#include "cutdata/cutprocessor.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/units.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

constexpr int kContours = 20000;

CutPathList stickers(bool shuffled)
{
    PltSheetGenerator::Target target;
    target.contours = kContours;
    target.shuffled = shuffled;
    const PltSheetGenerator::Sheet sheet = PltSheetGenerator::generate(target);
    const CutProcessor processor;
    CutPathList paths
        = processor.readPlt(QString::fromLatin1(sheet.plt.data(), int(sheet.plt.size())));
    paths = processor.scaleDown(std::move(paths), kExportScale);
    return processor.flipY(std::move(paths), sheet.pageHeight);
}

void BM_SortPaths(benchmark::State &state)
{
    // Measured on one core, as scripts/bench.sh runs it.
    setWorkerThreadCount(1);
    const CutPathList paths = stickers(state.range(0) != 0);
    const CutProcessor processor;
    for (auto _ : state) {
        const CutPathList sorted = processor.sortPaths(paths);
        benchmark::DoNotOptimize(sorted.constData());
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
    state.counters["paths"] = double(paths.size());
}

} // namespace

BENCHMARK(BM_SortPaths)
    ->ArgName("shuffled")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

BENCHMARK_MAIN();
