#pragma once

#include "host/model/shapestyle.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

// Pure geometry on shape paths (page inches, y up).

// One path per subpath, in order; curves are kept.
QVector<QPainterPath> splitSubpaths(const QPainterPath &path);

// Each subpath as a polyline; curves are subdivided until no point of the polyline lies
// further than the tolerance from the curve.
QVector<QPolygonF> flattenSubpaths(const QPainterPath &path, double tolerance);

// A closed ellipse of eight cubic pieces, starting at its rightmost point. Qt's own ellipse
// has four, which miss a true one by 0.03 % of its radius: 0.02 mm on a 90 mm circle.
QPainterPath ellipsePath(const QPointF &centre, double rx, double ry);

// The point of the rectangle that a reference point names (1 top right ... 5 bottom left
// ... 9 centre), y up: the rectangle's top() is its bottom edge.
QPointF referenceAnchor(const QRectF &bounds, int referencePoint);

// The area an outline of the style's width, joins and caps covers along the path; its round
// parts are flattened to the tolerance.
QPainterPath outlineArea(const QPainterPath &path, const ShapeStyle &style, double tolerance);
