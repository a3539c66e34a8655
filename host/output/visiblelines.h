#pragma once

#include "host/model/hostshape.h"
#include "host/output/clipperareas.h"

#include <QPainterPath>

// The lines of shapes that a plotter export draws: a shape's path as it is, or, for a shape
// clipped in the file it came from, only the pieces of its path inside all of its clips, as
// the drawing shows it. Those pieces are open subpaths of lines, the curves flattened to
// within 0.01 mm, in page inches. The areas of clips shared by many shapes are computed once.
class VisibleLines
{
public:
    QPainterPath of(const HostShape &shape);

private:
    clipperareas::ClipAreas m_clipAreas;
};
