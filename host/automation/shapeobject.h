#pragma once

#include "host/automation/shapeboundobject.h"

// One shape: its fill, outline, centre and size, and the edits made on a single shape.
class ShapeObject : public ShapeBoundObject
{
public:
    explicit ShapeObject(const std::shared_ptr<HostShape> &shape);
};
