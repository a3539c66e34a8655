/*
 * Lists, adds and removes the CUPS queues that lead to a cutter, and tells whether the scheduler
 * shares its printers. Listing enumerates destinations through a callback, turns them into
 * CutterQueue values and keeps those isCutterQueue() accepts. Adding and removing each open a
 * connection, send one IPP request to /admin/ and judge the answer with succeeded(). When one of
 * these three fails, it returns false with the reason in `error`, which must not be null.
 */
#include "cupsqueue/queueadmin.h"

#include "cupsqueue/cupsconnection.h"
#include "cupsqueue/cupscutter.h"

#include <QCoreApplication>

#include <cups/adminutil.h>

#include <algorithm>

namespace cupsqueue {
namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CupsQueue)
};

QString unreachable()
{
    return Text::tr("the print server %1 cannot be reached").arg(serverName());
}

QString option(const cups_dest_t &dest, const char *name)
{
    // An option the destination lacks comes back as null and becomes an empty string, which the
    // tests in queueOf() rely on.
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

CutterQueue queueOf(const cups_dest_t &dest)
{
    CutterQueue queue;
    queue.name = QString::fromUtf8(dest.name);
    queue.deviceUri = option(dest, "device-uri");
    queue.info = option(dest, "printer-info");
    queue.shared = option(dest, "printer-is-shared") == QLatin1String("true");
    // A missing value counts as accepting, while a missing printer-is-shared counts as not shared.
    queue.accepting = option(dest, "printer-is-accepting-jobs") != QLatin1String("false");
    // 5 is the IPP printer state "stopped"; 3 is idle and 4 is processing.
    queue.stopped = option(dest, "printer-state") == QLatin1String("5");
    queue.stateMessage = option(dest, "printer-state-message");
    const QString supported = option(dest, "printer-uri-supported");
    // A destination the library found on the network names its URI only.
    queue.local = !supported.isEmpty() || queue.deviceUri.startsWith(cupscutter::scheme());
    // A destination with printer-uri-supported is addressed through the local scheduler by its
    // name; otherwise the device URI stands in as its address.
    queue.uri = supported.isEmpty() ? queue.deviceUri : QString(localQueueUri(queue.name));
    return queue;
}

struct Found
{
    QVector<CutterQueue> *queues;
};

int onDest(void *data, unsigned flags, cups_dest_t *dest)
{
    auto *found = static_cast<Found *>(data);
    // Instances are saved option sets of a queue that is listed anyway, so they would show it
    // twice. Returning 1 keeps the enumeration going; 0 would end it at this destination.
    if ((flags & CUPS_DEST_FLAGS_REMOVED) || dest->instance)
        return 1;
    const CutterQueue queue = queueOf(*dest);
    if (cupscutter::isCutterQueue(queue.deviceUri, queue.info))
        found->queues->append(queue);
    return 1;
}

bool refuse(QString *error, const QString &reason)
{
    *error = reason;
    return false;
}

// The reason a request failed: a missing right is said with what gives it.
QString requestFailure()
{
    // CUPS keeps the status of the latest request only, so this must run before another request is
    // sent.
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHORIZED
        || status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return Text::tr("the print server refuses: %1 (run it as root or as a member of the "
                        "group lpadmin)")
            .arg(lastError());
    return lastError();
}

} // namespace

