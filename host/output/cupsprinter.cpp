#include "host/output/cupsprinter.h"

#include <QCoreApplication>

#include <cups/cups.h>

#include <memory>

namespace {

int giveUp(http_t *, void *)
{
    return 0;
}

struct HttpClose
{
    void operator()(http_t *http) const { httpClose(http); }
};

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

bool succeeded(ipp_status_t status)
{
    return status <= IPP_STATUS_OK_CONFLICTING;
}

} // namespace

int printPdfWithCups(const QByteArray &pdf, const CupsJob &job, int timeoutMs, QString *error)
{
    const QByteArray name = job.destination.section(QLatin1Char('/'), 0, 0).toUtf8();
    if (name.isEmpty())
        return failed(error, QCoreApplication::translate("CupsPrinter", "No printer was chosen."));

    const std::unique_ptr<http_t, HttpClose> http(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr));
    if (!http)
        return failed(error,
            QCoreApplication::translate("CupsPrinter", "The print server %1 cannot be reached.")
                .arg(QString::fromUtf8(cupsServer())));
    httpSetTimeout(http.get(), timeoutMs / 1000.0, giveUp, nullptr);

    Options options;
    if (job.copies > 1)
        options.add(CUPS_COPIES, QString::number(job.copies));
    if (!job.media.isEmpty())
        options.add(CUPS_MEDIA, job.media);
    options.add("print-scaling", QStringLiteral("none"));

    // One Print-Job request on this connection: the CUPS library's destination lookups open
    // connections of their own, which wait a minute for each answer.
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", name.constData());
    const QByteArray resource = "/printers/" + name;
    const QByteArray title = job.title.toUtf8();
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (!title.isEmpty())
        ippAddString(
            request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    cupsEncodeOptions2(request, options.count(), options.options(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, options.count(), options.options(), IPP_TAG_JOB);

    const http_status_t status = cupsSendRequest(http.get(), request, resource.constData(),
        ippLength(request) + size_t(pdf.size())); // the request's body: IPP, then the PDF
    const bool sent = status == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size()))
            == HTTP_STATUS_CONTINUE;
    ippDelete(request);
    ipp_t *response = sent ? cupsGetResponse(http.get(), resource.constData()) : nullptr;
    ipp_attribute_t *id
        = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    const int jobId = id && succeeded(cupsLastError()) ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    if (jobId == 0)
        return failed(error,
            QCoreApplication::translate("CupsPrinter", "The printer %1 did not take the job: %2.")
                .arg(job.destination, lastError()));
    return jobId;
}
