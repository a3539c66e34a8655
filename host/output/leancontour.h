#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <clipper.hpp>

// The closed contour with the fewest vertices found in one pass that keeps every dropped
// vertex within `tolerance` grid units of the edge that replaces it: collinear runs and
// finely flattened arcs become the few edges a cutter can follow anyway. The kept vertices
// are vertices of the contour, so it never moves by more than the tolerance; the first
// vertex is always kept. A contour that would keep fewer than three is returned as it is.
ClipperLib::Path leanContour(const ClipperLib::Path &contour, double tolerance);
