#pragma once

#include "host/automation/shapeboundobject.h"

// The colour of a shape's outline or fill, in CMYK percent. Assigning a fill colour gives
// the shape a uniform fill.
class ColorObject : public ShapeBoundObject
{
public:
    enum Target
    {
        Outline,
        Fill
    };

    ColorObject(const std::shared_ptr<HostShape> &shape, Target target);

private:
    CmykColor &color() const;

    Target m_target;
};
