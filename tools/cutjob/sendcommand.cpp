// "cutjob send": the file goes to the cutter byte for byte, through the same platform layer
// as the window's sends. Every outcome is one line on standard error; a send that has to wait
// for another program says so first, on a line of its own. On a terminal a progress line is
// redrawn while the bytes go out and replaced by the outcome. Ctrl-C stops the transfer (the
// piece on the wire is cancelled) and the cutter's lock and interface are given back as usual.
#include "tools/cutjob/sendcommand.h"

#include "usb/cutterport.h"

#include <QCommandLineParser>
#include <QFile>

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
        char line[160];
        if (seconds >= 0.2) {
            std::snprintf(line, sizeof line, "sending to %s: %zu of %zu bytes (%d%%), %.1f kB/s",
                m_id.c_str(), sent, total, percent, double(sent) / seconds / 1000.0);
        } else {
            std::snprintf(line, sizeof line, "sending to %s: %zu of %zu bytes (%d%%)", m_id.c_str(),
                sent, total, percent);
        }
        std::fprintf(stderr, "\r%s\033[K", line);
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

// The id of the first cutter that can be opened, or the exit code and message of why there
// is none.
std::optional<std::string> firstCutter(int *code, std::string *message)
{
    std::string denied;
    for (const cutterport::Cutter &cutter : cutterport::findCutters()) {
        if (cutter.status == cutterport::Status::Ok)
            return cutter.id;
        if (cutter.status == cutterport::Status::AccessDenied && denied.empty())
            denied = cutter.message;
    }
    *code = denied.empty() ? kNoCutter : kTransferFailed;
    *message = denied.empty() ? std::string("no cutter attached") : denied;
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

} // namespace

int runSend(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Write a cutter job file to a cutter and wait until it is sent. "
                       "Ctrl-C stops the transfer."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("JOB.plt"), QStringLiteral("The job to send."));
    parser.addOption({ QStringLiteral("device"),
        QStringLiteral("The instance id of the cutter (see 'cutjob devices'); "
                       "without it the first cutter listed."),
        QStringLiteral("ID") });
    parser.addOption({ QStringLiteral("timeout"),
        QStringLiteral("Give up when the cutter takes no data at all for this many seconds "
                       "(default %1). A cutter that is cutting takes data slowly; "
                       "that is not a stop.")
            .arg(defaultTimeoutSeconds()),
        QStringLiteral("SECONDS") });
    parser.addOption({ QStringLiteral("no-wait"),
        QStringLiteral("When another program is sending to the cutter, fail at once "
                       "(\"cutter busy\") instead of waiting until it has finished.") });
    if (!parser.parse(arguments))
        return fail(parser.errorText().toStdString(), kUsageError);
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return fail("takes exactly one job file", kUsageError);
    const bool deviceGiven = parser.isSet(QStringLiteral("device"));
    const QString deviceOption = parser.value(QStringLiteral("device"));
    if (deviceGiven && deviceOption.isEmpty())
        return fail("--device needs an instance id", kUsageError);
    cutterport::WriteOptions options;
    if (parser.isSet(QStringLiteral("timeout"))) {
        const std::optional<std::chrono::milliseconds> timeout
            = parseTimeout(parser.value(QStringLiteral("timeout")));
        if (!timeout)
            return fail("--timeout needs a number of seconds above 0", kUsageError);
        options.stallTimeout = *timeout;
    }
    options.waitWhileBusy = !parser.isSet(QStringLiteral("no-wait"));

    QFile file(positional.first());
    if (!file.open(QIODevice::ReadOnly))
        return fail("cannot read " + positional.first().toStdString() + ": "
                + file.errorString().toStdString(),
            kUsageError);
    const QByteArray job = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail("cannot read " + positional.first().toStdString() + ": "
                + file.errorString().toStdString(),
            kUsageError);

    std::string id;
    if (deviceGiven) {
        id = deviceOption.toStdString();
    } else {
        int code = 0;
        std::string message;
        const std::optional<std::string> first = firstCutter(&code, &message);
        if (!first)
            return fail(message, code);
        id = *first;
    }

    // Without this line a send queued behind another program would look hung.
    options.waiting = [&id] {
        std::fprintf(
            stderr, "cutjob send: waiting for %s: another program is sending to it\n", id.c_str());
    };
    ProgressLine progress(id);
    options.progress
        = [&progress](std::size_t sent, std::size_t total) { progress.show(sent, total); };
    options.cancel = &interrupted;
    const auto previousHandler = std::signal(SIGINT, onInterrupt);
    const cutterport::WriteResult result
        = cutterport::writeToCutter(id, job.constData(), std::size_t(job.size()), options);
    if (!interrupted.load())
        std::signal(SIGINT, previousHandler);
    progress.clear();
    switch (result.status) {
    case cutterport::Status::Ok:
        std::fprintf(stderr, "sent %zu bytes to %s\n", result.bytesWritten, id.c_str());
        return kSent;
    case cutterport::Status::NotAttached:
        return fail(result.message, kNoCutter);
    case cutterport::Status::AccessDenied:
    case cutterport::Status::Busy:
    case cutterport::Status::Stalled:
        return fail(result.message, kTransferFailed);
    case cutterport::Status::Cancelled:
        return fail("stopped: " + std::to_string(result.bytesWritten) + " of "
                + std::to_string(job.size()) + " bytes went to " + id,
            kInterrupted);
    case cutterport::Status::Unplugged:
    case cutterport::Status::Failed:
        break;
    }
    return fail("transfer to " + id + " failed after " + std::to_string(result.bytesWritten)
            + " of " + std::to_string(job.size()) + " bytes: " + result.message,
        kTransferFailed);
}
