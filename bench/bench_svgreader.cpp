// Opening a drawing: SvgReader::read on sticker sheets of two sizes a decade apart, each
// sticker a group with a transform holding a disc of artwork and a rounded square of cut
// contour, in two layers, as the example sheet has them; and the same sheet styled as
// CorelDRAW writes it, by a style sheet of 200 classes, two on each shape.
#include "host/svg/svgreader.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <functional>

namespace {

// The attributes that style the disc and the square of sticker `i`.
struct Styling
{
    QByteArray sheet;
    std::function<QByteArray(int)> disc;
    std::function<QByteArray(int)> square;
};

Styling styleAttributes()
{
    return { QByteArray(),
        [](int) { return QByteArray("style='fill:#e04040;stroke:#202020;stroke-width:0.2'"); },
        [](int) { return QByteArray("style='fill:none;stroke:#ff0000;stroke-width:0.1'"); } };
}

Styling corelClasses()
{
    QByteArray sheet = "<defs><style type='text/css'><![CDATA[\n";
    for (int i = 0; i < 100; ++i) {
        const QByteArray n = QByteArray::number(i);
        sheet += " .str" + n + " {stroke:#2B2A" + QByteArray::number(10 + i) + ";stroke-width:0."
            + QByteArray::number(1 + i % 2) + "}\n .fil" + n + " {fill:#E31E"
            + QByteArray::number(10 + i) + "}\n";
    }
    sheet += " .fil100 {fill:none}\n]]></style></defs>";
    const auto classes = [](int fill, int stroke) {
        return "class='fil" + QByteArray::number(fill) + " str" + QByteArray::number(stroke) + "'";
    };
    return { sheet, [=](int i) { return classes(i % 100, (i / 100) % 100); },
        [=](int i) { return classes(100, i % 100); } };
}

QByteArray stickerSheet(int stickers, const Styling &styling)
{
    QByteArray art;
    QByteArray cut;
    const int perRow = 100;
    for (int i = 0; i < stickers; ++i) {
        const QByteArray place = "<g transform='translate(" + QByteArray::number(i % perRow * 10)
            + ' ' + QByteArray::number(i / perRow * 10) + ")'>";
        art += place + "<circle cx='4' cy='4' r='3' " + styling.disc(i) + "/></g>";
        cut += place + "<rect width='8' height='8' rx='1' " + styling.square(i) + "/></g>";
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' "
           "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' width='1000mm' "
           "height='"
        + QByteArray::number((stickers / perRow + 1) * 10) + "mm' viewBox='0 0 1000 "
        + QByteArray::number((stickers / perRow + 1) * 10) + "'>" + styling.sheet
        + "<g inkscape:groupmode='layer' inkscape:label='Artwork'>" + art
        + "</g><g inkscape:groupmode='layer' inkscape:label='切割层'>" + cut + "</g></svg>";
}

void readSheet(benchmark::State &state, const QByteArray &sheet)
{
    for (auto _ : state) {
        QString error;
        const std::optional<SvgReader::Result> read = SvgReader::read(sheet, &error);
        if (!read) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        benchmark::DoNotOptimize(read->document);
    }
    state.counters["shapes"] = double(state.range(0));
}

void BM_ReadSheet(benchmark::State &state)
{
    readSheet(state, stickerSheet(int(state.range(0)) / 2, styleAttributes()));
}

void BM_ReadStyledSheet(benchmark::State &state)
{
    readSheet(state, stickerSheet(int(state.range(0)) / 2, corelClasses()));
}

} // namespace

BENCHMARK(BM_ReadSheet)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStyledSheet)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
