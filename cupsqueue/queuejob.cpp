/*
 * Prints raw documents to a CUPS queue over IPP, then asks after the job or cancels it. The
 * constructor only works out where the queue is, without touching the network; each operation
 * calls connect() first, which opens the connection on first use and keeps it for the object's
 * life. Requests must be built after connect(), because for a dnssd queue it replaces m_printerUri
 * and m_resource with the resolved address. The job id that submit() returns is the key for
 * status() and cancel().
 */
#include "cupsqueue/queuejob.h"

#include "cupsqueue/cupsconnection.h"

#include <QCoreApplication>

namespace cupsqueue {
namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CupsQueue)
};

const char kRawFormat[] = "application/vnd.cups-raw";

// IPP_TAG_ZERO matches a value of whatever type, so text and name attributes are both found. A
// missing attribute, or one that holds no string, gives an empty string.
QString text(ipp_t *response, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const char *value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

int integer(ipp_t *response, const char *name, int otherwise)
{
    ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    return attribute ? ippGetInteger(attribute, 0) : otherwise;
}

// Held jobs count as Waiting here, and status() tells them apart with its own flag. The 0 that
// status() passes for a missing job-state ends in Unknown.
JobStatus::State stateOf(int jobState)
{
    switch (jobState) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
        return JobStatus::State::Waiting;
    case IPP_JSTATE_PROCESSING:
        return JobStatus::State::Sending;
    case IPP_JSTATE_COMPLETED:
        return JobStatus::State::Completed;
    case IPP_JSTATE_CANCELED:
        return JobStatus::State::Cancelled;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_ABORTED:
        return JobStatus::State::Failed;
    default:
        return JobStatus::State::Unknown;
    }
}

} // namespace

QueueJob::QueueJob(const QString &queue)
    : m_queue(queue)
{
    const QByteArray uri = queue.toUtf8();
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    // Warnings are positive and errors negative in this status, so a URI that merely lacks a
    // resource passes. What fails to parse falls through and is treated as a plain queue name.
    if (queue.contains(QLatin1String("://"))
        && httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user,
               sizeof user, host, sizeof host, &port, resource, sizeof resource)
            >= HTTP_URI_STATUS_OK) {
        m_host = host;
        m_port = port;
        // The local scheduler is the one of the client configuration, which may listen on
        // its socket alone.
        if (m_host == "localhost" || m_host == "127.0.0.1" || m_host == "::1") {
            m_host = cupsServer();
            m_port = ippPort();
        }
        m_encrypt = qstrcmp(scheme, "ipps") == 0 || qstrcmp(scheme, "https") == 0;
        // Requests keep naming the queue by the URI as given, even when the connection goes to the
        // configured server instead.
        m_printerUri = uri;
        m_resource = resource;
        // The last path part: /printers/Vinyl gives Vinyl. A trailing slash leaves it empty, and
        // the whole URI serves as the name.
        m_name = QString::fromUtf8(resource).section(QLatin1Char('/'), -1);
        if (m_name.isEmpty())
            m_name = queue;
        return;
    }
    m_name = queue;
    m_host = cupsServer();
    m_port = ippPort();
    m_printerUri = localQueueUri(queue);
    m_resource = "/printers/" + queue.toUtf8();
}

QueueJob::~QueueJob() = default;

Connection QueueJob::connectToService()
{
    // A queue the library found on the network is named by its service: the library looks
    // up where it is and connects there.
    cups_dest_t *dest = cupsGetDestWithURI(nullptr, m_printerUri.constData());
    if (!dest)
        return Connection();
    char resource[1024] = "";
    // The DEVICE flag connects to the service itself rather than to the local scheduler; resource
    // receives the path to post to there.
    Connection http(cupsConnectDest(dest, CUPS_DEST_FLAGS_DEVICE, kExchangeTimeoutMs, nullptr,
        resource, sizeof resource, nullptr, nullptr));
    cupsFreeDests(1, dest);
    if (!http)
        return http;
    httpSetTimeout(http.get(), kExchangeTimeoutMs / 1000.0, nullptr, nullptr);
    char host[256];
    httpGetHostname(http.get(), host, sizeof host);
    char uri[HTTP_MAX_URI];
    // Later requests need an ipp URI in place of the dnssd one, built from the host and port
    // actually reached.
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host,
        httpAddrPort(httpGetAddress(http.get())), resource);
    m_printerUri = uri;
    m_resource = resource;
    return http;
}

