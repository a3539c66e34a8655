// The transfer path of the send command: a 10 MB job written by UsbWrite to a cutter
// emulated by umockdev, from the job text to the bytes received at the OUT endpoint.
// Run it under the umockdev preload (scripts/bench.sh does). Beyond the emulation's own
// work per URB, the figure is what the job's one UTF-8 conversion and libusb cost.
#include "bench/benchstatistics.h"
#include "tests/usb/usbtestbed.h"
#include "usb/usbwrite.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

namespace {

constexpr int kJobBytes = 10 * 1000 * 1000;

// A job-like text of the given size: pen-down pairs as the writer emits them.
QString jobText(int size)
{
    QString text = QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU400,400;PD");
    while (text.size() < size - 10)
        text += QStringLiteral("1234,5678,");
    text.resize(size - 10);
    text += QStringLiteral("0;PU;!PG;;");
    return text;
}

void BM_UsbTransfer(benchmark::State &state)
{
    if (!UsbTestbed::preloadActive()) {
        state.SkipWithError("run under the umockdev preload (LD_PRELOAD=libumockdev-preload.so.0)");
        return;
    }
    UsbTestbed testbed;
    EmulatedCutter *cutter
        = testbed.plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
    const QString job = jobText(kJobBytes);
    double received = 0;
    for (auto _ : state) {
        UsbWrite worker;
        worker.deviceId = QStringLiteral("SN0001");
        worker.jobText = job;
        worker.WriteUsb();
        if (worker.result().bytesWritten != std::size_t(kJobBytes)) {
            const std::string reason = "sent " + std::to_string(worker.result().bytesWritten)
                + " bytes: " + worker.result().message;
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    if (state.iterations() > 0)
        received = double(cutter->received().size()) / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * qint64(kJobBytes));
    state.counters["received_bytes"] = received;
}

} // namespace

// A few transfers per repetition: the emulated cutter keeps every byte it receives.
BENCHMARK(BM_UsbTransfer)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
