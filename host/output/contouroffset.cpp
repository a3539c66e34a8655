// Clipper offsets polygons on its integer grid (micrometres, as the tracer unites them). An
// outward offset of all contours at once would swallow a sticker lying in the hole of
// another, since the tracer keeps outer outlines alone: so the contours are sorted into
// nesting levels first (an even-odd union puts a nested contour under a hole), and each
// level is offset on its own, its contours merging where they meet. Inward, each contour is
// offset by itself, which costs no more and tells which ones vanish. A distance that differs
// between x and y is an elliptic offset: the drawing is squeezed in y until the two are
// equal, offset, and stretched back.
#include "host/output/contouroffset.h"

#include "host/output/clipperareas.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace clipperareas;

constexpr double kToleranceUnits = kContourOffsetToleranceMm / 25.4 * kUnitsPerInch;

// The contours by nesting level, each with outer (positive) orientation.
std::vector<CL::Paths> nestingLevels(const CL::Paths &contours)
{
    CL::Clipper clipper;
    clipper.AddPaths(contours, CL::ptSubject, true);
    CL::PolyTree tree;
    clipper.Execute(CL::ctUnion, tree, CL::pftEvenOdd, CL::pftEvenOdd);
    std::vector<CL::Paths> levels;
    std::vector<std::pair<const CL::PolyNode *, std::size_t>> pending;
    for (const CL::PolyNode *child : tree.Childs)
        pending.emplace_back(child, 0);
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        if (levels.size() <= level)
            levels.resize(level + 1);
        CL::Path contour = node->Contour;
        if (!CL::Orientation(contour))
            CL::ReversePath(contour);
        levels[level].push_back(std::move(contour));
        for (const CL::PolyNode *child : node->Childs)
            pending.emplace_back(child, level + 1);
    }
    return levels;
}

void addOuterContours(const CL::PolyNode &node, QPainterPath &to)
{
    for (const CL::PolyNode *child : node.Childs) {
        if (!child->IsHole() && child->Contour.size() >= 3) {
            QPolygonF polygon;
            polygon.reserve(int(child->Contour.size()) + 1);
            for (const CL::IntPoint &point : child->Contour)
                polygon.append(toInches(point));
            polygon.append(polygon.first());
            to.addPolygon(polygon);
            to.closeSubpath();
        }
        addOuterContours(*child, to);
    }
}

// Into `tree`, as Clipper's trees cannot be copied.
void offsetTogether(const CL::Paths &contours, double delta, double tolerance, CL::PolyTree &tree)
{
    CL::ClipperOffset offset;
    offset.ArcTolerance = tolerance;
    offset.AddPaths(contours, CL::jtRound, CL::etClosedPolygon);
    offset.Execute(tree, delta);
}

OffsetContours grown(const CL::Paths &contours, double delta, double tolerance)
{
    OffsetContours result;
    for (const CL::Paths &level : nestingLevels(contours)) {
        CL::PolyTree tree;
        offsetTogether(level, delta, tolerance, tree);
        addOuterContours(tree, result.contours);
    }
    return result;
}

OffsetContours shrunk(const CL::Paths &contours, double delta, double tolerance)
{
    OffsetContours result;
    for (const CL::Path &contour : contours) {
        if (std::abs(CL::Area(contour)) <= 0.0)
            continue;
        CL::Path outer = contour;
        if (!CL::Orientation(outer))
            CL::ReversePath(outer);
        CL::PolyTree tree;
        offsetTogether(CL::Paths{ outer }, delta, tolerance, tree);
        if (tree.ChildCount() == 0)
            ++result.vanished;
        addOuterContours(tree, result.contours);
    }
    return result;
}

} // namespace

std::optional<OffsetContours> offsetContours(const QPainterPath &contours, double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return OffsetContours{ contours, 0 };
    if (dx == 0.0 || dy == 0.0 || (dx < 0.0) != (dy < 0.0))
        return std::nullopt;
    // Squeezed in y by dx / dy, the vertical distance becomes dx; the tolerance shrinks with
    // the larger of the two stretches that undo it.
    const double squeeze = dx / dy;
    const double tolerance = kToleranceUnits * std::min(1.0, squeeze);
    const CL::Paths paths = polylinesOf(QTransform::fromScale(1.0, squeeze).map(contours), true);
    const double delta = dx * kUnitsPerInch;
    OffsetContours result
        = delta > 0.0 ? grown(paths, delta, tolerance) : shrunk(paths, delta, tolerance);
    if (squeeze != 1.0)
        result.contours = QTransform::fromScale(1.0, 1.0 / squeeze).map(result.contours);
    return result;
}
