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

// The knife's travel with the pen up: from the origin to the first path's start, then from
// each path's end to the next one's start (the head's way back after the job is the
// cutter's own). Paths without segments and steps with a coordinate that is not finite
// count nothing.
double penUpTravel(const CutPathList &paths);

// Seconds for the knife to cover the cut and the pen-up travel at `speed` (units per
// second, one speed for both); nothing without a speed above 0.
std::optional<double> cuttingSeconds(double cutLength, double travel, double speed);

// The smallest rectangle holding every finite end point (its width or height may be 0);
// nothing without one.
std::optional<QRectF> pathBounds(const CutPathList &paths);

// The rectangle of the mark centres (sorted, the first the one a registered cut is placed
// by) in job coordinates, whose (0, 0) is the first mark; a null rectangle without marks.
QRectF markRectangle(const QVector<QPoint> &sortedMarks);
