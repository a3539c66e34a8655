// The whole convert pipeline of a registered cut with sorting and both offsets on
// (knife 0.3 mm = 12, closing 0.5 mm = 20 plotter units), from the PLT text to the job
// text, on generated sheets of 100,000 and 1,000,000 segments: as the window runs it,
// from a QString to a QString, and as cutjob runs it, from the file's bytes to a job
// written in pieces (here to a sink that only counts them). Equal items_per_second at
// both sizes means the pipeline is linear in the input.
#include "bench/benchstatistics.h"
#include "bench/pltsheetgenerator.h"
#include "cutdata/cutprocessor.h"
#include "cutdata/units.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <map>

namespace {

// Mark centres 5 mm in from the page's corners, in plotter units.
constexpr int kMarkInset = 200;

struct Job
{
    QString plt;
    QByteArray bytes;
    long long segments = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

const Job &job(long long segments)
{
    static std::map<long long, Job> jobs;
    auto found = jobs.find(segments);
    if (found == jobs.end()) {
        PltSheetGenerator::Target target;
        target.segments = segments;
        const PltSheetGenerator::Sheet sheet = PltSheetGenerator::generate(target);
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
    const QPoint firstMark(kMarkInset, kMarkInset);
    const QPoint lastMark(job.pageWidth - kMarkInset, job.pageHeight - kMarkInset);

    const CutFinish finish{ true, 0.3 * kUnitsPerMm, 0.5 * kUnitsPerMm };
    const CutPathList paths
        = processor.registeredCutPaths(job.plt, job.pageHeight, firstMark, finish);
    return processor.composeRegisteredCutJob(
        { firstMark, lastMark }, 0, std::nullopt, CutPathList(), paths);
}

void BM_ConvertPipeline(benchmark::State &state)
{
    const Job &input = job(state.range(0));
    const CutProcessor processor;
    qsizetype jobSize = 0;
    for (auto _ : state) {
        const QString text = convert(processor, input);
        jobSize = text.size();
        benchmark::DoNotOptimize(jobSize);
    }
    state.SetItemsProcessed(state.iterations() * input.segments);
    state.counters["segments"] = double(input.segments);
    state.counters["job_bytes"] = double(jobSize);
}

void BM_ConvertPipelineFromBytes(benchmark::State &state)
{
    const Job &input = job(state.range(0));
    const CutProcessor processor;
    const QPoint firstMark(kMarkInset, kMarkInset);
    const QPoint lastMark(input.pageWidth - kMarkInset, input.pageHeight - kMarkInset);
    qsizetype jobSize = 0;
    const JobTextSink sink = [&jobSize](const char *text, qsizetype size) {
        benchmark::DoNotOptimize(text);
        jobSize += size;
        return true;
    };
    for (auto _ : state) {
        jobSize = 0;
        const CutPathList paths
            = processor.registeredCutLayout(input.bytes, input.pageHeight, firstMark, true);
        processor.writeRegisteredCutJob({ firstMark, lastMark }, 0, std::nullopt, CutPathList(),
            paths, 0.3 * kUnitsPerMm, 0.5 * kUnitsPerMm, sink);
    }
    state.SetItemsProcessed(state.iterations() * input.segments);
    state.counters["segments"] = double(input.segments);
    state.counters["job_bytes"] = double(jobSize);
}

} // namespace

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
