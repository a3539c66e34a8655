// PLT exports through the drawing program's plotter filter. The cut and blank-cut exports
// enlarge the selection five times about its lower-left corner (reference point 5) for
// the export and shrink it back afterwards; the reader scales the paths down again.
#include "corel/automationmembers.h"
#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"
#include "corel/unlockedlayers.h"

#include <QFile>

namespace {

constexpr int kPltFilter = 1281;
constexpr int kLowerLeftReferencePoint = 5;
constexpr double kExportEnlargement = 5.0;
constexpr double kExportShrink = 0.2;

// Whatever an export leaves in the scratch file is read as the job: an export that
// writes nothing must not leave the previous export's paths there.
void removeScratchFile(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

// Selection "Stretch(double)" 5 about the lower-left corner, `work`, and the stretch back
// by 0.2, which runs whatever the work reached.
template <typename Work>
void whileEnlarged(AutomationObject *document, AutomationObject *selection, Work work)
{
    document->dynamicCall(Member::SetReferencePoint, { kLowerLeftReferencePoint });
    selection->dynamicCall(Member::Stretch, { kExportEnlargement });
    work();
    selection->dynamicCall(Member::Stretch, { kExportShrink });
}

} // namespace

void CdrControl::exportAndFinish(const OperationFrame &frame, const QString &path)
{
    AutomationObject *page = frame.page();
    const double pageWidth = page->dynamicCall(Member::SizeWidth).toDouble();
    const double pageHeight = page->dynamicCall(Member::SizeHeight).toDouble();
    const AutomationHandle exportOptions
        = m_application->querySubObject(Member::CreateStructExportOptions);
    const AutomationHandle paletteOptions
        = m_application->querySubObject(Member::CreateStructPaletteOptions);
    // The structures are passed on as they came; a missing one goes as an empty value.
    const QVariant exportArgument
        = exportOptions ? objectArgument(exportOptions.get()) : QVariant();
    const QVariant paletteArgument
        = paletteOptions ? objectArgument(paletteOptions.get()) : QVariant();
    const AutomationHandle filter = frame.document()->querySubObject(
        Member::ExportEx, { path, kPltFilter, 0, exportArgument, paletteArgument });
    if (!filter)
        return;

    const QList<QPair<QString, QVariant>> properties{
        { Member::PltFilter::PenLibIndex, 0 },
        { Member::PltFilter::FitToPage, false },
        { Member::PltFilter::ScaleFactor, 100 },
        { Member::PltFilter::PageWidth, pageWidth },
        { Member::PltFilter::PageHeight, pageHeight },
        { Member::PltFilter::FillType, 0 },
        { Member::PltFilter::FillSpacing, 0.005 },
        { Member::PltFilter::FillAngle, 0 },
        { Member::PltFilter::HatchAngle, 90 },
        { Member::PltFilter::CurveResolution, 0.00025 },
        { Member::PltFilter::RemoveHiddenLines, false },
        { Member::PltFilter::AutomaticWeld, false },
        { Member::PltFilter::ExcludeWVC, false },
        { Member::PltFilter::PlotterUnits, 1016 },
        { Member::PltFilter::PlotterOrigin, 1 },
    };
    for (const auto &property : properties)
        filter->setProperty(property.first, property.second);
    filter->dynamicCall(Member::Finish);
}

namespace {

// Every layer of the page made non-printable, so that only the layer made printable next
// is exported. False when a layer cannot be reached.
bool makeEveryLayerNonPrintable(const OperationFrame &frame)
{
    for (int index = 1; index <= frame.layerCount(); ++index) {
        const AutomationHandle layer = frame.layerAt(index);
        if (!layer)
            return false;
        layer->dynamicCall(Member::SetPrintable, { false });
    }
    return true;
}

// The search for the one layer an export writes, after which every layer is made
// non-printable; Failed when the page, its layers or one of them cannot be reached.
OperationFrame::Search searchWithEveryLayerNonPrintable(OperationFrame &frame, const QString &name)
{
    if (!frame.page() || !frame.queryLayers())
        return OperationFrame::Search::Failed;
    const OperationFrame::Search found = frame.findLayer(name);
    if (found == OperationFrame::Search::Failed || !makeEveryLayerNonPrintable(frame))
        return OperationFrame::Search::Failed;
    return found;
}

} // namespace

void CdrControl::exportSelectionEnlarged(
    const OperationFrame &frame, AutomationObject *range, const QString &path)
{
    range->dynamicCall(Member::AddToSelection);
    const AutomationHandle selection = m_application->querySubObject(Member::ActiveSelection);
    if (!selection)
        return;
    whileEnlarged(frame.document(), selection.get(), [&] { exportAndFinish(frame, path); });
}

void CdrControl::exportCutLayer(const QString &path)
{
    removeScratchFile(path);
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    const OperationFrame::Search found = searchWithEveryLayerNonPrintable(frame, m_cutLayerName);
    if (found == OperationFrame::Search::Failed)
        return;
    if (found != OperationFrame::Search::Found)
        return;

    const AutomationHandle cutLayer = frame.layerNamed(m_cutLayerName);
    if (!cutLayer)
        return;
    UnlockedLayers unlocked;
    unlocked.unlock(cutLayer.get());
    cutLayer->dynamicCall(Member::SetPrintable, { true });
    const AutomationHandle shapes = cutLayer->querySubObject(Member::Shapes);
    const AutomationHandle all = shapes ? shapes->querySubObject(Member::All) : nullptr;
    if (!all)
        return;
    // The enlargement is about the selection's lower-left corner, which must be the cut
    // layer's own: a shape still selected elsewhere (the one drawn last) would move it.
    frame.document()->dynamicCall(Member::ClearSelection);
    exportSelectionEnlarged(frame, all.get(), path);
}

void CdrControl::exportForBlankCut(const QString &path)
{
    removeScratchFile(path);
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Query);
    if (!frame.page() || !frame.queryLayers())
        return;
    // Every printable layer unlocked for the export and locked again after it.
    UnlockedLayers unlocked;
    for (int index = 1; index <= frame.layerCount(); ++index) {
        AutomationHandle layer = frame.layerAt(index);
        if (!layer)
            return;
        if (layer->dynamicCall(Member::Printable).toBool())
            unlocked.unlock(std::move(layer));
    }
    const AutomationHandle shapes = frame.page()->querySubObject(Member::SelectableShapes);
    const AutomationHandle all = shapes ? shapes->querySubObject(Member::All) : nullptr;
    if (!all)
        return;
    exportSelectionEnlarged(frame, all.get(), path);
}

void CdrControl::exportCreaseLayer(const QString &path)
{
    removeScratchFile(path);
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    const OperationFrame::Search found = searchWithEveryLayerNonPrintable(frame, m_creaseLayerName);
    if (found == OperationFrame::Search::Failed)
        return;
    if (found == OperationFrame::Search::Found) {
        const AutomationHandle creaseLayer = frame.layerNamed(m_creaseLayerName);
        if (!creaseLayer)
            return;
        creaseLayer->dynamicCall(Member::SetPrintable, { true });
    }
    // Exported even without a crease layer: nothing prints, so the file holds no paths.
    exportAndFinish(frame, path);
}
