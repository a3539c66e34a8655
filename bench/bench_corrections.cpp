// The two corrections that touch every path: the contour offset of a traced sheet of 3,600
// stickers (circles of 4 mm with a 0.5 mm outline at a 10 mm pitch, 900 for the growth), and
// the calibration correction of a job of 1,000,000 segments (100,000 for the growth).
#include "bench/benchstatistics.h"
#include "cutdata/calibration.h"
#include "host/model/hostdocument.h"
#include "host/model/hostlayer.h"
#include "host/model/pathtools.h"
#include "host/output/boundarytracer.h"
#include "host/output/contouroffset.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Inches in a millimetre: the document's sizes and paths are given in inches.
constexpr double kMm = 1 / 25.4;

QPainterPath tracedStickers(int count)
{
    // The side of the smallest square grid that holds them all: 900 stickers give 30 a row, 3,600
    // give 60.
    const int perRow = int(std::ceil(std::sqrt(count)));
    const std::shared_ptr<HostDocument> document = HostDocument::create(
        QSizeF(perRow * 10 * kMm, perRow * 10 * kMm), QStringLiteral("Artwork"));
    ShapeStyle style;
    style.filled = true;
    style.outlineWidth = 0.5 * kMm;
    ShapeList shapes;
    for (int i = 0; i < count; ++i) {
        // At 60 a row, sticker 61 falls in column 1, row 1, with its centre at 15 mm both ways.
        // With its outline a sticker reaches 4.25 mm from there, which leaves 1.5 mm to the next
        // one.
        const QPointF centre((i % perRow * 10 + 5) * kMm, (i / perRow * 10 + 5) * kMm);
        shapes.append(
            document->activeLayer()->addShape(ellipsePath(centre, 4 * kMm, 4 * kMm), style));
    }
    return traceOuterBoundary(shapes);
}

void BM_ContourOffset(benchmark::State &state)
{
    // Traced once, before the loop, so that only the offsetting is timed.
    const QPainterPath contours = tracedStickers(int(state.range(0)));
    const double offset = state.range(1) * kMm;
    for (auto _ : state) {
        const std::optional<OffsetContours> result = offsetContours(contours, offset, offset);
        benchmark::DoNotOptimize(result->contours.elementCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The first two runs show the growth at four times the stickers; the last two differ only in the
// sign of the offset.
BENCHMARK(BM_ContourOffset)
    ->ArgNames({ "stickers", "mm" })
    ->Args({ 900, 1 })
    ->Args({ 3600, 1 })
    ->Args({ 3600, -1 })
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

// Paths of 100 segments each, so the count should be a multiple of 100: a remainder is dropped,
// and 250 would give 200.
CutPathList jobPaths(int segments)
{
    CutPathList paths;
    for (int i = 0; i < segments / 100; ++i) {
        CutPath path;
        for (int step = 0; step < 100; ++step) {
            // Each segment starts where the one before it ended. A path spans 300 by 150 units in
            // a cell of 400, so neighbours stay apart; path 98 starts at (400, 400).
            const double x = (i % 97) * 400 + step * 3.0;
            const double y = (i / 97) * 400 + step * 1.5;
            path.segments.append(QLineF(x, y, x + 3.0, y + 1.5));
        }
        paths.append(path);
    }
    return paths;
}

void BM_CalibrationCorrection(benchmark::State &state)
{
    const CutPathList paths = jobPaths(int(state.range(0)));
    const CalibrationCorrection correction{ 12, -8, 1.0005, 0.9995 };
    for (auto _ : state) {
        // Every iteration starts from the uncorrected paths again, otherwise the corrections would
        // add up from run to run.
        state.PauseTiming();
        CutPathList copy = paths;
        state.ResumeTiming();
        copy = applyCalibration(std::move(copy), correction);
        benchmark::DoNotOptimize(copy.constFirst().segments.constFirst());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalibrationCorrection)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

} // namespace

BENCHMARK_MAIN();
