#include "corel/operationframe.h"

OperationFrame::OperationFrame(AutomationObject *application, ActiveLayer activeLayer)
    : m_application(application)
{
    if (!m_application) {
        m_ended = true;
        return;
    }
    m_application->dynamicCall(QStringLiteral("SetOptimization(bool)"), { true });
    m_document = m_application->querySubObject(QStringLiteral("ActiveDocument()"));
    if (!m_document)
        m_document = m_application->querySubObject(QStringLiteral("CreateDocument()"));
    if (!m_document)
        return;
    m_page = m_document->querySubObject(QStringLiteral("ActivePage()"));
    if (!m_page || activeLayer == ActiveLayer::Ignore)
        return;
    const AutomationHandle activeLayerObject
        = m_document->querySubObject(QStringLiteral("ActiveLayer()"));
    if (activeLayer == ActiveLayer::Restore && activeLayerObject) {
        m_rememberedLayerName = activeLayerObject->dynamicCall(QStringLiteral("Name()")).toString();
        m_restoreLayer = true;
    }
}

OperationFrame::~OperationFrame()
{
    end();
}

bool OperationFrame::queryLayers()
{
    m_layers = m_page ? m_page->querySubObject(QStringLiteral("Layers()")) : nullptr;
    m_layerCount = m_layers ? m_layers->dynamicCall(QStringLiteral("Count()")).toInt() : 0;
    return m_layers != nullptr;
}

AutomationHandle OperationFrame::layerAt(int index) const
{
    return m_layers ? m_layers->querySubObject(QStringLiteral("Item(int)"), { index }) : nullptr;
}

OperationFrame::Search OperationFrame::findLayer(const QString &name) const
{
    if (!m_layers)
        return Search::Failed;
    for (int index = 1; index <= m_layerCount; ++index) {
        const AutomationHandle layer = layerAt(index);
        if (!layer)
            return Search::Failed;
        if (layer->dynamicCall(QStringLiteral("Name()")).toString() == name)
            return Search::Found;
    }
    return Search::Absent;
}

AutomationHandle OperationFrame::layerNamed(const QString &name) const
{
    return m_layers ? m_layers->querySubObject(QStringLiteral("Find(QString)"), { name }) : nullptr;
}

AutomationHandle OperationFrame::prepareLayer(const QString &name, bool found) const
{
    if (!found)
        return m_page ? m_page->querySubObject(QStringLiteral("CreateLayer(QString)"), { name })
                      : nullptr;

    AutomationHandle layer = layerNamed(name);
    if (!layer)
        return nullptr;
    layer->dynamicCall(QStringLiteral("Activate()"));
    layer->dynamicCall(QStringLiteral("SetEditable(bool)"), { true });
    const AutomationHandle shapes = layer->querySubObject(QStringLiteral("Shapes()"));
    const AutomationHandle all = shapes ? shapes->querySubObject(QStringLiteral("All()")) : nullptr;
    if (!all)
        return nullptr;
    all->dynamicCall(QStringLiteral("Delete()"));
    return layer;
}

void OperationFrame::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_restoreLayer && m_layers) {
        const AutomationHandle layer = layerNamed(m_rememberedLayerName);
        if (layer)
            layer->dynamicCall(QStringLiteral("Activate()"));
    }
    m_application->dynamicCall(QStringLiteral("SetOptimization(bool)"), { false });
    m_application->dynamicCall(QStringLiteral("Refresh()"));
    const AutomationHandle windows = m_application->querySubObject(QStringLiteral("Windows()"));
    if (windows)
        windows->dynamicCall(QStringLiteral("Refresh()"));
}
