#pragma once

// A connection to a CUPS scheduler on which every exchange gives up after a bound, and the
// IPP requests the queue commands send on it.
#include <QByteArray>
#include <QString>

#include <cups/cups.h>

#include <memory>

namespace cupsqueue {

// How long one exchange with a scheduler may take before it counts as not answering.
constexpr int kExchangeTimeoutMs = 30000;

struct HttpClose
{
    void operator()(http_t *http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct IppDelete
{
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// The scheduler of the client configuration (CUPS_SERVER, client.conf or the local one).
Connection connectToScheduler();
// The scheduler at this host and port, encrypted when `encrypt`.
Connection connectTo(const QByteArray &host, int port, bool encrypt);

// The scheduler as the operator would name it: its socket, or its host and port.
QString serverName();
// "ipp://localhost/printers/NAME": a queue of the local scheduler.
QByteArray localQueueUri(const QString &name);

// A request with printer-uri and requesting-user-name already in it.
Ipp newRequest(ipp_op_t operation, const QByteArray &printerUri);
// Sends it and returns the answer; nothing when no answer came (the reason is then in
// cupsLastErrorString()). An answer may still be an IPP error: see succeeded().
Ipp exchange(http_t *http, Ipp request, const QByteArray &resource);
bool succeeded(ipp_t *response);
// The scheduler's reason for the last failure, in one line.
QString lastError();

} // namespace cupsqueue
