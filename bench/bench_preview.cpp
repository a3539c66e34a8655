// The job preview's paint on jobs of about 425,000 and 1,400,000 segments: generated sheets
// of 352,000 and 1,160,000 segments placed as the send command places them (scaled down,
// flipped, by the first mark, sorted, compensated, which adds the corner arcs): at the
// start view (most of a roll off the widget), zoomed out to the wheel's floor, with the
// whole job fitted into the widget, and the first paint after a new list of paths. The
// plain painting, every segment drawn, is measured beside it as the baseline.
#include "bench/benchstatistics.h"
#include "bench/pltsheetgenerator.h"
#include "cutdata/cutprocessor.h"
#include "preview/qpaintwidget.h"
#include "tests/preview/fullpaint.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <map>

namespace {

constexpr int kMarkInset = 200;

const CutPathList &sheet(long long segments)
{
    static std::map<long long, CutPathList> sheets;
    auto found = sheets.find(segments);
    if (found == sheets.end()) {
        PltSheetGenerator::Target target;
        target.segments = segments;
        const PltSheetGenerator::Sheet generated = PltSheetGenerator::generate(target);
        const CutProcessor processor;
        const QByteArray bytes(generated.plt.data(), int(generated.plt.size()));
        CutPathList paths = processor.registeredCutLayout(
            bytes, generated.pageHeight, QPoint(kMarkInset, kMarkInset), true);
        paths = processor.compensate(std::move(paths), 12, 20);
        found = sheets.emplace(segments, std::move(paths)).first;
    }
    return found->second;
}

qsizetype segmentCount(const CutPathList &paths)
{
    qsizetype count = 0;
    for (const CutPath &path : paths)
        count += path.segments.size();
    return count;
}

enum class View
{
    Start,
    Floor,
    Fitted
};

void setView(QPaintWidget &widget, View view)
{
    widget.zoom = 0.05;
    widget.pan = widget.panBase = QPoint(100, 100);
    if (view == View::Floor)
        widget.zoom = 0.005000000000000005; // nine wheel steps out
    else if (view == View::Fitted)
        widget.fitToPaths();
}

struct Preview
{
    explicit Preview(long long segments)
    {
        widget.resize(321, 491);
        widget.paths = sheet(segments);
        frame.fill(Qt::white);
    }

    void paint(QWidget &what) { what.render(&frame); }

    QPaintWidget widget;
    QImage frame{ 321, 491, QImage::Format_RGB32 };
};

void setCounters(benchmark::State &state, const Preview &preview)
{
    state.counters["segments"] = double(segmentCount(preview.widget.paths));
}

// A paint at a view, the first paint of that view included (as each mouse move makes
// one): the view changes by one path unit between paints.
void BM_PreviewPaint(benchmark::State &state)
{
    Preview preview(state.range(0));
    setView(preview.widget, View(state.range(1)));
    preview.paint(preview.widget); // the boxes of the new paths
    int step = 0;
    for (auto _ : state) {
        preview.widget.pan.rx() += (step++ % 2 == 0) ? 1 : -1;
        preview.paint(preview.widget);
    }
    setCounters(state, preview);
}

// The same view painted again (an expose, or a repaint of the window around it).
void BM_PreviewRepaint(benchmark::State &state)
{
    Preview preview(state.range(0));
    setView(preview.widget, View(state.range(1)));
    preview.paint(preview.widget);
    for (auto _ : state)
        preview.paint(preview.widget);
    setCounters(state, preview);
}

// The first paint after the send command hands over a new list.
void BM_PreviewFirstPaint(benchmark::State &state)
{
    Preview preview(state.range(0));
    setView(preview.widget, View(state.range(1)));
    const CutPathList &paths = sheet(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        preview.widget.paths = CutPathList();
        preview.paint(preview.widget);
        state.ResumeTiming();
        preview.widget.paths = paths;
        preview.paint(preview.widget);
    }
    setCounters(state, preview);
}

void BM_PreviewFullPaint(benchmark::State &state)
{
    Preview preview(state.range(0));
    setView(preview.widget, View(state.range(1)));
    FullPaint full(preview.widget);
    for (auto _ : state)
        preview.paint(full);
    setCounters(state, preview);
}

void views(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({ "sheet", "view" });
    for (const long long segments : { 352000LL, 1160000LL }) {
        for (const View view : { View::Start, View::Floor, View::Fitted })
            benchmark->Args({ segments, int(view) });
    }
    benchmark->Unit(benchmark::kMillisecond)->Apply(addMinimumStatistic);
}

} // namespace

BENCHMARK(BM_PreviewPaint)->Apply(views);
BENCHMARK(BM_PreviewRepaint)->Apply(views);
BENCHMARK(BM_PreviewFirstPaint)->Apply(views);
BENCHMARK(BM_PreviewFullPaint)->Apply(views);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
