#pragma once

#include "cutdata/cutpath.h"

#include <QPoint>
#include <QRectF>
#include <QVector>

#include <optional>

// What the operator is told of a job's extent: how large it is, how far the knife travels
// down, and the rectangle its registration marks span. Pure functions, plotter units.

// The length of every segment summed; a segment with a coordinate that is not finite counts
// nothing.
double pathLength(const CutPathList &paths);

// The smallest rectangle holding every finite end point (its width or height may be 0);
// nothing without one.
std::optional<QRectF> pathBounds(const CutPathList &paths);

// The rectangle of the mark centres (sorted, the first the one a registered cut is placed
// by) in job coordinates, whose (0, 0) is the first mark; a null rectangle without marks.
QRectF markRectangle(const QVector<QPoint> &sortedMarks);
