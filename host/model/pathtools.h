#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

// Pure geometry on shape paths (page inches, y up).

// One path per subpath, in order; curves are kept.
QVector<QPainterPath> splitSubpaths(const QPainterPath &path);

// Each subpath as a polyline; curves are subdivided until no point of the polyline lies
// further than the tolerance from the curve.
QVector<QPolygonF> flattenSubpaths(const QPainterPath &path, double tolerance);

// The point of the rectangle that a reference point names (1 top right ... 5 bottom left
// ... 9 centre), y up: the rectangle's top() is its bottom edge.
QPointF referenceAnchor(const QRectF &bounds, int referencePoint);
