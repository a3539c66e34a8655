/*
 * Lists the recorded jobs or sends one of them again. runHistory() checks the action, then the job
 * number, then the send options, and only then reads the job's text. Sending and resuming both end
 * in send(), which records the text as a new entry, hands it to sendJob() and stores the outcome
 * in that entry. The two differ only in the text: the stored one as it is, or what resumedJob()
 * leaves of it.
 */
#include "tools/cutjob/historycommand.h"

#include "app/cutjobpipeline.h"
#include "app/cutoptions.h"
#include "app/datapaths.h"
#include "app/jobhistory.h"
#include "cutdata/jobresume.h"
#include "tools/cutjob/commandhelp.h"
#include "tools/cutjob/sendcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HistoryCommand)
};

constexpr int kUsageError = 2;

// Returns the code it is given, so a caller can report and leave in one statement.
int fail(const QString &message, int code = kUsageError)
{
    std::fprintf(stderr, "cutjob history: %s\n", message.toLocal8Bit().constData());
    return code;
}

int list(const QList<HistoryEntry> &entries, std::optional<double> cuttingSpeed)
{
    // The notice goes to stderr, so a reader of stdout gets an empty list. An empty history still
    // counts as success.
    if (entries.isEmpty()) {
        std::fprintf(stderr, "%s\n", Text::tr("No job in the history.").toLocal8Bit().constData());
        return 0;
    }
    // Numbers start at 1, and runHistory() subtracts 1 again to find the entry.
    for (int i = 0; i < entries.size(); ++i)
        std::printf("%d  %s\n", i + 1, entries[i].line(cuttingSpeed).toLocal8Bit().constData());
    return 0;
}

// Sends `text` for the entry, kept in the history as a job of its own.
int send(JobHistory &history, const HistoryEntry &from, const QByteArray &text,
    const SendOptions &options)
{
    // The copy keeps what describes the job; everything that belongs to the earlier run is reset
    // below.
    HistoryEntry entry = from;
    entry.time = QDateTime::currentDateTime();
    entry.outcome = HistoryEntry::Outcome::Sending;
    entry.pathsWhole = 0;
    entry.message.clear();
    entry.savedTo.clear();
    // The figures are read from the text about to be sent, because a resumed job holds fewer paths
    // than the entry it came from.
    const HistoryEntry read = JobHistory::entryFor(from.document, text, JobSettings());
    entry.paths = read.paths;
    entry.cutLengthMm = read.cutLengthMm;
    entry.travelMm = read.travelMm;
    entry.copies = read.copies;
    QString error;
    // Recorded before the send, so the entry stands as Sending while the job goes out. A failed
    // record does not stop the send; it only leaves no entry to update.
    const std::optional<QString> id = history.record(entry, text, &error);
    SentJob sent;
    // Stands as the outcome if sendJob() returns without filling in a result.
    sent.result.status = cutterport::Status::NotAttached;
    const int code = sendJob(text, options, &sent);
    if (id)
        history.setSendOutcome(*id, text, sent.result, &error);
    return code;
}

} // namespace

int runHistory(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("List the jobs kept in the data folder, the newest first, or send one again.\n"
                 "cutjob history [list]: the jobs, numbered.\n"
                 "cutjob history send N: send job N again.\n"
                 "cutjob history resume N: send a stopped or failed job N from the first "
                 "path the cutter did not get whole."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("list|send|resume"), Text::tr("What to do."));
    parser.addPositionalArgument(QStringLiteral("N"), Text::tr("The job's number in the list."));
    addSendOptions(parser);
    // parse() leaves the error to this code, whereas process() would end the program itself with
    // exit code 1 instead of 2.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (asksForHelp(parser)) {
        std::fputs(commandHelpText(parser, "history").toLocal8Bit().constData(), stdout);
        return 0;
    }
    const DataPaths paths = DataPaths::standard();
    const CutOptions cutOptions = CutOptions::load(paths.configPath);
    JobHistory history = JobHistory::of(paths, cutOptions);
    const QList<HistoryEntry> entries = history.entries();
    const QStringList positional = parser.positionalArguments();
    // A bare "cutjob history" lists the jobs.
    const QString action = positional.value(0, QStringLiteral("list"));
    if (action == QLatin1String("list") && positional.size() <= 1)
        return list(entries, cutOptions.cuttingSpeed);
    if ((action != QLatin1String("send") && action != QLatin1String("resume"))
        || positional.size() != 2)
        return fail(Text::tr("takes list, send N or resume N"));
    bool ok = false;
    const int number = positional[1].toInt(&ok);
    // With 3 entries, 1 to 3 pass while 0, 4 and "x" are refused. An empty history refuses every
    // number.
    if (!ok || number < 1 || number > entries.size())
        return fail(Text::tr("no job %1 in the history, which holds %2")
                        .arg(positional[1])
                        .arg(entries.size()));
    SendOptions options;
    if (const int code = readSendOptions(parser, &options))
        return code;
    // The number is a position in the history as loaded by this run, not a lasting id; a newly
    // recorded job can shift it.
    const HistoryEntry &entry = entries[number - 1];
    const std::optional<QByteArray> text = history.jobText(entry.id);
    if (!text)
        return fail(Text::tr("the text of job %1 cannot be read").arg(number));
    if (action == QLatin1String("send"))
        return send(history, entry, *text, options);
    if (!entry.resumable())
        return fail(
            Text::tr("job %1 was %2: nothing to resume").arg(number).arg(entry.outcomeText()));
    // pathsWhole counts the paths that arrived complete, so with 4 of 10 the message below says
    // path 5 of 10. Latin-1 maps each byte to one character and back, which keeps the job's bytes
    // intact.
    const QString resumed = resumedJob(QString::fromLatin1(*text), entry.pathsWhole);
    if (resumed.isEmpty())
        return fail(Text::tr("job %1 has no path left to cut").arg(number));
    std::fprintf(stderr, "%s\n",
        Text::tr("cutjob history: resuming job %1 from path %2 of %3")
            .arg(number)
            .arg(entry.pathsWhole + 1)
            .arg(entry.paths)
            .toLocal8Bit()
            .constData());
    return send(history, entry, resumed.toLatin1(), options);
}
