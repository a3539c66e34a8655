// Print preparation: every layer of the page printable except the production layers
// (guide, crease, cut), then the print dialog or a PDF with fixed settings.
#include "corel/automationmembers.h"
#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QPair>

namespace {

using PdfSetting = QPair<QString, QVariant>;

// The PDF settings in the order they are assigned. Names are the drawing program's own.
QList<PdfSetting> pdfSettings()
{
    return {
        { Member::PdfSettings::PublishRange, 0 },
        { Member::PdfSettings::PageRange, QString() },
        { Member::PdfSettings::Author, QStringLiteral("Administrator") },
        { Member::PdfSettings::Subject, QString() },
        { Member::PdfSettings::Keywords, QString() },
        { Member::PdfSettings::BitmapCompression, 2 },
        { Member::PdfSettings::JPEGQualityFactor, 10 },
        { Member::PdfSettings::TextAsCurves, false },
        { Member::PdfSettings::EmbedFonts, true },
        { Member::PdfSettings::EmbedBaseFonts, true },
        { Member::PdfSettings::TrueTypeToType1, true },
        { Member::PdfSettings::SubsetFonts, true },
        { Member::PdfSettings::SubsetPct, 80 },
        { Member::PdfSettings::CompressText, true },
        { Member::PdfSettings::Encoding, 1 },
        { Member::PdfSettings::DownsampleColor, true },
        { Member::PdfSettings::DownsampleGray, true },
        { Member::PdfSettings::DownsampleMono, true },
        { Member::PdfSettings::ColorResolution, 200 },
        { Member::PdfSettings::MonoResolution, 600 },
        { Member::PdfSettings::GrayResolution, 200 },
        { Member::PdfSettings::Hyperlinks, true },
        { Member::PdfSettings::Bookmarks, true },
        { Member::PdfSettings::Thumbnails, false },
        { Member::PdfSettings::Startup, 0 },
        { Member::PdfSettings::ComplexFillsAsBitmaps, false },
        { Member::PdfSettings::Overprints, true },
        { Member::PdfSettings::Halftones, false },
        { Member::PdfSettings::MaintainOPILinks, false },
        { Member::PdfSettings::FountainSteps, 256 },
        { Member::PdfSettings::EPSAs, 0 },
        { Member::PdfSettings::pdfVersion, 6 },
        { Member::PdfSettings::IncludeBleed, false },
        { Member::PdfSettings::Bleed, 31750 },
        { Member::PdfSettings::Linearize, false },
        { Member::PdfSettings::CropMarks, false },
        { Member::PdfSettings::RegistrationMarks, false },
        { Member::PdfSettings::DensitometerScales, false },
        { Member::PdfSettings::FileInformation, false },
        { Member::PdfSettings::ColorMode, 3 },
        { Member::PdfSettings::UseColorProfile, true },
        { Member::PdfSettings::ColorProfile, 1 },
        { Member::PdfSettings::EmbedFilename, QString() },
        { Member::PdfSettings::EmbedFile, false },
        { Member::PdfSettings::JP2QualityFactor, 10 },
        { Member::PdfSettings::TextExportMode, 0 },
        { Member::PdfSettings::PrintPermissions, 0 },
        { Member::PdfSettings::EditPermissions, 0 },
        { Member::PdfSettings::ContentCopyingAllowed, false },
        { Member::PdfSettings::OpenPassword, QString() },
        { Member::PdfSettings::PermissionPassword, QString() },
        { Member::PdfSettings::EncryptType, 0 },
        { Member::PdfSettings::OutputSpotColorsAs, 0 },
        { Member::PdfSettings::OverprintBlackLimit, 95 },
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
        layer->dynamicCall(Member::SetPrintable, { true });
    }
    for (int i = 0; i < productionLayers.size(); ++i) {
        if (!found.at(i))
            continue;
        const AutomationHandle layer = frame.layerNamed(productionLayers.at(i));
        if (layer)
            layer->dynamicCall(Member::SetPrintable, { false });
    }
    return true;
}

} // namespace

CdrControl::PrintOutcome CdrControl::preparePrint()
{
    using Status = PrintOutcome::Status;
    if (!m_application)
        return PrintOutcome{};
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Ignore);
    if (!prepareLayersForPrint(frame, { m_guideLayerName, m_creaseLayerName, m_cutLayerName }))
        return PrintOutcome{};
    const AutomationHandle settings = frame.document()->querySubObject(Member::PrintSettings);
    if (!settings || !settings->dynamicCall(Member::ShowDialog).toBool())
        return PrintOutcome{ Status::NotConfirmed, QString() };
    const QVariant printed = settings->dynamicCall(Member::PrintOut);
    // The embedded host answers true, or why the page was not printed; the drawing program's
    // member returns nothing, and its print dialog tells the operator itself.
    if (printed.type() == QVariant::String)
        return PrintOutcome{ Status::NotPrinted, printed.toString() };
    if (printed.type() == QVariant::Bool && !printed.toBool())
        return PrintOutcome{ Status::NotPrinted, QString() };
    return PrintOutcome{ Status::Printed, QString() };
}

bool CdrControl::publishPdf(const QString &path, QString *reason)
{
    if (!m_application)
        return false;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Ignore);
    if (!prepareLayersForPrint(frame, { m_guideLayerName, m_creaseLayerName, m_cutLayerName }))
        return false;
    // An empty path means the operator cancelled the file dialog: nothing is published.
    if (path.isEmpty())
        return false;
    const AutomationHandle settings = frame.document()->querySubObject(Member::PDFSettings);
    if (!settings)
        return false;
    for (const PdfSetting &setting : pdfSettings())
        settings->setProperty(setting.first, setting.second);
    const QFileInfo before(path);
    const QDateTime earlier = before.exists() ? before.lastModified() : QDateTime();
    const QVariant published = frame.document()->dynamicCall(Member::PublishToPDF, { path });
    // The embedded host answers true, or why the PDF was not written; the drawing program's
    // member returns nothing, and there the file itself says whether it was written.
    if (published.type() == QVariant::String) {
        if (reason)
            *reason = published.toString();
        return false;
    }
    if (published.type() == QVariant::Bool)
        return published.toBool();
    const QFileInfo after(path);
    return after.isFile() && (earlier.isNull() || after.lastModified() != earlier);
}
