// "cutjob send": the file goes to the cutter byte for byte, through the same platform layer
// as the window's sends. Only a plain file that holds a job text is sent, unless --raw says
// any plain file's bytes may go. Every outcome is one line on standard error; a send that has to
// wait for another program says so first, on a line of its own. On a terminal a progress line is
// redrawn while the bytes go out and replaced by the outcome. Ctrl-C stops the transfer (the
// piece on the wire is cancelled, the job ended at its instruction with its closing) and the
// cutter's lock and interface are given back as usual.
#include "tools/cutjob/sendcommand.h"

#include "app/commandreport.h"
#include "cutdata/jobcheck.h"
#include "fileio/inputfile.h"
#include "fileio/shownname.h"
#include "tools/cutjob/commandhelp.h"
#ifdef CUTJOB_PRINT_SERVER
#include "tools/cutjob/queuesend.h"
#endif
#include "usb/cutterport.h"
#include "usb/usbwrite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kSent = 0;
constexpr int kUsageError = 2;
constexpr int kNoCutter = 3;
constexpr int kTransferFailed = 4;
constexpr int kInterrupted = 130; // what a shell reports for a program ended by SIGINT
// As for the exports cutjob convert reads: no sheet's job comes near it.
constexpr qint64 kMaxJobBytes = 512LL * 1024 * 1024;

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SendCommand)
};

// Text for the terminal, in its encoding.
std::string local(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

QString fromLocal(const std::string &text)
{
    return QString::fromLocal8Bit(text.c_str());
}

bool standardErrorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

// Set by the SIGINT handler, read by the write loop: a lock-free atomic is safe there.
std::atomic<bool> interrupted{ false };
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onInterrupt(int)
{
    interrupted.store(true);
    // A second Ctrl-C ends the program at once, should the first not be heard.
    std::signal(SIGINT, SIG_DFL);
}

// The progress line on a terminal: bytes, percent and rate, redrawn in place at most ten
// times a second and wiped before the outcome is printed.
class ProgressLine
{
public:
    explicit ProgressLine(std::string id)
        : m_id(std::move(id))
        , m_enabled(standardErrorIsTerminal())
    { }

    void show(std::size_t sent, std::size_t total)
    {
        if (!m_enabled)
            return;
        const Clock::time_point now = Clock::now();
        if (!m_started) {
            m_started = true;
            m_start = now;
        } else if (sent < total && now - m_lastDrawn < std::chrono::milliseconds(100)) {
            return;
        }
        m_lastDrawn = now;
        const double seconds = std::chrono::duration<double>(now - m_start).count();
        const int percent = total > 0 ? int(100.0 * double(sent) / double(total)) : 100;
        QString line = Text::tr("sending to %1: %2 of %3 bytes (%4%)")
                           .arg(QString::fromStdString(m_id))
                           .arg(qulonglong(sent))
                           .arg(qulonglong(total))
                           .arg(percent);
        if (seconds >= 0.2)
            line += Text::tr(", %1 kB/s")
                        .arg(QString::number(double(sent) / seconds / 1000.0, 'f', 1));
        std::fprintf(stderr, "\r%s\033[K", local(line).c_str());
        std::fflush(stderr);
        m_drawn = true;
    }

    void clear()
    {
        if (m_drawn)
            std::fputs("\r\033[K", stderr);
        m_drawn = false;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::string m_id;
    bool m_enabled;
    bool m_started = false;
    bool m_drawn = false;
    Clock::time_point m_start;
    Clock::time_point m_lastDrawn;
};

int fail(const std::string &message, int code)
{
    std::fprintf(stderr, "cutjob send: %s\n", message.c_str());
    return code;
}

int fail(const QString &message, int code)
{
    return fail(local(message), code);
}

// A cutter this user may not open counts as none to send to; the line says what to do.
int failNoPermission(const std::string &id)
{
    return fail(CommandReport::noPermission(QString::fromStdString(id)), kNoCutter);
}

// The id of the first cutter that can be opened; otherwise the exit code, after the line of
// why there is none.
std::optional<std::string> firstCutter(int *code)
{
    std::optional<std::string> denied;
    for (const cutterport::Cutter &cutter : cutterport::findCutters()) {
        if (cutter.status == cutterport::Status::Ok)
            return cutter.id;
        if (cutter.status == cutterport::Status::AccessDenied && !denied)
            denied = cutter.id;
    }
    *code = denied ? failNoPermission(*denied) : fail(Text::tr("no cutter attached"), kNoCutter);
    return std::nullopt;
}

QString defaultTimeoutSeconds()
{
    return QString::number(double(cutterport::kDefaultStallTimeout.count()) / 1000.0);
}

// Seconds as given on the command line (decimals allowed), or nothing when not a positive
// number of at most a day, the longest a cutter could plausibly pause.
std::optional<std::chrono::milliseconds> parseTimeout(const QString &text)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || !(seconds > 0) || seconds > 24 * 3600)
        return std::nullopt;
    return std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
}