bool listCutterQueues(QVector<CutterQueue> *queues, QString *error)
{
    queues->clear();
    {
        // Opened only to report an unreachable scheduler as such, rather than as an empty list; it
        // closes at the end of this block.
        const Connection probe = connectToScheduler();
        if (!probe)
            return refuse(error, unreachable());
    }
    // A failed enumeration is reported only when it found no cutter queue and the status is an
    // error other than "not found". With "not found" the result is an empty list and success.
    Found found{ queues };
    // The network is asked for a second at most: shared queues that answer later are found
    // at the next look.
    if (!cupsEnumDests(CUPS_DEST_FLAGS_NONE, 1000, nullptr, 0, 0, onDest, &found)
        && cupsLastError() > IPP_STATUS_OK_CONFLICTING && queues->isEmpty()
        && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return refuse(error, lastError());
    std::sort(queues->begin(), queues->end(),
        [](const CutterQueue &a, const CutterQueue &b) { return a.name < b.name; });
    return true;
}

QString invalidQueueName(const QString &name)
{
    return Text::tr("\"%1\" cannot name a queue: use up to 127 characters without blanks, "
                    "'/', '\\', '?', quotes or '#'")
        .arg(name);
}

bool addCutterQueue(const NewQueue &queue, QString *error)
{
    if (!cupscutter::isValidQueueName(queue.name))
        return refuse(error, invalidQueueName(queue.name));
    const Connection http = connectToScheduler();
    if (!http)
        return refuse(error, unreachable());
    const QByteArray uri = localQueueUri(queue.name);
    // This operation also modifies: if a queue of this name exists, its settings are overwritten
    // instead of the request being refused.
    Ipp request = newRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, uri);
    // Borrowed for adding attributes; it must not be used once the request has been moved into
    // exchange().
    ipp_t *ipp = request.get();
    ippAddString(ipp, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr,
        cupscutter::deviceUri(queue.cutterId).toUtf8().constData());
    ippAddString(ipp, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr,
        cupscutter::queueInfo(queue.cutterId).toUtf8().constData());
    // No driver: the job text reaches the backend as it was sent.
    ippAddString(ipp, IPP_TAG_PRINTER, IPP_TAG_NAME, "ppd-name", nullptr, "raw");
    ippAddBoolean(ipp, IPP_TAG_PRINTER, "printer-is-shared", queue.share ? 1 : 0);
    // A new CUPS queue starts stopped and rejecting jobs unless told otherwise, so accepting and
    // idle are both set here.
    ippAddBoolean(ipp, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(ipp, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    // A job that fails (a stalled or unplugged cutter) ends with its reason; the queue is
    // not stopped for the jobs behind it.
    ippAddString(ipp, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-error-policy", nullptr, "abort-job");
    Ipp response = exchange(http.get(), std::move(request), "/admin/");
    if (!succeeded(response.get()))
        return refuse(
            error, Text::tr("cannot add the queue %1: %2").arg(queue.name, requestFailure()));
    return true;
}

bool removeCutterQueue(const QString &name, QString *error)
{
    QVector<CutterQueue> queues;
    if (!listCutterQueues(&queues, error))
        return false;
    // Only a local cutter queue matches, so the name of an ordinary printer, or of a queue found
    // on another machine, is answered with an error and nothing is deleted.
    const auto found = std::find_if(queues.cbegin(), queues.cend(),
        [&](const CutterQueue &queue) { return queue.name == name && queue.local; });
    if (found == queues.cend())
        return refuse(error, Text::tr("there is no cutter queue %1").arg(name));
    const Connection http = connectToScheduler();
    if (!http)
        return refuse(error, unreachable());
    Ipp response = exchange(
        http.get(), newRequest(IPP_OP_CUPS_DELETE_PRINTER, localQueueUri(name)), "/admin/");
    if (!succeeded(response.get()))
        return refuse(
            error, Text::tr("cannot remove the queue %1: %2").arg(name, requestFailure()));
    return true;
}

bool schedulerSharesQueues()
{
    int count = 0;
    cups_option_t *settings = nullptr;
    // Settings that cannot be read count as not shared.
    if (!cupsAdminGetServerSettings(CUPS_HTTP_DEFAULT, &count, &settings))
        return false;
    const char *share = cupsGetOption(CUPS_SERVER_SHARE_PRINTERS, count, settings);
    // The setting is text, "1" when printers are shared. The result is taken before the options
    // are freed, since `share` points into them.
    const bool shares = share && share[0] == '1';
    cupsFreeOptions(count, settings);
    return shares;
}

} // namespace cupsqueue
