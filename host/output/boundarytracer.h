#pragma once

#include "host/model/hostshape.h"

// The largest distance, in millimetres, by which a traced boundary leaves the printed edge:
// the cutter's resolution. Curves are flattened to within most of it, and the united
// contours shed the vertices that lie within the rest of the edges that replace them.
constexpr double kBoundaryToleranceMm = 0.025;

// The outer outline around what the shapes print: each fill by its fill rule, each outline
// stroked at its width with its joins and caps, each shape only where its clips let it
// show, all united. One closed subpath per separate region, a region lying in the hole of
// another included; holes themselves are dropped. Shapes on hidden layers print nothing.
// Empty when nothing prints.
QPainterPath traceOuterBoundary(const ShapeList &shapes);