// What the file holds, read whole; a pipe or a device would never end or would feed the
// cutter for ever, and anything but a job text would make it move and cut at random. Only a
// plain file of at most the limit is read, an empty one is refused, and without `raw` so is
// anything that is not a job text. Nothing when refused, with the one-line reason.
std::optional<QByteArray> readJob(const QString &path, bool raw, QString *refusal)
{
    const QString name = shownName(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *refusal = Text::tr("%1 is not a plain file").arg(name);
        return std::nullopt;
    }
    if (info.isFile() && info.size() > kMaxJobBytes) {
        *refusal = Text::tr("%1 is larger than %2").arg(name, shownSize(kMaxJobBytes));
        return std::nullopt;
    }
    InputFile input = readInputFile(path, kMaxJobBytes);
    if (!input.bytes) {
        *refusal = Text::tr("cannot read %1: %2").arg(name, input.error);
        return std::nullopt;
    }
    if (input.bytes->isEmpty()) {
        *refusal = Text::tr("%1 is empty").arg(name);
        return std::nullopt;
    }
    if (raw)
        return std::move(input.bytes);
    if (const std::optional<JobTextProblem> problem = findJobTextProblem(*input.bytes)) {
        const QString reason = problem->kind == JobTextProblem::Kind::NoHeader
            ? Text::tr("it does not begin with the job header SD;MD (--raw sends it anyway)")
            : Text::tr("byte 0x%1 at offset %2 is not text (--raw sends it anyway)")
                  .arg(uint(problem->byte), 2, 16, QLatin1Char('0'))
                  .arg(qlonglong(problem->offset));
        *refusal = Text::tr("%1 is not a cutter job: %2").arg(name, reason);
        return std::nullopt;
    }
    return std::move(input.bytes);
}

} // namespace

void addSendOptions(QCommandLineParser &parser)
{
    parser.addOption({ QStringLiteral("device"),
        Text::tr("The instance id of the cutter (see 'cutjob devices'); without it the first "
                 "cutter listed that this user may open."),
        QStringLiteral("ID") });
    parser.addOption({ QStringLiteral("queue"),
        Text::tr("Send the job to this CUPS cutter queue (a name, or a URI such as "
                 "ipp://HOST/printers/NAME; see 'cutjob queue list') and wait until it has "
                 "ended; with --no-wait return as soon as the queue has it."),
        QStringLiteral("NAME|URI") });
    parser.addOption({ QStringLiteral("timeout"),
        Text::tr("Give up when the cutter takes no data at all for this many seconds (default "
                 "%1). A cutter that is cutting takes data slowly; that is not a stop.")
            .arg(defaultTimeoutSeconds()),
        QStringLiteral("SECONDS") });
    parser.addOption({ QStringLiteral("no-wait"),
        Text::tr("When another program is sending to the cutter, fail at once (\"cutter "
                 "busy\") instead of waiting until it has finished.") });
}

int readSendOptions(const QCommandLineParser &parser, SendOptions *send)
{
    if (parser.isSet(QStringLiteral("device"))) {
        send->device = parser.value(QStringLiteral("device")).toStdString();
        if (send->device->empty())
            return fail(Text::tr("--device needs an instance id"), kUsageError);
    }
    if (parser.isSet(QStringLiteral("queue"))) {
        send->queue = parser.value(QStringLiteral("queue"));
        if (send->queue->isEmpty())
            return fail(Text::tr("--queue needs a queue name or URI"), kUsageError);
        if (send->device)
            return fail(Text::tr("--queue and --device exclude each other"), kUsageError);
    }
    if (parser.isSet(QStringLiteral("timeout"))) {
        const std::optional<std::chrono::milliseconds> timeout
            = parseTimeout(parser.value(QStringLiteral("timeout")));
        if (!timeout)
            return fail(Text::tr("--timeout needs a number of seconds above 0"), kUsageError);
        send->stallTimeout = *timeout;
    }
    send->waitWhileBusy = !parser.isSet(QStringLiteral("no-wait"));
    return kSent;
}

int runSend(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Write a cutter job file to a cutter and wait until it is sent. Ctrl-C stops the "
                 "transfer."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("JOB.plt"), Text::tr("The job to send."));
    addSendOptions(parser);
    parser.addOption({ QStringLiteral("raw"),
        Text::tr("Send the file's bytes whatever they are, not only a cutter job text.") });
    if (!parser.parse(arguments))
        return fail(parser.errorText(), kUsageError);
    if (asksForHelp(parser)) {
        std::fputs(commandHelpText(parser, "send").toLocal8Bit().constData(), stdout);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return fail(Text::tr("takes exactly one job file"), kUsageError);
    SendOptions send;
    if (const int code = readSendOptions(parser, &send))
        return code;

    QString refusal;
    const std::optional<QByteArray> job
        = readJob(positional.first(), parser.isSet(QStringLiteral("raw")), &refusal);
    if (!job)
        return fail(refusal, kUsageError);
    send.title = QFileInfo(positional.first()).fileName();
    return sendJob(*job, send);
}

