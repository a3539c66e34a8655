#include "tools/cupsbackend/backendjob.h"

#include "app/commandreport.h"
#include "cupsqueue/cupscutter.h"
#include "cutdata/jobcheck.h"
#include "fileio/inputfile.h"
#include "usb/cutterport.h"
#include "usb/usbwrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace cupsbackend {
namespace {

// As for cutjob send: no sheet's job comes near it.
constexpr qint64 kMaxJobBytes = 512LL * 1024 * 1024;

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CupsBackend)
};

// One line to the scheduler: "INFO: text". Each is flushed, as the scheduler reads them as
// they come.
void tell(const char *kind, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", kind, text.toUtf8().constData());
    std::fflush(stderr);
}

// The job as the scheduler hands it over: the file named, or all of standard input.
std::optional<QByteArray> readJob(const std::string &jobFile, QString *error)
{
    if (!jobFile.empty()) {
        InputFile input = readInputFile(QFile::decodeName(jobFile.c_str()), kMaxJobBytes);
        if (!input.bytes)
            *error = input.error;
        return std::move(input.bytes);
    }
    // Read to the end: a pipe gives its bytes in pieces as the scheduler writes them.
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return std::nullopt;
        }
        if (count == 0)
            break;
        if (bytes.size() + count > kMaxJobBytes) {
            *error = Text::tr("the job is larger than %1").arg(shownSize(kMaxJobBytes));
            return std::nullopt;
        }
        bytes.append(buffer, int(count));
    }
    return bytes;
}

// Why the bytes are no job the cutter may be given, or nothing when they are one.
std::optional<QString> refusal(const QByteArray &job)
{
    if (job.isEmpty())
        return Text::tr("the job is empty");
    const std::optional<JobTextProblem> problem = findJobTextProblem(job);
    if (!problem)
        return std::nullopt;
    if (problem->kind == JobTextProblem::Kind::NoHeader)
        return Text::tr("the job is not a cutter job: it does not begin with the job header SD;MD");
    return Text::tr("the job is not a cutter job: byte 0x%1 at offset %2 is not text")
        .arg(uint(problem->byte), 2, 16, QLatin1Char('0'))
        .arg(qlonglong(problem->offset));
}

// Progress as the scheduler shows it: the share sent, once a percent.
class Progress
{
public:
    explicit Progress(QString id)
        : m_id(std::move(id))
    { }
    void show(std::size_t sent, std::size_t total)
    {
        const int percent = total > 0 ? int(100.0 * double(sent) / double(total)) : 100;
        if (percent == m_percent)
            return;
        // The cutter has the sheet: one sheet for the accounting and job-media-sheets-completed,
        // which tells a client that the job reached the cutter.
        if (m_percent < 0)
            std::fputs("PAGE: 1 1\n", stderr);
        m_percent = percent;
        std::fprintf(stderr, "ATTR: job-media-progress=%d\n", percent);
        tell("INFO",
            Text::tr("sending to %1: %2 of %3 bytes (%4%)")
                .arg(m_id)
                .arg(qulonglong(sent))
                .arg(qulonglong(total))
                .arg(percent));
    }

private:
    QString m_id;
    int m_percent = -1;
};

// How a job that ended early was left on the cutter, in the words of a USB send: "; the
// knife was lifted and the job closed".
QString jobLeft(const cutterport::WriteResult &result)
{
    const QString left = CommandReport::jobLeft(result);
    return left.isEmpty() ? left : QStringLiteral("; ") + left;
}

