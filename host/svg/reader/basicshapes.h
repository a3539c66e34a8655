#pragma once

#include "host/model/hostshape.h"
#include "host/svg/reader/elementtree.h"
#include "host/svg/reader/lengths.h"
#include "host/svg/reader/stylecascade.h"

#include <QPainterPath>
#include <QSizeF>
#include <QString>

#include <optional>

// Basic shapes: the outline of a path, rect, circle, ellipse, line, polyline or polygon, and
// the style a shape is painted with.
namespace svgreader {

// The outline in the element's user units (empty for any other element, and for one that is
// not drawn, with `leftOut` set); what it reads past goes into `faults`. No value, with the
// reason in `error`, when its path data holds values beyond any drawing.
std::optional<QPainterPath> basicShapeGeometry(
    const Node &node, const QSizeF &viewport, double fontSize, QString *error, ReadFaults *faults);
// The style a shape is painted with, or none when it paints nothing: no visible fill and no
// visible stroke. `lengthScale` is how much the shape's user units scale to the page; the
// content of a clip path counts only by its area, that of a mask by the area it paints.
std::optional<ShapeStyle> shapeStyleOf(
    const Style &style, double lengthScale, bool clipContent, bool maskContent);
// The space a stroke is stroked in, as ShapeStyle::outlineSpace holds it, for an element whose
// user units map to the page by `toPage`: the identity where it maps them alike in every
// direction (turned or mirrored at most).
QTransform outlineSpaceOf(const QTransform &toPage);
// The dash pattern of stroke-dasharray in user units, as SVG reads it: an odd count repeated
// to an even one; empty (solid) for none, for a negative value or one that cannot be read,
// and for values that sum to 0. Percentages refer to the viewport's diagonal.
QVector<double> dashPatternOf(const QString &dashArray, const QSizeF &viewport);

} // namespace svgreader