int chooseCutter(SendOptions *send)
{
    if (send->queue)
#ifdef CUTJOB_PRINT_SERVER
        return checkQueue(*send->queue);
#else
        return fail(Text::tr("sending to a CUPS queue is not available here"), kNoCutter);
#endif
    if (send->device) {
        for (const cutterport::Cutter &cutter : cutterport::findCutters()) {
            if (cutter.id == *send->device && cutter.status == cutterport::Status::AccessDenied)
                return failNoPermission(cutter.id);
            if (cutter.id == *send->device)
                return kSent;
        }
        return fail(Text::tr("no cutter with id \"%1\" is attached")
                        .arg(QString::fromStdString(*send->device)),
            kNoCutter);
    }
    int code = 0;
    const std::optional<std::string> first = firstCutter(&code);
    if (!first)
        return code;
    send->device = *first;
    return kSent;
}

// How a job that ended early was left on the cutter, as the window says it: "; the knife
// was lifted and the job closed".
static QString jobLeft(const cutterport::WriteResult &result)
{
    const QString left = CommandReport::jobLeft(result);
    return left.isEmpty() ? left : QStringLiteral("; ") + left;
}

int sendJob(const QByteArray &job, const SendOptions &send, SentJob *sent)
{
    if (send.queue)
#ifdef CUTJOB_PRINT_SERVER
        return sendToQueue(job, *send.queue, send.title, send.waitWhileBusy);
#else
        return fail(Text::tr("sending to a CUPS queue is not available here"), kNoCutter);
#endif
    cutterport::WriteOptions options;
    options.stallTimeout = send.stallTimeout;
    options.waitWhileBusy = send.waitWhileBusy;
    std::string id;
    if (send.device) {
        id = *send.device;
    } else {
        int code = 0;
        const std::optional<std::string> first = firstCutter(&code);
        if (!first)
            return code;
        id = *first;
    }

    // Without this line a send queued behind another program would look hung.
    options.waiting = [&id] {
        std::fprintf(stderr, "cutjob send: %s\n",
            local(Text::tr("waiting for %1: another program is sending to it")
                      .arg(QString::fromStdString(id)))
                .c_str());
    };
    ProgressLine progress(id);
    options.progress
        = [&progress](std::size_t sent, std::size_t total) { progress.show(sent, total); };
    options.cancel = &interrupted;
    options.closing = UsbWrite::closingOf(job);
    const auto previousHandler = std::signal(SIGINT, onInterrupt);
    const cutterport::WriteResult result
        = cutterport::writeToCutter(id, job.constData(), std::size_t(job.size()), options);
    if (!interrupted.load())
        std::signal(SIGINT, previousHandler);
    progress.clear();
    if (sent)
        *sent = SentJob{ id, result };
    switch (result.status) {
    case cutterport::Status::Ok:
        std::fprintf(stderr, "%s\n",
            local(Text::tr("sent %1 bytes to %2")
                      .arg(qulonglong(result.bytesWritten))
                      .arg(QString::fromStdString(id)))
                .c_str());
        return kSent;
    case cutterport::Status::NotAttached:
        return fail(
            Text::tr("no cutter with id \"%1\" is attached").arg(QString::fromStdString(id)),
            kNoCutter);
    case cutterport::Status::Busy:
        return fail(Text::tr("cutter busy: another program is sending to %1")
                        .arg(QString::fromStdString(id)),
            kTransferFailed);
    case cutterport::Status::Stalled:
        return fail(Text::tr("cutter stopped accepting data after %1 of %2 bytes (it took nothing "
                             "for %3 s)")
                        .arg(qulonglong(result.bytesWritten))
                        .arg(job.size())
                        .arg(double(options.stallTimeout.count()) / 1000.0)
                + jobLeft(result),
            kTransferFailed);
    case cutterport::Status::AccessDenied:
        return failNoPermission(id);
    case cutterport::Status::Cancelled:
        return fail(Text::tr("stopped: %1 of %2 bytes went to %3")
                        .arg(qulonglong(result.bytesWritten))
                        .arg(job.size())
                        .arg(QString::fromStdString(id))
                + jobLeft(result),
            kInterrupted);
    case cutterport::Status::Unplugged:
    case cutterport::Status::Failed:
        break;
    }
    return fail(Text::tr("transfer to %1 failed after %2 of %3 bytes: %4")
                    .arg(QString::fromStdString(id))
                    .arg(qulonglong(result.bytesWritten))
                    .arg(job.size())
                    .arg(fromLocal(result.message)),
        kTransferFailed);
}