// Tells the scheduler how the write ended and gives the backend code for it.
int report(const cutterport::WriteResult &result, const QString &id, qint64 size,
    std::chrono::milliseconds stallTimeout)
{
    switch (result.status) {
    case cutterport::Status::Ok:
        tell("STATE", QStringLiteral("-offline-report"));
        tell("INFO", Text::tr("sent %1 bytes to %2").arg(qulonglong(result.bytesWritten)).arg(id));
        return kOk;
    case cutterport::Status::NotAttached:
        tell("STATE", QStringLiteral("+offline-report"));
        tell(
            "INFO", Text::tr("no cutter with id \"%1\" is attached; the job waits for it").arg(id));
        return kRetry;
    case cutterport::Status::Busy:
        tell("INFO",
            Text::tr("cutter busy: another program is sending to %1; the job waits for it")
                .arg(id));
        return kRetry;
    case cutterport::Status::AccessDenied:
        tell("ERROR",
            Text::tr("No permission to open the cutter %1: the printing system may not use it. "
                     "Install the package's udev rule (/usr/lib/udev/rules.d/"
                     "60-cutcompanion.rules), then unplug the cutter and plug it in again.")
                .arg(id));
        return kFailed;
    case cutterport::Status::Stalled:
        tell("ERROR",
            Text::tr(
                "cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)")
                    .arg(qulonglong(result.bytesWritten))
                    .arg(size)
                    .arg(double(stallTimeout.count()) / 1000.0)
                + jobLeft(result));
        return kFailed;
    case cutterport::Status::Cancelled:
        tell("INFO",
            Text::tr("stopped: %1 of %2 bytes went to %3")
                    .arg(qulonglong(result.bytesWritten))
                    .arg(size)
                    .arg(id)
                + jobLeft(result));
        return kOk;
    case cutterport::Status::Unplugged:
    case cutterport::Status::Failed:
        break;
    }
    tell("ERROR",
        Text::tr("transfer to %1 failed after %2 of %3 bytes: %4")
            .arg(id)
            .arg(qulonglong(result.bytesWritten))
            .arg(size)
            .arg(QString::fromLocal8Bit(result.message.c_str())));
    return kFailed;
}

} // namespace

std::optional<std::chrono::milliseconds> stallTimeout(const std::string &options)
{
    const QStringList pairs
        = QString::fromUtf8(options.c_str()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        if (!pair.startsWith(QLatin1String("stall-timeout=")))
            continue;
        bool ok = false;
        const int seconds = pair.section(QLatin1Char('='), 1).toInt(&ok);
        if (!ok || seconds < 1 || seconds > 24 * 3600)
            return std::nullopt;
        return std::chrono::milliseconds(std::chrono::seconds(seconds));
    }
    return cutterport::kDefaultStallTimeout;
}

int listDevices()
{
    for (const cutterport::Cutter &cutter : cutterport::findCutters())
        std::printf("%s\n", cupscutter::deviceLine(cutter).c_str());
    std::fflush(stdout);
    return kOk;
}

int runJob(const JobRequest &request, const std::atomic<bool> &cancel)
{
    const std::optional<QString> id
        = cupscutter::idFromUri(QString::fromUtf8(request.deviceUri.c_str()));
    if (!id) {
        tell("ERROR",
            Text::tr("the device URI \"%1\" names no cutter (cutcompanion://ID)")
                .arg(QString::fromUtf8(request.deviceUri.c_str())));
        return kStop;
    }
    QString error;
    const std::optional<QByteArray> job = readJob(request.jobFile, &error);
    if (!job) {
        tell("ERROR", Text::tr("cannot read the job: %1").arg(error));
        return kFailed;
    }
    // A picture or a text of another make would move the knife at random: such a job can
    // never be sent, and only it is cancelled, the queue goes on.
    if (const std::optional<QString> problem = refusal(*job)) {
        tell("ERROR", *problem);
        return kCancel;
    }

    const std::optional<std::chrono::milliseconds> timeout = stallTimeout(request.options);
    if (!timeout) {
        tell("ERROR", Text::tr("stall-timeout takes a whole number of seconds from 1 to 86400"));
        return kCancel;
    }
    cutterport::WriteOptions options;
    options.stallTimeout = *timeout;
    // The queue keeps the job while the cutter is used by another program: it is tried
    // again later, and the queue's other jobs are not held up by a wait in here.
    options.waitWhileBusy = false;
    options.cancel = &cancel;
    options.closing = UsbWrite::closingOf(*job);
    Progress progress(*id);
    options.progress
        = [&progress](std::size_t sent, std::size_t total) { progress.show(sent, total); };
    tell("STATE", QStringLiteral("+connecting-to-device"));
    const cutterport::WriteResult result = cutterport::writeToCutter(
        id->toStdString(), job->constData(), std::size_t(job->size()), options);
    tell("STATE", QStringLiteral("-connecting-to-device"));
    return report(result, *id, job->size(), options.stallTimeout);
}

} // namespace cupsbackend
