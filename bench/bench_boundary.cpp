// The cut boundary as the embedded host answers "CreateBoundary" and "BreakApartEx": the
// outlines of a sheet's shapes united and split into one curve a region. Four sheets: 3,600
// stickers (circles of 4 mm with a 0.5 mm outline, 60 x 60 at a 10 mm pitch) and 10,000
// small shapes (1 mm squares and circles that overlap their neighbours in pairs), stacks of
// one circle as clones of clones make them, and, when BENCH_TIGER_SHEET names it, a drawing
// opened from a file (bench/tiger_sheet.sh writes one of 50 overlapping tigers). Equal
// items_per_second at both sizes of a sheet means the tracing is linear in the shapes.
#include "bench/benchstatistics.h"
#include "host/model/hostdocument.h"
#include "host/model/pathtools.h"
#include "host/model/shapeoperations.h"
#include "host/output/boundarytracer.h"
#include "host/svg/svgreader.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double kMm = 1 / 25.4;

struct Sheet
{
    std::shared_ptr<HostDocument> document;
    std::shared_ptr<HostLayer> cut;
    ShapeList shapes;
};

// `count` stickers on a square grid.
Sheet stickers(int count)
{
    const int perRow = int(std::ceil(std::sqrt(count)));
    Sheet sheet;
    sheet.document = HostDocument::create(
        QSizeF(perRow * 10 * kMm, perRow * 10 * kMm), QStringLiteral("Artwork"));
    const std::shared_ptr<HostLayer> art = sheet.document->activeLayer();
    ShapeStyle style;
    style.filled = true;
    style.outlineWidth = 0.5 * kMm;
    for (int i = 0; i < count; ++i) {
        const QPointF centre((i % perRow * 10 + 5) * kMm, (i / perRow * 10 + 5) * kMm);
        sheet.shapes.append(art->addShape(ellipsePath(centre, 4 * kMm, 4 * kMm), style));
    }
    sheet.cut = sheet.document->activePage()->createLayer(QStringLiteral("切割层"));
    return sheet;
}

// `count` small shapes: a 1 mm square and a circle over its corner, pair after pair.
Sheet smallShapes(int count)
{
    const int perRow = int(std::ceil(std::sqrt(count / 2.0)));
    Sheet sheet;
    sheet.document = HostDocument::create(
        QSizeF(perRow * 2 * kMm, perRow * 2 * kMm), QStringLiteral("Artwork"));
    const std::shared_ptr<HostLayer> art = sheet.document->activeLayer();
    ShapeStyle style;
    style.filled = true;
    style.outlineWidth = 0.0;
    for (int i = 0; i < count; ++i) {
        const int pair = i / 2;
        const QPointF corner((pair % perRow * 2 + 0.5) * kMm, (pair / perRow * 2 + 0.5) * kMm);
        QPainterPath path;
        if (i % 2 == 0)
            path.addRect(QRectF(corner, QSizeF(kMm, kMm)));
        else
            path = ellipsePath(corner + QPointF(kMm, kMm), 0.4 * kMm, 0.4 * kMm);
        sheet.shapes.append(art->addShape(path, style));
    }
    sheet.cut = sheet.document->activePage()->createLayer(QStringLiteral("切割层"));
    return sheet;
}

// Select all, trace onto the cut layer, break apart; then take the parts off again.
void traceSheet(benchmark::State &state, const Sheet &sheet)
{
    long long parts = 0;
    for (auto _ : state) {
        sheet.document->selection().selectOnly(sheet.shapes);
        const std::shared_ptr<HostShape> boundary
            = createBoundary(sheet.document->selection().shapes(), 0, 0, true, false);
        const ShapeList broken = breakApart(boundary);
        parts = broken.size();
        state.PauseTiming();
        deleteShapes(broken);
        state.ResumeTiming();
    }
    state.counters["curves"] = double(parts);
    state.SetItemsProcessed(state.iterations() * sheet.shapes.size());
}

void BM_TraceStickers(benchmark::State &state)
{
    const Sheet sheet = stickers(int(state.range(0)));
    traceSheet(state, sheet);
}
BENCHMARK(BM_TraceStickers)
    ->Arg(3600)
    ->Arg(36000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

void BM_TraceSmallShapes(benchmark::State &state)
{
    const Sheet sheet = smallShapes(int(state.range(0)));
    traceSheet(state, sheet);
}
BENCHMARK(BM_TraceSmallShapes)
    ->Arg(2500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

// `count` copies of one small sticker on top of one another, as clones of clones stack them.
Sheet stacked(int count)
{
    Sheet sheet;
    sheet.document = HostDocument::create(QSizeF(1, 1), QStringLiteral("Artwork"));
    const std::shared_ptr<HostLayer> art = sheet.document->activeLayer();
    ShapeStyle style;
    style.filled = true;
    style.outlineWidth = 0.0;
    for (int i = 0; i < count; ++i)
        sheet.shapes.append(art->addShape(ellipsePath(QPointF(0.5, 0.5), 0.2, 0.2), style));
    sheet.cut = sheet.document->activePage()->createLayer(QStringLiteral("切割层"));
    return sheet;
}

void BM_TraceStacked(benchmark::State &state)
{
    const Sheet sheet = stacked(int(state.range(0)));
    traceSheet(state, sheet);
}
BENCHMARK(BM_TraceStacked)
    ->Arg(2500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

// Every shape of the drawing in BENCH_TIGER_SHEET.
void BM_TraceDrawing(benchmark::State &state)
{
    QFile file(qEnvironmentVariable("BENCH_TIGER_SHEET"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("BENCH_TIGER_SHEET names no readable drawing");
        return;
    }
    QString error;
    std::optional<SvgReader::Result> read = SvgReader::read(file.readAll(), &error);
    if (!read) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    Sheet sheet;
    sheet.document = read->document;
    sheet.shapes = sheet.document->activePage()->selectableShapes();
    sheet.cut = sheet.document->activePage()->createLayer(QStringLiteral("切割层"));
    traceSheet(state, sheet);
}
BENCHMARK(BM_TraceDrawing)->Unit(benchmark::kMillisecond)->Apply(addMinimumStatistic);

} // namespace

BENCHMARK_MAIN();
