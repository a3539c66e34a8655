#pragma once

#include "host/model/cmykcolor.h"

#include <QTransform>
#include <QVector>
#include <Qt>

// How a shape is painted: an optional uniform fill with its fill rule and an outline of a
// width in inches (0: no outline) with its joins, caps and dashes. New shapes are unfilled with a
// black hairline outline; the defaults of the rest are SVG's.
struct ShapeStyle
{
    static constexpr double hairlineWidth = 0.076 / 25.4;

    bool filled = false;
    CmykColor fillColor;
    Qt::FillRule fillRule = Qt::WindingFill;
    double outlineWidth = hairlineWidth;
    CmykColor outlineColor;
    // Qt::MiterJoin stands for SVG's miter: a bevel once the miter limit is passed.
    Qt::PenJoinStyle outlineJoin = Qt::MiterJoin;
    Qt::PenCapStyle outlineCap = Qt::FlatCap;
    double miterLimit = 4.0; // SVG's ratio of the miter's length to the outline width
    // The outline's dashes in inches, dash and gap in turn, an even count of them summing to
    // more than 0 (empty: solid), and how far into the pattern the outline starts.
    QVector<double> dashPattern;
    double dashOffset = 0.0;
    // Where the outline's user space is skewed or scaled unevenly on the page: that space
    // onto the page's, scaled to keep areas (translation none). The outline is stroked in it,
    // and then mapped, as renderers stroke. The identity for all other shapes.
    QTransform outlineSpace;
};
