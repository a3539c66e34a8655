#include "host/output/pdfpublisher.h"

#include "corel/automationmembers.h"
#include "fileio/savefile.h"
#include "host/model/hostpage.h"
#include "host/model/propertytable.h"
#include "host/output/pagerenderer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

const int resolutionDpi = 1200;

bool asksForProtection(const PropertyTable &settings)
{
    return !settings.value(Member::PdfSettings::OpenPassword).toString().isEmpty()
        || !settings.value(Member::PdfSettings::PermissionPassword).toString().isEmpty()
        || settings.value(Member::PdfSettings::EncryptType).toInt() != 0;
}

QByteArray escaped(const QVariant &value)
{
    return value.toString().toHtmlEscaped().toUtf8();
}

// XMP packet with the document's title, author, subject and keywords.
QByteArray xmpMetadata(const QString &title, const PropertyTable &settings)
{
    return QByteArrayLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                             "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                             "<rdf:Description rdf:about=''"
                             " xmlns:dc='http://purl.org/dc/elements/1.1/'"
                             " xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
                             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>")
        + QString(title).toHtmlEscaped().toUtf8()
        + QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title>\n<dc:creator><rdf:Seq><rdf:li>")
        + escaped(settings.value(Member::PdfSettings::Author))
        + QByteArrayLiteral("</rdf:li></rdf:Seq></dc:creator>\n"
                            "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>")
        + escaped(settings.value(Member::PdfSettings::Subject))
        + QByteArrayLiteral("</rdf:li></rdf:Alt></dc:description>\n<pdf:Keywords>")
        + escaped(settings.value(Member::PdfSettings::Keywords))
        + QByteArrayLiteral("</pdf:Keywords>\n</rdf:Description>\n</rdf:RDF>\n"
                            "</x:xmpmeta>\n<?xpacket end='w'?>");
}

} // namespace

bool publishPagePdf(const HostPage &page, const PropertyTable &settings, const QString &path)
{
    if (path.isEmpty() || asksForProtection(settings)
        || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return saveFile(path, [&](QIODevice &file) {
        QPdfWriter writer(&file);
        const QString title = QFileInfo(path).completeBaseName();
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("cutcompanion"));
        writer.setDocumentXmpMetadata(xmpMetadata(title, settings));
        writer.setResolution(resolutionDpi);
        writer.setPageSize(
            QPageSize(page.size(), QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paintPrintableLayers(painter, page, writer.resolution());
        return painter.end();
    }).isEmpty();
}
