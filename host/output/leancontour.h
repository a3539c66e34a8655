#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <clipper.hpp>

// Every subpath as a polyline (as flattenSubpaths gives them), each curve in even steps of
// its parameter, as few as keep every point of the curve within `tolerance` of the chords
// (a bound from the control points' second differences): about the fewest chords a curve
// of even bending needs, where halving a curve until it is flat gives up to twice as many.
QVector<QPolygonF> flattenEvenly(const QPainterPath &path, double tolerance);

// The closed contour with the fewest vertices found in one pass that keeps every dropped
// vertex within `tolerance` grid units of the edge that replaces it: collinear runs and
// finely flattened arcs become the few edges a cutter can follow anyway. The kept vertices
// are vertices of the contour, so it never moves by more than the tolerance; the first
// vertex is always kept. A contour that would keep fewer than three is returned as it is.
ClipperLib::Path leanContour(const ClipperLib::Path &contour, double tolerance);
