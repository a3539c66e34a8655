/*
 * Brackets a series of calls on the drawing program. The constructor switches optimisation on and
 * fetches document, page and, on request, the active layer's name; end() reverses this once. In
 * between, queryLayers() has to succeed before the layer searches can find anything, and the
 * outcome of findLayer() tells prepareLayer() whether to reuse or create a layer.
 */
#include "corel/operationframe.h"

#include "corel/automationmembers.h"

OperationFrame::OperationFrame(AutomationObject *application, ActiveLayer activeLayer)
    : m_application(application)
{
    if (!m_application) {
        // end() uses the application without a null check, so a frame without one counts as ended
        // from the start.
        m_ended = true;
        return;
    }
    m_application->dynamicCall(Member::SetOptimization, { true });
    m_document = m_application->querySubObject(Member::ActiveDocument);
    if (!m_document)
        m_document = m_application->querySubObject(Member::CreateDocument);
    if (!m_document)
        return;
    m_page = m_document->querySubObject(Member::ActivePage);
    if (!m_page || activeLayer == ActiveLayer::Ignore)
        return;
    const AutomationHandle activeLayerObject = m_document->querySubObject(Member::ActiveLayer);
    if (activeLayer == ActiveLayer::Restore && activeLayerObject) {
        // Only the name is kept; end() looks the layer up again by it.
        m_rememberedLayerName = activeLayerObject->dynamicCall(Member::Name).toString();
        m_restoreLayer = true;
    }
}

OperationFrame::~OperationFrame()
{
    end();
}

bool OperationFrame::queryLayers()
{
    m_layers = m_page ? m_page->querySubObject(Member::Layers) : nullptr;
    // The count is stored, so findLayer() does not visit layers added later until queryLayers()
    // runs again.
    m_layerCount = m_layers ? m_layers->dynamicCall(Member::Count).toInt() : 0;
    return m_layers != nullptr;
}

AutomationHandle OperationFrame::layerAt(int index) const
{
    return m_layers ? m_layers->querySubObject(Member::Item, { index }) : nullptr;
}

OperationFrame::Search OperationFrame::findLayer(const QString &name) const
{
    if (!m_layers)
        return Search::Failed;
    for (int index = 1; index <= m_layerCount; ++index) {
        const AutomationHandle layer = layerAt(index);
        // Reported as Failed and not as Absent, because the unreachable layer might be the one
        // searched for.
        if (!layer)
            return Search::Failed;
        if (layer->dynamicCall(Member::Name).toString() == name)
            return Search::Found;
    }
    return Search::Absent;
}

AutomationHandle OperationFrame::layerNamed(const QString &name) const
{
    return m_layers ? m_layers->querySubObject(Member::Find, { name }) : nullptr;
}

AutomationHandle OperationFrame::prepareLayer(const QString &name, bool found) const
{
    if (!found)
        return m_page ? m_page->querySubObject(Member::CreateLayer, { name }) : nullptr;

    AutomationHandle layer = layerNamed(name);
    if (!layer)
        return nullptr;
    layer->dynamicCall(Member::Activate);
    // drawMarks() leaves its layers locked, so the lock must be lifted before the old shapes are
    // deleted.
    layer->dynamicCall(Member::SetEditable, { true });
    const AutomationHandle shapes = layer->querySubObject(Member::Shapes);
    const AutomationHandle all = shapes ? shapes->querySubObject(Member::All) : nullptr;
    if (!all)
        return nullptr;
    all->dynamicCall(Member::Delete);
    return layer;
}

void OperationFrame::end()
{
    if (m_ended)
        return;
    // Set before the calls below, so the destructor does nothing after an explicit end().
    m_ended = true;
    // An operation that never fetched the layer collection has nothing to look the name up in, and
    // the active layer is left as it is.
    if (m_restoreLayer && m_layers) {
        const AutomationHandle layer = layerNamed(m_rememberedLayerName);
        if (layer)
            layer->dynamicCall(Member::Activate);
    }
    m_application->dynamicCall(Member::SetOptimization, { false });
    m_application->dynamicCall(Member::Refresh);
    const AutomationHandle windows = m_application->querySubObject(Member::Windows);
    if (windows)
        windows->dynamicCall(Member::Refresh);
}
