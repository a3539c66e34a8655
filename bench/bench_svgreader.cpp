// Opening a drawing: SvgReader::read on sticker sheets of two sizes a decade apart, each
// sticker a group with a transform holding a disc of artwork and a rounded square of cut
// contour, in two layers, as the example sheet has them.
#include "host/svg/svgreader.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

QByteArray stickerSheet(int stickers)
{
    QByteArray art;
    QByteArray cut;
    const int perRow = 100;
    for (int i = 0; i < stickers; ++i) {
        const QByteArray place = "<g transform='translate(" + QByteArray::number(i % perRow * 10)
            + ' ' + QByteArray::number(i / perRow * 10) + ")'>";
        art += place
            + "<circle cx='4' cy='4' r='3' style='fill:#e04040;stroke:#202020;stroke-width:0.2'/>"
              "</g>";
        cut += place
            + "<rect width='8' height='8' rx='1' style='fill:none;stroke:#ff0000;stroke-width:"
              "0.1'/></g>";
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' "
           "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' width='1000mm' "
           "height='"
        + QByteArray::number((stickers / perRow + 1) * 10) + "mm' viewBox='0 0 1000 "
        + QByteArray::number((stickers / perRow + 1) * 10)
        + "'><g inkscape:groupmode='layer' inkscape:label='Artwork'>" + art
        + "</g><g inkscape:groupmode='layer' inkscape:label='切割层'>" + cut + "</g></svg>";
}

void BM_ReadSheet(benchmark::State &state)
{
    const QByteArray sheet = stickerSheet(int(state.range(0)) / 2);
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

} // namespace

BENCHMARK(BM_ReadSheet)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
