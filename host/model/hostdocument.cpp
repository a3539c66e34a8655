/*
 * Builds a document around one page and guards its active layer and reference point: a refused
 * value returns false and leaves the old one in place.
 */
#include "host/model/hostdocument.h"

#include "host/model/pdfsettings.h"
#include "host/output/hostprintsettings.h"

HostDocument::HostDocument()
    : m_pdfSettings(std::make_shared<PropertyTable>(makePdfSettings()))
    , m_printSettings(std::make_shared<HostPrintSettings>())
{ }

HostDocument::~HostDocument() = default;

std::shared_ptr<HostDocument> HostDocument::create(const QSizeF &pageSize, const QString &layerName)
{
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<HostDocument> document(new HostDocument);
    document->m_page = std::make_shared<HostPage>(pageSize);
    // Has to come before createLayer(), which finds the document through this link to make the new
    // layer active.
    document->m_page->m_document = document;
    document->m_page->createLayer(layerName);
    return document;
}

bool HostDocument::setActiveLayer(const std::shared_ptr<HostLayer> &layer)
{
    if (!layer || layer->page() != m_page)
        return false;
    m_activeLayer = layer;
    return true;
}

bool HostDocument::setReferencePoint(int referencePoint)
{
    if (referencePoint < firstReferencePoint || referencePoint > lastReferencePoint)
        return false;
    m_referencePoint = referencePoint;
    return true;
}
