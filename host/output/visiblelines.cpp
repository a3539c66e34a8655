#include "host/output/visiblelines.h"

using namespace clipperareas;

QPainterPath VisibleLines::of(const HostShape &shape)
{
    if (shape.clips().isEmpty())
        return shape.path();
    // Each subpath as the open line the knife follows: a closed contour that leaves a clip
    // becomes the pieces inside it.
    CL::Paths lines = polylinesOf(shape.path(), false);
    for (const std::shared_ptr<const ShapeClip> &clip : shape.clips()) {
        if (lines.empty())
            break;
        CL::Clipper clipper;
        clipper.AddPaths(lines, CL::ptSubject, false);
        clipper.AddPaths(m_clipAreas.of(clip), CL::ptClip, true);
        CL::PolyTree inside;
        clipper.Execute(CL::ctIntersection, inside, CL::pftNonZero, CL::pftNonZero);
        lines.clear();
        CL::OpenPathsFromPolyTree(inside, lines);
    }
    QPainterPath visible;
    for (const CL::Path &line : lines) {
        if (line.size() < 2)
            continue;
        visible.moveTo(toInches(line.front()));
        for (std::size_t i = 1; i < line.size(); ++i)
            visible.lineTo(toInches(line[i]));
    }
    return visible;
}
