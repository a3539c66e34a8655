// The window's five commands as they reach the embedded drawing host through the
// controller, on sticker sheets of two sizes a decade apart: registration marks, the cut
// layer (kept, and traced around the artwork), print preparation and a PDF, the save
// command (exports, pipeline, job file) and the send command's pipeline up to the job text
// it hands to the cutter. A sticker is a 6 mm disc of artwork with its cut contour, an 8 mm
// square with rounded corners as a polyline of 36 segments (the contours of the convert
// benchmarks), on a locked cut layer, as a sheet opened from an SVG file holds them. The time of a
// command for ten times the stickers, over its time for the smaller sheet, is the growth the
// summary of scripts/bench.sh shows: about 10 is linear.
#include "app/cutjobpipeline.h"
#include "bench/benchstatistics.h"
#include "corel/cdrcontrol.h"
#include "fileio/savefile.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/model/pathtools.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace {

const QString kProgId = QStringLiteral("CorelDraw.Application.17");
const QString kCutLayer = QStringLiteral("切割层");
constexpr double kMm = 1 / 25.4;
constexpr double kPitchMm = 10;
constexpr double kMarginMm = 8.5;
constexpr double kMarkMm = 9;

// An 8 mm square about the centre with corners of 1.5 mm radius, eight segments each.
QPainterPath contourAround(const QPointF &centre)
{
    const double half = 4 * kMm;
    const double radius = 1.5 * kMm;
    const QPointF corners[4]
        = { { half - radius, -half + radius }, { half - radius, half - radius },
              { -half + radius, half - radius }, { -half + radius, -half + radius } };
    QPainterPath path;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 8; ++step) {
            const double angle = (corner - 1) * M_PI / 2 + step * M_PI / 16;
            const QPointF point
                = centre + corners[corner] + radius * QPointF(std::cos(angle), std::sin(angle));
            if (path.elementCount() == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// A document of `count` stickers on a square grid inside the mark margins, made the host's
// active document.
std::shared_ptr<HostDocument> stickerSheet(int count)
{
    DrawingHost &host = DrawingHost::instance();
    host.reset();
    const int perRow = int(std::ceil(std::sqrt(double(count))));
    const double sideMm = perRow * kPitchMm + 4 * kMarginMm + 2 * kMarkMm;
    const std::shared_ptr<HostDocument> document = host.createDocument();
    document->activePage()->setSize(QSizeF(sideMm * kMm, sideMm * kMm));
    const std::shared_ptr<HostLayer> art = document->activeLayer();
    QVector<QPainterPath> discs;
    QVector<QPainterPath> contours;
    const double offsetMm = 2 * kMarginMm + kMarkMm + kPitchMm / 2;
    for (int i = 0; i < count; ++i) {
        const QPointF centre(
            (offsetMm + i % perRow * kPitchMm) * kMm, (offsetMm + i / perRow * kPitchMm) * kMm);
        discs.append(ellipsePath(centre, 3 * kMm, 3 * kMm));
        contours.append(contourAround(centre));
    }
    ShapeStyle filled;
    filled.filled = true;
    art->addShapes(discs, filled);
    const std::shared_ptr<HostLayer> cut = document->activePage()->createLayer(kCutLayer);
    ShapeStyle line;
    line.filled = false;
    cut->addShapes(contours, line);
    cut->setEditable(false);
    document->setActiveLayer(art);
    document->selection().clear();
    return document;
}

void drawMarks(CdrControl &control)
{
    const double margin = kMarginMm * kMm;
    control.drawMarksHorizontal(
        margin, margin, margin, margin, kMarkMm * kMm, kMarkMm * kMm, kMm, 0, 0, 0, 100);
}

// The sheet with marks, ready for the job commands.
void markedSheet(int count)
{
    stickerSheet(count);
    CdrControl control(kProgId);
    drawMarks(control);
}

JobSettings registeredCut()
{
    JobSettings settings;
    settings.autoSort = true;
    settings.knifeOffset = 0.3 * kUnitsPerMm;
    settings.closeOffset = 0.5 * kUnitsPerMm;
    return settings;
}

void setCounters(benchmark::State &state)
{
    state.counters["stickers"] = double(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Marks(benchmark::State &state)
{
    stickerSheet(int(state.range(0)));
    for (auto _ : state) {
        CdrControl control(kProgId);
        drawMarks(control);
    }
    setCounters(state);
}

void BM_CutLayer(benchmark::State &state)
{
    markedSheet(int(state.range(0)));
    for (auto _ : state) {
        CdrControl control(kProgId);
        control.addCutLayer();
    }
    setCounters(state);
}

// Tracing replaces the cut layer's contours, so every run starts from a fresh sheet.
void BM_CutLayerTraced(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        markedSheet(int(state.range(0)));
        state.ResumeTiming();
        CdrControl control(kProgId);
        control.createCutBoundary();
    }
    setCounters(state);
}

void BM_PrintPreparation(benchmark::State &state)
{
    markedSheet(int(state.range(0)));
    DrawingHost::instance().setPrintDialogAnswer([](QPrinter &) { return false; });
    for (auto _ : state) {
        CdrControl control(kProgId);
        control.preparePrint();
    }
    DrawingHost::instance().setPrintDialogAnswer({});
    setCounters(state);
}

void BM_PublishPdf(benchmark::State &state)
{
    markedSheet(int(state.range(0)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        CdrControl control(kProgId);
        benchmark::DoNotOptimize(control.publishPdf(pdf));
    }
    setCounters(state);
}

// The save command's work after the file dialog: exports, pipeline, job text, saved file.
void BM_SaveJob(benchmark::State &state)
{
    markedSheet(int(state.range(0)));
    QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("ABDOPQR.plt"));
    const QString jobFile = dir.filePath(QStringLiteral("stickers.plt"));
    for (auto _ : state) {
        CdrControl control(kProgId);
        CutJobPipeline pipeline(control, scratch, registeredCut());
        pipeline.run();
        const QByteArray job = pipeline.composeJob(std::nullopt).toLatin1();
        if (!saveFile(jobFile, job).isEmpty())
            state.SkipWithError("the job file could not be written");
    }
    setCounters(state);
}

// The send command's work up to the transfer: exports, pipeline, the preview's paths and
// the job text with the continuous-send count.
void BM_SendPipeline(benchmark::State &state)
{
    markedSheet(int(state.range(0)));
    QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("ABDOPQR.plt"));
    for (auto _ : state) {
        CdrControl control(kProgId);
        CutJobPipeline pipeline(control, scratch, registeredCut());
        pipeline.run();
        const CutPathList preview = pipeline.previewPaths();
        const QString job = pipeline.composeJob(50);
        benchmark::DoNotOptimize(preview.size());
        benchmark::DoNotOptimize(job.size());
    }
    setCounters(state);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Apply(addMinimumStatistic);
}

// The PDF is the slowest command per sticker: a decade lower.
void pdfSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Apply(addMinimumStatistic);
}

} // namespace

BENCHMARK(BM_Marks)->Apply(sizes);
BENCHMARK(BM_CutLayer)->Apply(sizes);
BENCHMARK(BM_CutLayerTraced)->Apply(sizes);
BENCHMARK(BM_PrintPreparation)->Apply(sizes);
BENCHMARK(BM_PublishPdf)->Apply(pdfSizes);
BENCHMARK(BM_SaveJob)->Arg(10000)->Apply(sizes);
BENCHMARK(BM_SendPipeline)->Apply(sizes);

int main(int argc, char **argv)
{
    // The host's outputs need a GUI application; no screen is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setApplicationFactory(createHostApplication);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
