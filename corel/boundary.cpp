// The cut layer: created when missing, and for createCutBoundary emptied and filled with
// the boundary traced around every selectable shape of the page.
#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"

namespace {

// No fill, the thin cut outline, then separate curves; stops at the first part that the
// drawing program does not hand back.
void finishBoundary(AutomationObject *boundary, double outlineWidth)
{
    const AutomationHandle fill = boundary->querySubObject(QStringLiteral("Fill()"));
    if (!fill)
        return;
    fill->dynamicCall(QStringLiteral("ApplyNoFill()"));
    const AutomationHandle outline = boundary->querySubObject(QStringLiteral("Outline()"));
    if (!outline)
        return;
    outline->dynamicCall(QStringLiteral("SetWidth(double)"), { outlineWidth });
    boundary->dynamicCall(QStringLiteral("BreakApartEx()"));
}

} // namespace

void CdrControl::createCutBoundary()
{
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    if (!frame.page() || !frame.queryLayers())
        return;
    const OperationFrame::Search found = frame.findLayer(m_cutLayerName);
    if (found == OperationFrame::Search::Failed)
        return;
    const AutomationHandle cutLayer
        = frame.prepareLayer(m_cutLayerName, found == OperationFrame::Search::Found);
    if (!cutLayer)
        return;

    const AutomationHandle shapes
        = frame.page()->querySubObject(QStringLiteral("SelectableShapes()"));
    const int shapeCount = shapes ? shapes->dynamicCall(QStringLiteral("Count()")).toInt() : 0;
    if (shapeCount <= 0)
        return; // nothing to trace: the cut layer stays editable
    const AutomationHandle all = shapes->querySubObject(QStringLiteral("All()"));
    if (!all)
        return;
    all->dynamicCall(QStringLiteral("AddToSelection()"));
    const AutomationHandle selection
        = m_application->querySubObject(QStringLiteral("ActiveSelection()"));
    if (!selection)
        return;

    // The offsets go as integer zeros; the member takes them as doubles.
    const AutomationHandle boundary = selection->querySubObject(
        QStringLiteral("CreateBoundary(double,double,bool,bool)"), { 0, 0, true, false });
    if (boundary)
        finishBoundary(boundary.get(), m_boundaryOutlineWidth);
    // Locked whether or not a boundary came back.
    cutLayer->dynamicCall(QStringLiteral("SetEditable(bool)"), { false });
}

void CdrControl::addCutLayer()
{
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    if (!frame.page() || !frame.queryLayers())
        return;
    if (frame.findLayer(m_cutLayerName) == OperationFrame::Search::Absent)
        frame.page()->querySubObject(QStringLiteral("CreateLayer(QString)"), { m_cutLayerName });
}
