#pragma once

#include "host/svg/reader/elementtree.h"
#include "host/svg/svgvalues.h"

#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include <optional>

// Where markers go on a shape, and how each is turned and scaled there.
namespace svgreader {

// Where a marker goes and which way it points (degrees), and whether it is a shape's start,
// end or one of the vertices between.
struct MarkerPlace
{
    enum Position
    {
        Start,
        Mid,
        End
    };
    QPointF at;
    double direction = 0.0;
    Position position = Mid;
};

// The places of markers on an outline as renderers find them from its commands as written:
// each segment's start, a lone point, and the end of the last segment; a closed outline's
// end points halfway between its last and first segments.
QVector<MarkerPlace> markerPlaces(const QVector<SvgPathCommand> &commands);
// The commands of a line, polyline or polygon (closed) through these points.
QVector<SvgPathCommand> polylineCommands(const QPolygonF &points, bool closed);

// The angle, in degrees, a marker is drawn at where the outline's direction is `direction`,
// as its orient says.
double markerAngle(const Node &marker, double direction, bool atStart);
// What the marker's lengths scale by: the stroke's width unless markerUnits says otherwise.
double markerScale(const Node &marker, double strokeWidth);
// The marker's viewport onto the user space of the shape: its reference point (in viewport
// units) at `at`, turned by `angle` and scaled.
QTransform markerPlacement(const QPointF &at, double angle, double scale, const QPointF &reference);

} // namespace svgreader
