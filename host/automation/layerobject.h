#pragma once

#include "host/automation/modelobject.h"
#include "host/model/hostlayer.h"

// One layer: its name and flags, its shapes, and the shapes drawn on it.
class LayerObject : public ModelObject<HostLayer>
{
public:
    explicit LayerObject(const std::shared_ptr<HostLayer> &layer);

private:
    using PathFromCorners = QPainterPath (*)(const QRectF &corners);
    // The new shape built from the four coordinates of the arguments; null when one is not
    // a finite number or the layer is locked.
    AutomationHandle draw(const QVariantList &arguments, PathFromCorners build);
};
