#pragma once

#include "host/svg/reader/elementtree.h"
#include "host/svg/svgvalues.h"

#include <QColor>

// What a reference to a paint server paints with, as librsvg resolves it.
namespace svgreader {

// `paint` as it paints: a reference to a gradient or pattern stays one (ink where it paints),
// but a gradient without stops (its own or those it refers to) paints nothing, and a
// reference to a missing element or to one that is no paint server paints its fallback
// colour, or nothing without one. Any other paint is returned as it is.
SvgPaint resolvedPaint(const SvgPaint &paint, const ElementTree &tree, const QString &vocabulary,
    const QColor &currentColor);

} // namespace svgreader
