// The cut layer: created when missing, and for createCutBoundary emptied and filled with
// the boundary traced around every selectable shape of the page.
#include "corel/automationmembers.h"
#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"

namespace {

// No fill, the thin cut outline, then separate curves; stops at the first part that the
// drawing program does not hand back.
void finishBoundary(AutomationObject *boundary, double outlineWidth)
{
    const AutomationHandle fill = boundary->querySubObject(Member::Fill);
    if (!fill)
        return;
    fill->dynamicCall(Member::ApplyNoFill);
    const AutomationHandle outline = boundary->querySubObject(Member::Outline);
    if (!outline)
        return;
    outline->dynamicCall(Member::SetWidth, { outlineWidth });
    boundary->dynamicCall(Member::BreakApartEx);
}

} // namespace

int CdrControl::createCutBoundary(double contourOffset)
{
    if (!m_application)
        return 0;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    if (!frame.page() || !frame.queryLayers())
        return 0;
    const OperationFrame::Search found = frame.findLayer(m_cutLayerName);
    if (found == OperationFrame::Search::Failed)
        return 0;
    const AutomationHandle cutLayer
        = frame.prepareLayer(m_cutLayerName, found == OperationFrame::Search::Found);
    if (!cutLayer)
        return 0;

    const AutomationHandle shapes = frame.page()->querySubObject(Member::SelectableShapes);
    const int shapeCount = shapes ? shapes->dynamicCall(Member::Count).toInt() : 0;
    if (shapeCount <= 0)
        return 0; // nothing to trace: the cut layer stays editable
    const AutomationHandle all = shapes->querySubObject(Member::All);
    if (!all)
        return 0;
    all->dynamicCall(Member::AddToSelection);
    const AutomationHandle selection = m_application->querySubObject(Member::ActiveSelection);
    if (!selection)
        return 0;

    // No offset goes as integer zeros, as it always went; the member takes doubles.
    const QVariant offset = contourOffset == 0.0 ? QVariant(0) : QVariant(contourOffset);
    const AutomationHandle boundary
        = selection->querySubObject(Member::CreateBoundary, { offset, offset, true, false });
    const int vanished
        = contourOffset < 0.0 ? selection->dynamicCall(Member::VanishedContours).toInt() : 0;
    if (boundary)
        finishBoundary(boundary.get(), m_boundaryOutlineWidth);
    // Locked whether or not a boundary came back.
    cutLayer->dynamicCall(Member::SetEditable, { false });
    return vanished;
}

int CdrControl::cutLayerShapeCount()
{
    if (!m_application)
        return -1;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Ignore);
    if (!frame.page() || !frame.queryLayers()
        || frame.findLayer(m_cutLayerName) != OperationFrame::Search::Found)
        return -1;
    const AutomationHandle cutLayer = frame.layerNamed(m_cutLayerName);
    const AutomationHandle shapes = cutLayer ? cutLayer->querySubObject(Member::Shapes) : nullptr;
    return shapes ? shapes->dynamicCall(Member::Count).toInt() : -1;
}

void CdrControl::addCutLayer()
{
    if (!m_application)
        return;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    if (!frame.page() || !frame.queryLayers())
        return;
    if (frame.findLayer(m_cutLayerName) == OperationFrame::Search::Absent)
        frame.page()->querySubObject(Member::CreateLayer, { m_cutLayerName });
}
