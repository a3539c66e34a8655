#pragma once

#include "corel/automationobject.h"

#include <QString>

// The frame every controller operation runs in, and the layer idioms the operations share.
//
// Start: optimisation on, the active document (a new one when none is open), its active
// page and, depending on the operation, the active layer and its name. End: the
// remembered layer active again (through the layer collection the operation searched),
// optimisation off, the application and its windows refreshed. The end runs once, from
// end() or from the destructor, so that an operation that stops early still closes it.
class OperationFrame
{
public:
    enum class ActiveLayer
    {
        Ignore, // the active layer is not asked for
        Query, // "ActiveLayer()" is asked for, its name is not kept
        Restore // its name is kept and the layer of that name is activated at the end
    };

    // How a layer search ended.
    enum class Search
    {
        Found,
        Absent,
        Failed // a layer could not be reached: the operation stops
    };

    OperationFrame(AutomationObject *application, ActiveLayer activeLayer);
    ~OperationFrame();
    OperationFrame(const OperationFrame &) = delete;
    OperationFrame &operator=(const OperationFrame &) = delete;

    AutomationObject *application() const { return m_application; }
    AutomationObject *document() const { return m_document.get(); }
    // Null when the frame could not reach a page: the operation has nothing to work on.
    AutomationObject *page() const { return m_page.get(); }

    // Page "Layers()" and its "Count()"; false when the page yields no layer collection.
    bool queryLayers();
    AutomationObject *layers() const { return m_layers.get(); }
    int layerCount() const { return m_layerCount; }
    // The layer at a 1-based index of the collection; null when there is none.
    AutomationHandle layerAt(int index) const;

    // Walks the collection from 1 to the count and stops at the first layer whose "Name()"
    // equals `name` exactly (letter case and blanks included).
    Search findLayer(const QString &name) const;
    // Layer collection "Find(QString)": the layer the drawing program resolves the name to.
    AutomationHandle layerNamed(const QString &name) const;
    // Readies a layer for redrawing: a found layer is activated, unlocked and emptied; an
    // absent one is created on the page. Null when the layer cannot be reached or created.
    AutomationHandle prepareLayer(const QString &name, bool found) const;

    void end();

private:
    AutomationObject *m_application;
    AutomationHandle m_document;
    AutomationHandle m_page;
    AutomationHandle m_layers;
    int m_layerCount = 0;
    bool m_restoreLayer = false;
    QString m_rememberedLayerName;
    bool m_ended = false;
};
