/*
 * Talks to the CUPS scheduler over a private HTTP connection, either to submit a PDF as one job or
 * to ask whether a queue exists. Both operations connect with a time limit, build an IPP request
 * with the queue's address, send it and read the response, freeing request and response on the way
 * out. A submission applies the limit to each wait, whereas the queue question spends a single
 * deadline across all its steps. Failure text goes through one helper that tolerates a null error
 * pointer.
 */
#include "host/output/cupsprinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace {

// Timeout callback for httpSetTimeout: returning 0 tells the library to abandon the exchange,
// while any other value would make it wait for another period.
int giveUp(http_t *, void *)
{
    return 0;
}

// Lets unique_ptr close the connection on every return path, early failures included.
struct HttpClose
{
    void operator()(http_t *http) const { httpClose(http); }
};

// Owns a CUPS option array. The count and the pointer belong together: cupsAddOption may
// reallocate the array and returns the new count, so both are updated in the same call.
class Options
{
public:
    ~Options() { cupsFreeOptions(m_count, m_options); }
    void add(const char *name, const QString &value)
    {
        m_count = cupsAddOption(name, value.toUtf8().constData(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t *options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t *m_options = nullptr;
};

// Returns 0 so that a submission can return the failure directly as its "no job" id; the queue
// lookup ignores the value and uses only the stored reason.
int failed(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return 0;
}

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// IPP success codes are the lowest ones, ending with "conflicting attributes". A job accepted with
// an option ignored or substituted therefore still counts as taken.
bool succeeded(ipp_status_t status)
{
    return status <= IPP_STATUS_OK_CONFLICTING;
}

// The scheduler as the operator would name it: its socket, or its host and port.
QString serverName()
{
    const QString server = QString::fromUtf8(cupsServer());
    // A local socket path has no port, so the port is appended only to a host name.
    return server.startsWith(QLatin1Char('/'))
        ? server
        : server + QLatin1Char(':') + QString::number(ippPort());
}

QString unreachable()
{
    return QCoreApplication::translate("CupsPrinter", "The print server %1 cannot be reached.")
        .arg(serverName());
}

using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection to the scheduler on which every exchange gives up after `timeoutMs`.
Connection connectToScheduler(int timeoutMs)
{
    // The timeout is given twice, in different units: milliseconds for connecting, then seconds
    // for later reads and writes, so 30000 becomes 30.0. The result is null when nothing accepts
    // the connection.
    Connection http(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr));
    if (http)
        httpSetTimeout(http.get(), timeoutMs / 1000.0, giveUp, nullptr);
    return http;
}

// The queue's URI and resource on the scheduler.
QByteArray queueUri(const QByteArray &name)
{
    char uri[HTTP_MAX_URI];
    // The coding flag percent-encodes the name, so a queue called "A B" ends in /printers/A%20B.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", name.constData());
    return QByteArray(uri);
}

// The request's body, read from the device in pieces: a photo sheet's PDF is never held.
bool sendBody(http_t *http, QIODevice &pdf, qint64 size)
{
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (qint64 sent = 0; sent < size;) {
        // The final piece is cut to what remains: 150000 bytes go out as 65536, 65536 and 18928.
        // If the device ends early the transfer fails, because the announced length can no longer
        // be met.
        const qint64 read = pdf.read(piece.data(), std::min<qint64>(piece.size(), size - sent));
        if (read <= 0
            || cupsWriteRequestData(http, piece.constData(), size_t(read)) != HTTP_STATUS_CONTINUE)
            return false;
        sent += read;
    }
    return true;
}

} // namespace

int printPdfWithCups(const QByteArray &pdf, const CupsJob &job, int timeoutMs, QString *error)
{
    // QBuffer needs a pointer to a non-const array; this copy shares the caller's data and must
    // outlive the buffer.
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return printPdfWithCups(buffer, pdf.size(), job, timeoutMs, error);
}

int printPdfWithCups(QIODevice &pdf, qint64 size, const CupsJob &job, int timeoutMs, QString *error)
{
    // Drops the instance: "Laser/draft" addresses the queue "Laser". A destination that starts
    // with a slash leaves an empty name and is refused below.
    const QByteArray name = job.destination.section(QLatin1Char('/'), 0, 0).toUtf8();
    if (name.isEmpty())
        return failed(error, QCoreApplication::translate("CupsPrinter", "No printer was chosen."));

    const Connection http = connectToScheduler(timeoutMs);
    if (!http)
        return failed(error, unreachable());

    // Copies and media are added only when they differ from the default, leaving the printer's own
    // settings in force otherwise.
    Options options;
    if (job.copies > 1)
        options.add(CUPS_COPIES, QString::number(job.copies));
    if (!job.media.isEmpty())
        options.add(CUPS_MEDIA, job.media);
    options.add("print-scaling", QStringLiteral("none"));

    // One Print-Job request on this connection: the CUPS library's destination lookups open
    // connections of their own, which wait a minute for each answer.
    const QByteArray uri = queueUri(name);
    const QByteArray resource = "/printers/" + name;
    const QByteArray title = job.title.toUtf8();
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (!title.isEmpty())
        ippAddString(
            request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    // The same options are encoded twice, since each call writes only those belonging to its
    // group. Operation attributes have to precede job attributes in the message.
    cupsEncodeOptions2(request, options.count(), options.options(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, options.count(), options.options(), IPP_TAG_JOB);

    // The length must cover both parts exactly, as the scheduler uses it to tell where the body
    // ends. HTTP_STATUS_CONTINUE means that it is ready for the PDF bytes.
    const http_status_t status = cupsSendRequest(http.get(), request, resource.constData(),
        ippLength(request) + size_t(size)); // the request's body: IPP, then the PDF
    const bool sent = status == HTTP_STATUS_CONTINUE && sendBody(http.get(), pdf, size);
    // cupsSendRequest leaves the request with its caller, so it is freed here whether or not
    // sending worked.
    ippDelete(request);
    ipp_t *response = sent ? cupsGetResponse(http.get(), resource.constData()) : nullptr;
    ipp_attribute_t *id
        = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    // A job counts only if the response carries a job-id and its status is a success. The number
    // is read before the response that holds it is freed.
    const int jobId = id && succeeded(cupsLastError()) ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    if (jobId == 0)
        return failed(error,
            QCoreApplication::translate("CupsPrinter", "The printer %1 did not take the job: %2.")
                .arg(job.destination, lastError()));
    return jobId;
}

CupsQueue findCupsQueue(const QString &destination, int timeoutMs, QString *error)
{
    // Started before connecting, so that a slow connection shortens the time left for the
    // question.
    const QDeadlineTimer deadline(timeoutMs);
    const Connection http = connectToScheduler(timeoutMs);
    if (!http) {
        failed(error, unreachable());
        return CupsQueue::Unreachable;
    }
    // Each step waits only for the time left: the CUPS library adds a wait of its own for the
    // request's first answer.
    const auto timeLeft = [&] {
        // With a limit of 30000 ms and 12000 ms already used, the next wait gets 18.0 s. The floor
        // of 1 ms keeps an expired deadline from producing a zero timeout.
        httpSetTimeout(
            http.get(), std::max<qint64>(1, deadline.remainingTime()) / 1000.0, giveUp, nullptr);
    };

    const QByteArray name = destination.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray resource = "/printers/" + name;
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
        queueUri(name).constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // One short attribute is enough, because the lookup judges the status and never reads the
    // attributes returned.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
        "printer-name");
    timeLeft();
    const bool sent = cupsSendRequest(http.get(), request, resource.constData(), ippLength(request))
        == HTTP_STATUS_CONTINUE;
    ippDelete(request);
    timeLeft();
    ipp_t *response = sent ? cupsGetResponse(http.get(), resource.constData()) : nullptr;
    // Remembered separately because the response is freed before the outcome is chosen.
    const bool answered = response != nullptr;
    const ipp_status_t status = answered ? ippGetStatusCode(response) : IPP_STATUS_ERROR_INTERNAL;
    ippDelete(response);
    // Any reply other than "not found" gives Found, even another error status: the scheduler has
    // answered and has not denied the queue.
    if (answered)
        return status == IPP_STATUS_ERROR_NOT_FOUND ? CupsQueue::Missing : CupsQueue::Found;
    // A connection dropped at once is no server either.
    if (!deadline.hasExpired()) {
        failed(error, unreachable());
        return CupsQueue::Unreachable;
    }
    // No answer and no time left means the scheduler accepted the connection but stayed quiet.
    failed(error, silentPrintServer(timeoutMs));
    return CupsQueue::Silent;
}

// Dividing by 1000.0 keeps fractions: 1500 is shown as 1.5 and 30000 as 30.
QString silentPrintServer(int timeoutMs)
{
    return QCoreApplication::translate(
        "CupsPrinter", "The print server %1 did not answer within %2 s.")
        .arg(serverName(), QString::number(timeoutMs / 1000.0));
}
