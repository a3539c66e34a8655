#pragma once

#include "cutdata/cutpath.h"

// Bounding corners and whole-list transforms. Each takes its list by value and
// returns a new one; paths, segments and attributes keep their order.

// Smallest x and y over both end points of every segment; (0, 0) without segments.
QPointF minCorner(const CutPathList &paths);
QPointF pathMinCorner(const CutPath &path);
// Largest x and y over both end points of the path's segments; (0, 0) without segments.
QPointF pathMaxCorner(const CutPath &path);

// Each end point p becomes (p - m) / factor + m, m being minCorner of the input.
CutPathList scaleDown(CutPathList paths, double factor);
// Each end point (x, y) becomes (x, height - y).
CutPathList flipY(CutPathList paths, double height);
// Each end point (x, y) becomes (x - dx, y - dy).
CutPathList translate(CutPathList paths, double dx, double dy);
// scaleDown by `factor` (1: not scaled at all), flipY by `height` and translate by (dx, dy)
// in one pass: the same coordinates as the steps one after the other.
CutPathList placeOnJob(CutPathList paths, double factor, double height, double dx, double dy);
