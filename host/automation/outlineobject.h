#pragma once

#include "host/automation/shapeboundobject.h"

// A shape's outline: its width in inches (0: none) and its colour.
class OutlineObject : public ShapeBoundObject
{
public:
    explicit OutlineObject(const std::shared_ptr<HostShape> &shape);
};
