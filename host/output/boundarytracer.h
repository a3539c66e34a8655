#pragma once

#include "host/model/hostshape.h"

// The outer outline around the shapes as they look: each filled shape's area and each
// outline stroked at its width (at least a hairline, so that unstroked lines still count),
// united; holes and islands inside them are dropped. One closed subpath per separate
// region; empty when there are no shapes.
QPainterPath traceOuterBoundary(const ShapeList &shapes);
