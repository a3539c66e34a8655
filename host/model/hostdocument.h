#pragma once

#include "host/model/hostpage.h"
#include "host/model/hostselection.h"

class HostPrintSettings;
class PropertyTable;

// One open document: its page, the active layer, the reference point used when shapes are
// stretched, the selection, and the PDF and print settings it keeps between commands.
class HostDocument : public std::enable_shared_from_this<HostDocument>
{
public:
    // Reference points: 1 top right, 2 top middle, 3 top left, 4 middle left, 5 bottom
    // left, 6 bottom middle, 7 bottom right, 8 middle right, 9 centre.
    static constexpr int firstReferencePoint = 1;
    static constexpr int lastReferencePoint = 9;
    static constexpr int centreReferencePoint = 9;

    // A document with one page of the size (inches) holding one layer of the name, active.
    static std::shared_ptr<HostDocument> create(const QSizeF &pageSize, const QString &layerName);
    ~HostDocument();

    std::shared_ptr<HostPage> activePage() const { return m_page; }
    std::shared_ptr<HostLayer> activeLayer() const { return m_activeLayer.lock(); }
    // Only a layer of this document's page can be active.
    bool setActiveLayer(const std::shared_ptr<HostLayer> &layer);

    int referencePoint() const { return m_referencePoint; }
    bool setReferencePoint(int referencePoint);

    HostSelection &selection() { return m_selection; }
    const std::shared_ptr<PropertyTable> &pdfSettings() const { return m_pdfSettings; }
    const std::shared_ptr<HostPrintSettings> &printSettings() const { return m_printSettings; }

private:
    HostDocument();

    std::shared_ptr<HostPage> m_page;
    std::weak_ptr<HostLayer> m_activeLayer;
    int m_referencePoint = centreReferencePoint;
    HostSelection m_selection;
    std::shared_ptr<PropertyTable> m_pdfSettings;
    std::shared_ptr<HostPrintSettings> m_printSettings;
};
