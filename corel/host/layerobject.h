#pragma once

#include "hostlayer.h"
#include "modelobject.h"

// One layer: its name and flags, its shapes, and the shapes drawn on it.
class LayerObject : public ModelObject<HostLayer>
{
public:
    explicit LayerObject(const std::shared_ptr<HostLayer> &layer);

private:
    // The new shape on this layer as an object; null when the layer is locked.
    AutomationHandle draw(const QPainterPath &path);
};
