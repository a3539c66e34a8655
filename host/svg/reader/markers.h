#pragma once

#include "host/svg/reader/elementtree.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QVector>

#include <optional>

// Where markers go on a shape, and how each is turned and scaled there.
namespace svgreader {

// A vertex of a shape's outline with the directions, in degrees, of the segments that
// arrive at it and leave it.
struct MarkerVertex
{
    QPointF at;
    std::optional<double> in;
    std::optional<double> out;
};

// The vertices of the outline in order: each subpath's start and the end of each segment;
// a curve's directions are those of its first and last control points.
QVector<MarkerVertex> markerVertices(const QPainterPath &path);
// The direction an auto-oriented marker takes: halfway between the two segments at a vertex.
double bisector(const MarkerVertex &vertex);

// The angle, in degrees, a marker is drawn at where the outline's direction is `direction`,
// as its orient says.
double markerAngle(const Node &marker, double direction, bool atStart);
// What the marker's lengths scale by: the stroke's width unless markerUnits says otherwise.
double markerScale(const Node &marker, double strokeWidth);
// The marker's viewport onto the user space of the shape: its reference point (in viewport
// units) at `at`, turned by `angle` and scaled.
QTransform markerPlacement(const QPointF &at, double angle, double scale, const QPointF &reference);

} // namespace svgreader
