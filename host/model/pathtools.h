#pragma once

#include "host/model/shapestyle.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

// Pure geometry on shape paths (page inches, y up).

// The same path held in no more memory than its elements need: a path Qt builds keeps room
// for sixteen elements, twice what a small shape has. The path itself where it cannot be
// rebuilt element for element.
QPainterPath compactPath(const QPainterPath &path);

// One path per subpath, in order; curves are kept.
QVector<QPainterPath> splitSubpaths(const QPainterPath &path);

// How a curve becomes chords. Halved: subdivided until no point of the polyline lies further
// than the tolerance from the curve. Even: in even steps of its parameter, as few as keep
// every point of the curve within the tolerance of the chords (a bound from the control
// points' second differences): about the fewest chords a curve of even bending needs, where
// halving gives up to twice as many.
enum class CurveSteps
{
    Halved,
    Even
};

// Each subpath as a polyline, its curves flattened to within the tolerance.
QVector<QPolygonF> flattenSubpaths(
    const QPainterPath &path, double tolerance, CurveSteps steps = CurveSteps::Halved);

// A closed ellipse of eight cubic pieces, starting at its rightmost point. Qt's own ellipse
// has four, which miss a true one by 0.03 % of its radius: 0.02 mm on a 90 mm circle.
QPainterPath ellipsePath(const QPointF &centre, double rx, double ry);

// The point of the rectangle that a reference point names (1 top right ... 5 bottom left
// ... 9 centre), y up: the rectangle's top() is its bottom edge.
QPointF referenceAnchor(const QRectF &bounds, int referencePoint);

// The dashes of the path, each an open subpath of line pieces: the pattern (lengths, dash and
// gap in turn, an even count) laid along each subpath from `offset` into it, as SVG lays it;
// a closed subpath whose start lies within a dash joins that dash across its start. A dash
// of no length is a piece `dot` long along the path, that caps give their dot or square.
// Curves are flattened to the tolerance. A pattern so fine that it would make more than a
// few hundred thousand dashes leaves the path solid.
QPainterPath dashedPath(const QPainterPath &path, const QVector<double> &pattern, double offset,
    double tolerance, double dot);
// The area an outline of the style's width, joins, caps and dashes covers along the path; its
// round parts are flattened to the tolerance.
QPainterPath outlineArea(const QPainterPath &path, const ShapeStyle &style, double tolerance);
