#pragma once

#include "host/automation/shapeboundobject.h"

// A shape's fill: none or a uniform colour.
class FillObject : public ShapeBoundObject
{
public:
    // Fill types as the drawing program numbers them.
    enum Type
    {
        NoFill = 0,
        UniformFill = 1
    };

    explicit FillObject(const std::shared_ptr<HostShape> &shape);
};
