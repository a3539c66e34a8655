// Clipper offsets polygons on its integer grid (micrometres, as the tracer unites them). An
// outward offset of all contours at once would swallow a sticker lying in the hole of
// another, since the tracer keeps outer outlines alone: so the contours are sorted into
// nesting levels first (an even-odd union puts a nested contour under a hole), and each
// level is offset on its own. There each contour is offset by itself and united only with
// those whose offsets' boxes touch, as one sweep over a whole sheet would keep a row of
// stickers active at every step. Inward, each contour is offset by itself, which tells which
// ones vanish. A distance that differs between x and y is an elliptic offset: the drawing is
// squeezed in y until the two are equal, offset, and stretched back.
#include "host/output/contouroffset.h"

#include "host/output/clipperareas.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using namespace clipperareas;

constexpr double kToleranceUnits = kContourOffsetToleranceMm / 25.4 * kUnitsPerInch;

// Whether a box lies within another: only then may a contour be nested in another. A sweep
// across x keeps the boxes that reach the current one.
bool anyBoxWithin(const std::vector<GridBox> &boxes)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
        [&boxes](std::size_t a, std::size_t b) { return boxes[a].left < boxes[b].left; });
    std::vector<std::size_t> active;
    for (const std::size_t i : order) {
        const GridBox &box = boxes[i];
        active.erase(std::remove_if(active.begin(), active.end(),
                         [&](std::size_t j) { return boxes[j].right < box.left; }),
            active.end());
        for (const std::size_t j : active) {
            const GridBox &other = boxes[j];
            const bool within = other.left <= box.left && box.right <= other.right
                && other.top <= box.top && box.bottom <= other.bottom;
            const bool around = box.left <= other.left && other.right <= box.right
                && box.top <= other.top && other.bottom <= box.bottom;
            if (within || around)
                return true;
        }
        active.push_back(i);
    }
    return false;
}

// The contours by nesting level, each with outer (positive) orientation. Without a contour's
// box inside another's, all are of one level; else an even-odd union orients a contour
// nested at an odd depth as a hole, and only when there is one is the nesting read from a
// tree, which Clipper builds in time that grows faster than the contours.
std::vector<CL::Paths> nestingLevels(const CL::Paths &contours)
{
    std::vector<GridBox> boxes;
    boxes.reserve(contours.size());
    for (const CL::Path &contour : contours)
        boxes.push_back(boxOf(CL::Paths{ contour }));
    if (!anyBoxWithin(boxes)) {
        CL::Paths outer = contours;
        for (CL::Path &contour : outer) {
            if (!CL::Orientation(contour))
                CL::ReversePath(contour);
        }
        return { outer };
    }
    CL::Clipper clipper;
    clipper.AddPaths(contours, CL::ptSubject, true);
    CL::Paths united;
    clipper.Execute(CL::ctUnion, united, CL::pftEvenOdd, CL::pftEvenOdd);
    if (std::all_of(united.begin(), united.end(),
            [](const CL::Path &contour) { return CL::Orientation(contour); }))
        return { united };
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

// The outer contours of an offset, at any depth: those a union orients positively (a hole
// runs the other way round).
void addOuterContours(const CL::Paths &paths, QPainterPath &to)
{
    for (const CL::Path &contour : paths) {
        if (contour.size() < 3 || !CL::Orientation(contour))
            continue;
        QPolygonF polygon;
        polygon.reserve(int(contour.size()) + 1);
        for (const CL::IntPoint &point : contour)
            polygon.append(toInches(point));
        polygon.append(polygon.first());
        to.addPolygon(polygon);
        to.closeSubpath();
    }
}

CL::Paths offsetTogether(const CL::Paths &contours, double delta, double tolerance)
{
    CL::ClipperOffset offset;
    offset.ArcTolerance = tolerance;
    offset.AddPaths(contours, CL::jtRound, CL::etClosedPolygon);
    CL::Paths result;
    offset.Execute(result, delta);
    return result;
}

// Each contour offset by itself, then united with those its offset may touch: a sweep over
// all of them at once would keep a whole row of stickers active at every step.
OffsetContours grown(const CL::Paths &contours, double delta, double tolerance)
{
    OffsetContours result;
    for (const CL::Paths &level : nestingLevels(contours)) {
        std::vector<CL::Paths> offsets;
        std::vector<GridBox> boxes;
        offsets.reserve(level.size());
        for (const CL::Path &contour : level) {
            offsets.push_back(offsetTogether(CL::Paths{ contour }, delta, tolerance));
            boxes.push_back(boxOf(offsets.back()));
        }
        for (const QVector<int> &cluster : overlapClusters(boxes)) {
            if (cluster.size() == 1) {
                addOuterContours(offsets[std::size_t(cluster.first())], result.contours);
                continue;
            }
            CL::Clipper clipper;
            for (const int i : cluster)
                clipper.AddPaths(offsets[std::size_t(i)], CL::ptSubject, true);
            CL::Paths united;
            clipper.Execute(CL::ctUnion, united, CL::pftNonZero, CL::pftNonZero);
            addOuterContours(united, result.contours);
        }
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
        const CL::Paths offset = offsetTogether(CL::Paths{ outer }, delta, tolerance);
        if (offset.empty())
            ++result.vanished;
        addOuterContours(offset, result.contours);
    }
    return result;
}

} // namespace

std::optional<OffsetContours> offsetContours(const QPainterPath &contours, double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return OffsetContours{ contours, 0 };
    // A round join takes more steps the larger the distance: beyond the limit it would take
    // more memory than any sheet is worth.
    const double limit = kMaxContourOffsetMm / 25.4;
    if (!(std::abs(dx) <= limit && std::abs(dy) <= limit) || dx == 0.0 || dy == 0.0
        || (dx < 0.0) != (dy < 0.0))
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
