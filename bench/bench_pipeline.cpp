// The whole convert pipeline of a registered cut with sorting and both offsets on
// (knife 0.3 mm = 12, closing 0.5 mm = 20 plotter units), from the PLT text to the job
// text, on generated sheets of 100,000 and 1,000,000 segments: as the window runs it,
// from a QString to a QString, and as cutjob runs it, from the file's bytes to a job
// written in pieces (here to a sink that only counts them), on one thread. Equal
// items_per_second at both sizes means the pipeline is linear in the input.
//
// cutjob convert's own work, from the PLT file on disk to the job, is measured with one
// worker thread and with the hardware's, beside the floor no converter can go below: the
// file read and its bytes scanned once with every number parsed; on the sticker sheet and
// on a sheet of long strokes (a negative count of segments).
#include "bench/benchstatistics.h"
#include "bench/bytescan.h"
#include "bench/pltsheetgenerator.h"
#include "cutdata/cutprocessor.h"
#include "cutdata/jobcheck.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/pltreader.h"
#include "cutdata/units.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QTemporaryFile>

#include <cstdint>
#include <memory>
#include <utility>

#include <map>

namespace {

// Mark centres 5 mm in from the page's corners, in plotter units.
constexpr int kMarkInset = 200;
constexpr QPoint kFirstMark(kMarkInset, kMarkInset);

// Every benchmark of the program reports the same counters, as the CSV output needs.
void setCounters(benchmark::State &state, long long segments, qsizetype jobBytes, int threads)
{
    state.SetItemsProcessed(state.iterations() * segments);
    state.counters["segments"] = double(segments);
    state.counters["job_bytes"] = double(jobBytes);
    state.counters["threads"] = double(threads);
}

struct Job
{
    QString plt;
    QByteArray bytes;
    long long segments = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// A negative count of segments asks for the sheet of long strokes (rows of some 2,400
// segments) instead of the sticker contours.
const Job &job(long long segments)
{
    static std::map<long long, Job> jobs;
    auto found = jobs.find(segments);
    if (found == jobs.end()) {
        PltSheetGenerator::Target target;
        target.segments = segments;
        const PltSheetGenerator::Sheet sheet = segments < 0 ? PltSheetGenerator::strokes(-segments)
                                                            : PltSheetGenerator::generate(target);
        Job generated;
        generated.plt = QString::fromLatin1(sheet.plt.data(), int(sheet.plt.size()));
        generated.bytes = QByteArray(sheet.plt.data(), int(sheet.plt.size()));
        generated.segments = sheet.segments;
        generated.pageWidth = sheet.pageWidth;
        generated.pageHeight = sheet.pageHeight;
        found = jobs.emplace(segments, std::move(generated)).first;
    }
    return found->second;
}

QString convert(const CutProcessor &processor, const Job &job)
{
    const QPoint lastMark(job.pageWidth - kMarkInset, job.pageHeight - kMarkInset);

    const CutFinish finish{ true, 0.3 * kUnitsPerMm, 0.5 * kUnitsPerMm };
    const CutPathList paths
        = processor.registeredCutPaths(job.plt, job.pageHeight, kFirstMark, finish);
    return processor.composeRegisteredCutJob(
        { kFirstMark, lastMark }, 0, std::nullopt, CutPathList(), paths);
}

void BM_ConvertPipeline(benchmark::State &state)
{
    setWorkerThreadCount(1);
    const Job &input = job(state.range(0));
    const CutProcessor processor;
    qsizetype jobSize = 0;
    for (auto _ : state) {
        const QString text = convert(processor, input);
        jobSize = text.size();
        benchmark::DoNotOptimize(jobSize);
    }
    setCounters(state, input.segments, jobSize, 1);
}

// The registered job of the laid-out paths (knife 0.3 mm, overcut 0.5 mm), written in pieces
// to a sink that only counts them: its size. The paths are handed over, as cutjob convert
// hands them over, or kept.
template <typename Paths>
qsizetype writtenJobSize(const CutProcessor &processor, const Job &input, Paths &&paths)
{
    const QPoint lastMark(input.pageWidth - kMarkInset, input.pageHeight - kMarkInset);
    qsizetype jobSize = 0;
    processor.writeRegisteredCutJob({ kFirstMark, lastMark }, 0, std::nullopt, CutPathList(),
        std::forward<Paths>(paths), 0.3 * kUnitsPerMm, 0.5 * kUnitsPerMm,
        [&jobSize](const char *text, qsizetype size) {
            benchmark::DoNotOptimize(text);
            jobSize += size;
            return true;
        });
    return jobSize;
}

void BM_ConvertPipelineFromBytes(benchmark::State &state)
{
    setWorkerThreadCount(1);
    const Job &input = job(state.range(0));
    const CutProcessor processor;
    qsizetype jobSize = 0;
    for (auto _ : state) {
        const CutPathList paths
            = processor.registeredCutLayout(input.bytes, input.pageHeight, kFirstMark, true);
        jobSize = writtenJobSize(processor, input, paths);
    }
    setCounters(state, input.segments, jobSize, 1);
}

// The sheet as a PLT file in the temporary folder, written once.
const QString &sheetFile(long long segments)
{
    static std::map<long long, std::unique_ptr<QTemporaryFile>> files;
    auto found = files.find(segments);
    if (found == files.end()) {
        auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/bench-sheet-XXXXXX.plt");
        const QByteArray &bytes = job(segments).bytes;
        if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
            qFatal("bench_pipeline: cannot write the sheet file");
        file->close();
        found = files.emplace(segments, std::move(file)).first;
    }
    static QString name;
    name = found->second->fileName();
    return name;
}

QByteArray readSheet(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("bench_pipeline: cannot read the sheet file");
    return file.readAll();
}

void BM_ByteScanFloor(benchmark::State &state)
{
    const QString name = sheetFile(state.range(0));
    std::int64_t sum = 0;
    for (auto _ : state) {
        const QByteArray bytes = readSheet(name);
        sum += sumOfNumbers(bytes.constData(), std::size_t(bytes.size()));
        benchmark::DoNotOptimize(sum);
    }
    setCounters(state, job(state.range(0)).segments, 0, 1);
}

// The parse alone, as cutjob convert starts: the file read and its paths read. Arguments:
// segments, worker threads (0: the hardware's).
void BM_ParseFile(benchmark::State &state)
{
    const QString name = sheetFile(state.range(0));
    setWorkerThreadCount(int(state.range(1)));
    for (auto _ : state) {
        const QByteArray bytes = readSheet(name);
        const CutPathList paths = readPlt(bytes);
        benchmark::DoNotOptimize(paths.size());
    }
    const int threads = workerThreadCount();
    setWorkerThreadCount(0);
    setCounters(state, job(state.range(0)).segments, 0, threads);
}

// Arguments: segments, worker threads (0: the hardware's).
void BM_ConvertFile(benchmark::State &state)
{
    const QString name = sheetFile(state.range(0));
    const Job &input = job(state.range(0));
    setWorkerThreadCount(int(state.range(1)));
    const CutProcessor processor;
    qsizetype jobSize = 0;
    for (auto _ : state) {
        CutPathList paths;
        {
            // As cutjob convert does it: the check for instructions the reader skips beside
            // the layout.
            const QByteArray bytes = readSheet(name);
            const QVector<UnsupportedInstruction> unsupported
                = findUnsupportedInstructionsBeside(bytes, [&] {
                      paths = processor.registeredCutLayout(
                          bytes, input.pageHeight, kFirstMark, true);
                  });
            benchmark::DoNotOptimize(unsupported);
        }
        jobSize = writtenJobSize(processor, input, std::move(paths));
    }
    const int threads = workerThreadCount();
    setWorkerThreadCount(0);
    setCounters(state, input.segments, jobSize, threads);
}

} // namespace

BENCHMARK(BM_ByteScanFloor)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Arg(-1000000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_ParseFile)
    ->ArgNames({ "segments", "threads" })
    ->Args({ 1000000, 1 })
    ->Args({ 1000000, 0 })
    ->Args({ 10000000, 0 })
    ->Args({ -1000000, 1 })
    ->Args({ -1000000, 0 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_ConvertFile)
    ->ArgNames({ "segments", "threads" })
    ->Args({ 1000000, 1 })
    ->Args({ 1000000, 0 })
    ->Args({ 10000000, 1 })
    ->Args({ 10000000, 0 })
    ->Args({ -1000000, 1 })
    ->Args({ -1000000, 0 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_ConvertPipeline)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);
BENCHMARK(BM_ConvertPipelineFromBytes)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(addMinimumStatistic);

BENCHMARK_MAIN();
