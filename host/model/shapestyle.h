#pragma once

#include "host/model/cmykcolor.h"

// How a shape is painted: an optional uniform fill and an outline of a width in inches
// (0: no outline). New shapes are unfilled with a black hairline outline.
struct ShapeStyle
{
    static constexpr double hairlineWidth = 0.076 / 25.4;

    bool filled = false;
    CmykColor fillColor;
    double outlineWidth = hairlineWidth;
    CmykColor outlineColor;
};