// error may be null, as status() and cancel() pass it.
bool QueueJob::connect(QString *error)
{
    if (m_http)
        return true;
    if (m_printerUri.startsWith("dnssd://"))
        m_http = connectToService();
    else
        m_http = connectTo(m_host, m_port, m_encrypt);
    if (!m_http && error) {
        const QString server = m_host.startsWith('/')
            ? QString::fromUtf8(m_host)
            : QStringLiteral("%1:%2").arg(QString::fromUtf8(m_host)).arg(m_port);
        *error = Text::tr("the print server %1 cannot be reached").arg(server);
    }
    return bool(m_http);
}

// Requests just one attribute, as the answer's status alone decides. error must not be null here.
QueueJob::Reach QueueJob::find(QString *error)
{
    if (!connect(error))
        return Reach::Unreachable;
    Ipp request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, m_printerUri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
        "printer-name");
    Ipp response = exchange(m_http.get(), std::move(request), m_resource);
    if (succeeded(response.get()))
        return Reach::Found;
    // Only a not-found answer proves the queue missing; a lost answer or another refusal is
    // reported as Unreachable.
    if (response && ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND) {
        *error = Text::tr("there is no queue %1").arg(m_queue);
        return Reach::Missing;
    }
    *error = Text::tr("the queue %1 cannot be asked: %2").arg(m_queue, lastError());
    return Reach::Unreachable;
}

int QueueJob::submit(const QByteArray &document, const QString &title, QString *error)
{
    if (!connect(error))
        return 0;
    Ipp request = newRequest(IPP_OP_PRINT_JOB, m_printerUri);
    const QByteArray name = title.toUtf8();
    if (!name.isEmpty())
        ippAddString(
            request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, name.constData());
    ippAddString(
        request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, name.constData());
    ippAddString(
        request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, kRawFormat);
    http_t *http = m_http.get();
    // The declared length covers the IPP message and the document, since both travel in one HTTP
    // body. cupsSendRequest does not free the request, so its owner here still does.
    const http_status_t status = cupsSendRequest(http, request.get(), m_resource.constData(),
        ippLength(request.get()) + size_t(document.size()));
    const bool sent = status == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http, document.constData(), size_t(document.size()))
            == HTTP_STATUS_CONTINUE;
    // Without a full send there is no answer to read, and the null response leaves id at 0. Job
    // ids start at 1, so 0 can mean failure, also for an answer lacking job-id.
    Ipp response(sent ? cupsGetResponse(http, m_resource.constData()) : nullptr);
    const int id = succeeded(response.get()) ? integer(response.get(), "job-id", 0) : 0;
    if (id == 0)
        *error = Text::tr("the queue %1 did not take the job: %2").arg(m_name, lastError());
    return id;
}

JobStatus QueueJob::status(int jobId)
{
    JobStatus status;
    if (!connect(nullptr))
        return status;
    Ipp request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, m_printerUri);
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    static const char *const wanted[] = { "job-state", "job-media-progress",
        "job-printer-state-message", "job-state-message", "job-media-sheets-completed" };
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(sizeof wanted / sizeof *wanted), nullptr, wanted);
    Ipp response = exchange(m_http.get(), std::move(request), m_resource);
    if (!succeeded(response.get())) {
        status.message = lastError();
        return status;
    }
    const int jobState = integer(response.get(), "job-state", 0);
    status.state = stateOf(jobState);
    status.held = jobState == IPP_JSTATE_HELD;
    status.progress = integer(response.get(), "job-media-progress", -1);
    status.reachedCutter = integer(response.get(), "job-media-sheets-completed", 0) > 0;
    status.message = text(response.get(), "job-printer-state-message");
    if (status.message.isEmpty())
        status.message = text(response.get(), "job-state-message");
    return status;
}

// False covers both an unreachable scheduler and a refusal, such as for a job already finished.
bool QueueJob::cancel(int jobId)
{
    if (!connect(nullptr))
        return false;
    Ipp request = newRequest(IPP_OP_CANCEL_JOB, m_printerUri);
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    Ipp response = exchange(m_http.get(), std::move(request), m_resource);
    return succeeded(response.get());
}

} // namespace cupsqueue
