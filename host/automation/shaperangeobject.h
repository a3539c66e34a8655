#pragma once

#include "host/automation/hostobject.h"
#include "host/model/hostshape.h"

#include <optional>

class HostDocument;
class HostLayer;
class HostPage;

// A set of shapes: a layer's shapes or a page's selectable shapes (both live), a fixed range
// taken from one of those, or a document's selection.
class ShapeRangeObject : public HostObject
{
public:
    // Gives the shapes of the moment; no value once the owner of the set is gone.
    using Source = std::function<std::optional<ShapeList>()>;

    static AutomationHandle layerShapes(const std::shared_ptr<HostLayer> &layer);
    static AutomationHandle selectableShapes(const std::shared_ptr<HostPage> &page);
    static AutomationHandle selection(const std::shared_ptr<HostDocument> &document);
    static AutomationHandle fixedRange(const ShapeList &shapes);

    explicit ShapeRangeObject(Source source);

protected:
    bool isAlive() const override;

private:
    ShapeList shapes() const;

    Source m_source;
    int m_vanishedContours = 0; // by the last CreateBoundary
};
