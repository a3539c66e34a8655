// Print preparation: every layer of the page printable except the production layers
// (guide, crease, cut), then the print dialog or a PDF with fixed settings.
#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"

#include <QList>
#include <QPair>

namespace {

using PdfSetting = QPair<QString, QVariant>;

// The PDF settings in the order they are assigned. Names are the drawing program's own.
QList<PdfSetting> pdfSettings()
{
    return {
        { QStringLiteral("PublishRange"), 0 },
        { QStringLiteral("PageRange"), QString() },
        { QStringLiteral("Author"), QStringLiteral("Administrator") },
        { QStringLiteral("Subject"), QString() },
        { QStringLiteral("Keywords"), QString() },
        { QStringLiteral("BitmapCompression"), 2 },
        { QStringLiteral("JPEGQualityFactor"), 10 },
        { QStringLiteral("TextAsCurves"), false },
        { QStringLiteral("EmbedFonts"), true },
        { QStringLiteral("EmbedBaseFonts"), true },
        { QStringLiteral("TrueTypeToType1"), true },
        { QStringLiteral("SubsetFonts"), true },
        { QStringLiteral("SubsetPct"), 80 },
        { QStringLiteral("CompressText"), true },
        { QStringLiteral("Encoding"), 1 },
        { QStringLiteral("DownsampleColor"), true },
        { QStringLiteral("DownsampleGray"), true },
        { QStringLiteral("DownsampleMono"), true },
        { QStringLiteral("ColorResolution"), 200 },
        { QStringLiteral("MonoResolution"), 600 },
        { QStringLiteral("GrayResolution"), 200 },
        { QStringLiteral("Hyperlinks"), true },
        { QStringLiteral("Bookmarks"), true },
        { QStringLiteral("Thumbnails"), false },
        { QStringLiteral("Startup"), 0 },
        { QStringLiteral("ComplexFillsAsBitmaps"), false },
        { QStringLiteral("Overprints"), true },
        { QStringLiteral("Halftones"), false },
        { QStringLiteral("MaintainOPILinks"), false },
        { QStringLiteral("FountainSteps"), 256 },
        { QStringLiteral("EPSAs"), 0 },
        { QStringLiteral("pdfVersion"), 6 },
        { QStringLiteral("IncludeBleed"), false },
        { QStringLiteral("Bleed"), 31750 },
        { QStringLiteral("Linearize"), false },
        { QStringLiteral("CropMarks"), false },
        { QStringLiteral("RegistrationMarks"), false },
        { QStringLiteral("DensitometerScales"), false },
        { QStringLiteral("FileInformation"), false },
        { QStringLiteral("ColorMode"), 3 },
        { QStringLiteral("UseColorProfile"), true },
        { QStringLiteral("ColorProfile"), 1 },
        { QStringLiteral("EmbedFilename"), QString() },
        { QStringLiteral("EmbedFile"), false },
        { QStringLiteral("JP2QualityFactor"), 10 },
        { QStringLiteral("TextExportMode"), 0 },
        { QStringLiteral("PrintPermissions"), 0 },
        { QStringLiteral("EditPermissions"), 0 },
        { QStringLiteral("ContentCopyingAllowed"), false },
        { QStringLiteral("OpenPassword"), QString() },
        { QStringLiteral("PermissionPassword"), QString() },
        { QStringLiteral("EncryptType"), 0 },
        { QStringLiteral("OutputSpotColorsAs"), 0 },
        { QStringLiteral("OverprintBlackLimit"), 95 },
    };
}

// Every layer printable, then the production layers found on the page not printable.
// All searches run before any layer is changed. False when a layer cannot be reached.
bool prepareLayersForPrint(OperationFrame &frame, const QStringList &productionLayers)
{
    if (!frame.page() || !frame.queryLayers())
        return false;
    QVector<bool> found;
    for (const QString &name : productionLayers) {
        const OperationFrame::Search search = frame.findLayer(name);
        if (search == OperationFrame::Search::Failed)
            return false;
        found << (search == OperationFrame::Search::Found);
    }
    for (int index = 1; index <= frame.layerCount(); ++index) {
        const AutomationHandle layer = frame.layerAt(index);
        if (!layer)
            return false;
        layer->dynamicCall(QStringLiteral("SetPrintable(bool)"), { true });
    }
    for (int i = 0; i < productionLayers.size(); ++i) {
        if (!found.at(i))
            continue;
        const AutomationHandle layer = frame.layerNamed(productionLayers.at(i));
        if (layer)
            layer->dynamicCall(QStringLiteral("SetPrintable(bool)"), { false });
    }
    return true;
}

} // namespace

void CdrControl::preparePrint()
{
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Ignore);
    if (!prepareLayersForPrint(frame, { m_guideLayerName, m_creaseLayerName, m_cutLayerName }))
        return;
    const AutomationHandle settings
        = frame.document()->querySubObject(QStringLiteral("PrintSettings()"));
    if (settings && settings->dynamicCall(QStringLiteral("ShowDialog()")).toBool())
        settings->dynamicCall(QStringLiteral("PrintOut()"));
}

void CdrControl::publishPdf(const QString &path)
{
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Ignore);
    if (!prepareLayersForPrint(frame, { m_guideLayerName, m_creaseLayerName, m_cutLayerName }))
        return;
    // An empty path means the operator cancelled the file dialog: nothing is published.
    if (path.isEmpty())
        return;
    const AutomationHandle settings
        = frame.document()->querySubObject(QStringLiteral("PDFSettings()"));
    if (!settings)
        return;
    for (const PdfSetting &setting : pdfSettings())
        settings->setProperty(setting.first, setting.second);
    frame.document()->dynamicCall(QStringLiteral("PublishToPDF(QString)"), { path });
}
