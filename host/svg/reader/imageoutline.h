#pragma once

#include <QPainterPath>

class QImage;

// The outline of the pixels of an image that print: those at least half opaque, traced by
// potrace into smooth curves, in pixel coordinates (x to the right, y down, each pixel a unit
// square). Holes are subpaths of their own: fill the outline by the odd-even rule. An image
// without an alpha channel prints whole: its rectangle. An outline finer than any cut (a
// pattern of alpha) is traced at a lower resolution, so that time and memory stay bounded.
// Empty when nothing prints or the tracing fails.
QPainterPath opaqueOutline(const QImage &image);
