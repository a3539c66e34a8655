/*
 * Opens connections with a time limit, builds IPP requests and sends them, with each object held
 * by a pointer that frees it. A caller connects, fills a request from newRequest(), hands it to
 * exchange() and tests the answer with succeeded() before using it.
 */
#include "cupsqueue/cupsconnection.h"

namespace cupsqueue {
namespace {

// CUPS asks this when the time limit passes; 0 ends the exchange instead of waiting on.
int giveUp(http_t *, void *)
{
    return 0;
}

} // namespace

Connection connectTo(const QByteArray &host, int port, bool encrypt)
{
    Connection http(httpConnect2(host.constData(), port, nullptr, AF_UNSPEC,
        encrypt ? HTTP_ENCRYPTION_ALWAYS : cupsEncryption(), 1, kExchangeTimeoutMs, nullptr));
    if (http)
        httpSetTimeout(http.get(), kExchangeTimeoutMs / 1000.0, giveUp, nullptr);
    return http;
}

Connection connectToScheduler()
{
    return connectTo(QByteArray(cupsServer()), ippPort(), false);
}

QString serverName()
{
    const QString server = QString::fromUtf8(cupsServer());
    // A server given as a socket path has no port to add.
    return server.startsWith(QLatin1Char('/'))
        ? server
        : server + QLatin1Char(':') + QString::number(ippPort());
}

QByteArray localQueueUri(const QString &name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", name.toUtf8().constData());
    return QByteArray(uri);
}

Ipp newRequest(ipp_op_t operation, const QByteArray &printerUri)
{
    Ipp request(ippNewRequest(operation));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
        printerUri.constData());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
        cupsUser());
    return request;
}

// The request is released from its pointer because cupsDoRequest() deletes it itself.
Ipp exchange(http_t *http, Ipp request, const QByteArray &resource)
{
    // cupsDoRequest answers the scheduler's request for authentication, as lpadmin does.
    return Ipp(cupsDoRequest(http, request.release(), resource.constData()));
}

bool succeeded(ipp_t *response)
{
    // IPP success codes end at this value, so a missing answer and an error code both fail.
    return response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
}

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace cupsqueue
