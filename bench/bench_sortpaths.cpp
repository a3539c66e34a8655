// sortPaths on 20,000 sticker contours in rows, prepared as the pipeline hands them over
// (read, scaled down, flipped so that y grows down the sheet). Shuffled: the contours in
// a rearranged order; in rows: in the order they were laid out. Framed: two long rows of
// squares with a frame cut around the whole sheet, at two sizes a decade apart. Inside first:
// the row sort and then insideFirst over stickers with a hole each, in one frame, at 5,000
// and 50,000 contours (n log n: the second about ten times the first). Weed border: the border
// and its lines round the same sheets; travel: the preview's pen-up travel over them.
#include "bench/benchstatistics.h"
#include "bench/pltsheetgenerator.h"
#include "cutdata/cutprocessor.h"
#include "cutdata/insidefirst.h"
#include "cutdata/jobmeasure.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/units.h"
#include "cutdata/weedborder.h"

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

// Sorts the paths on one core, as scripts/bench.sh runs it.
void measureSort(benchmark::State &state, const CutPathList &paths)
{
    setWorkerThreadCount(1);
    const CutProcessor processor;
    for (auto _ : state) {
        const CutPathList sorted = processor.sortPaths(paths);
        benchmark::DoNotOptimize(sorted.constData());
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
    state.counters["paths"] = double(paths.size());
}

void BM_SortPaths(benchmark::State &state)
{
    measureSort(state, stickers(state.range(0) != 0));
}

// Two rows of `stickers` squares, their tops a little uneven, inside one frame: the frame
// joins both rows into one block that is not one row.
CutPathList framedRows(int stickers)
{
    const auto rectangle = [](double left, double top, double width, double height) {
        CutPath path;
        const QPointF corners[] = { { left, top }, { left + width, top },
            { left + width, top + height }, { left, top + height }, { left, top } };
        for (int i = 0; i + 1 < 5; ++i)
            path.segments.append(QLineF(corners[i], corners[i + 1]));
        return path;
    };
    CutPathList paths{ rectangle(0, 0, stickers / 2 * 200.0, 400) };
    for (int i = 0; i < stickers; ++i)
        paths.append(
            rectangle((i / 2) * 200.0 + 20, (i % 2) * 200.0 + 20 + (i * 7 % 11), 140, 140));
    return paths;
}

void BM_SortFramedRows(benchmark::State &state)
{
    measureSort(state, framedRows(int(state.range(0))));
}

// `contours` paths: stickers in rows of 50, every one with a hole cut after it, and a frame
// around them all first, as a drawing lists them.
CutPathList stickersWithHoles(int contours)
{
    const auto square = [](double left, double top, double side) {
        CutPath path;
        const QPointF corners[] = { { left, top }, { left + side, top },
            { left + side, top + side }, { left, top + side }, { left, top } };
        for (int i = 0; i + 1 < 5; ++i)
            path.segments.append(QLineF(corners[i], corners[i + 1]));
        return path;
    };
    const int stickers = (contours - 1) / 2;
    CutPathList paths{ square(-100, -100, 50 * 200.0 + 200) };
    for (int i = 0; i < stickers; ++i) {
        const double left = (i % 50) * 200.0;
        const double top = (i / 50) * 200.0 + (i * 7 % 11);
        paths.append(square(left, top, 160));
        paths.append(square(left + 40, top + 40, 60));
    }
    return paths;
}

void BM_SortInsideFirst(benchmark::State &state)
{
    setWorkerThreadCount(1);
    const CutProcessor processor;
    const CutPathList paths = stickersWithHoles(int(state.range(0)));
    for (auto _ : state) {
        const CutPathList sorted = insideFirst(processor.sortPaths(paths));
        benchmark::DoNotOptimize(sorted.constData());
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
    state.counters["paths"] = double(paths.size());
}

void BM_WeedBorder(benchmark::State &state)
{
    const CutPathList paths = stickersWithHoles(int(state.range(0)));
    const WeedBorder border{ 200.0, true, QRectF(-1000, -1000, 14000, 300000) };
    for (auto _ : state) {
        const CutPathList added = weedBorderPaths(paths, border);
        benchmark::DoNotOptimize(added.constData());
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}

void BM_PenUpTravel(benchmark::State &state)
{
    const CutPathList paths = stickersWithHoles(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(penUpTravel(paths));
    state.SetItemsProcessed(state.iterations() * paths.size());
}

} // namespace

BENCHMARK(BM_WeedBorder)
    ->ArgName("contours")
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_PenUpTravel)
    ->ArgName("contours")
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_SortInsideFirst)
    ->ArgName("contours")
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_SortFramedRows)
    ->ArgName("stickers")
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_SortPaths)
    ->ArgName("shuffled")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

BENCHMARK_MAIN();
