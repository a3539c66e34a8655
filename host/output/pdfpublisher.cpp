/*
 * Checks a publication request, gathers the metadata and leaves the rendering and writing to
 * savePrintedPdf. Both refusals come before that call, and the layers are switched only after it
 * has succeeded.
 */
#include "host/output/pdfpublisher.h"

#include "corel/automationmembers.h"
#include "host/model/hostdocument.h"
#include "host/model/propertytable.h"
#include "host/output/svgpagerenderer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// One of the three settings is enough: a password counts even where the encryption type is 0.
bool asksForProtection(const PropertyTable &settings)
{
    return !settings.value(Member::PdfSettings::OpenPassword).toString().isEmpty()
        || !settings.value(Member::PdfSettings::PermissionPassword).toString().isEmpty()
        || settings.value(Member::PdfSettings::EncryptType).toInt() != 0;
}

// The result is false in each case, so a caller can return it directly; `error` may be null.
bool refused(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool publishPagePdf(
    HostDocument &document, const PropertyTable &settings, const QString &path, QString *error)
{
    if (path.isEmpty())
        return refused(
            error, QCoreApplication::translate("PdfPublisher", "No file name was given."));
    if (asksForProtection(settings))
        return refused(error,
            QCoreApplication::translate(
                "PdfPublisher", "A PDF with a password or encryption cannot be written here."));
    PdfMetadata metadata;
    // Only the last suffix goes: "plate.v2.pdf" gives the title "plate.v2".
    metadata.title = QFileInfo(path).completeBaseName();
    metadata.author = settings.value(Member::PdfSettings::Author).toString();
    metadata.subject = settings.value(Member::PdfSettings::Subject).toString();
    metadata.keywords = settings.value(Member::PdfSettings::Keywords).toString();
    if (!savePrintedPdf(document, metadata, path, error))
        return false;
    // Comes after the save, so that a failed one returns without this change to the layers.
    showOnlyPrintedLayers(*document.activePage());
    return true;
}
