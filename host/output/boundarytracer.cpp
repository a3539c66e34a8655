// The boundary is computed from the geometry, not from a rendered picture: every curve is
// flattened to within most of kBoundaryToleranceMm of itself, in millimetres whatever the
// page's units, and Clipper unites the areas. A picture fine enough for that tolerance
// would take some hundred million pixels for an A4 sheet; the geometry takes time in
// proportion to the number of segments (times their logarithm), and its vertices lie on
// the printed edge. The shapes are first gathered into clusters whose bounding boxes
// overlap, and each cluster is united on its own, so that the cost follows the overlaps
// rather than the page: a sheet of stickers apart is as many small unions, and a shape
// alone in its cluster, already an area of its own, needs none. Shapes stacked on one
// another inside a cluster (clones of clones, markers on markers) would keep every stacked
// edge active at once in one sweep, which takes time in the square of the stack: so they
// are united a batch at a time first, and a batch whose union collapses is merged with the
// others as a binary counter adds, until little is left of the stack. A batch that does
// not collapse goes straight to the cluster's final sweep. The united contours are then
// thinned to the fewest vertices within the rest of the tolerance.
#include "host/output/boundarytracer.h"

#include "host/model/hostlayer.h"
#include "host/model/pathtools.h"
#include "host/output/clipperareas.h"
#include "host/output/leancontour.h"
#include "host/output/overlapclusters.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using namespace clipperareas;

// Most of the tolerance goes to the curves, which need chords in proportion to the inverse
// square root of it; the rest to the thinning of straight runs, less the rounding of the
// vertices to the grid.
constexpr double kFlatteningMm = kBoundaryToleranceMm * 0.8;
constexpr double kFlatteningInches = kFlatteningMm / 25.4;
constexpr Flattening kFlattening{ kFlatteningInches, true };
constexpr double kThinningUnits
    = (kBoundaryToleranceMm - kFlatteningMm) / 25.4 * kUnitsPerInch - 0.5;

constexpr int kShapesPerBatch = 256;

std::size_t vertexCount(const CL::Paths &paths)
{
    std::size_t count = 0;
    for (const CL::Path &path : paths)
        count += path.size();
    return count;
}

CL::Paths united(const CL::Paths &paths)
{
    CL::Clipper clipper;
    clipper.AddPaths(paths, CL::ptSubject, true);
    CL::Paths result;
    clipper.Execute(CL::ctUnion, result, CL::pftNonZero, CL::pftNonZero);
    return result;
}

void append(CL::Paths &to, const CL::Paths &paths)
{
    to.insert(to.end(), paths.begin(), paths.end());
}

// The path with its curves flattened: the stroker then joins line pieces, which costs a
// fraction of offsetting curves, and its outline stays within the tolerance.
QPainterPath flattenedPath(const QPainterPath &path)
{
    QPainterPath flat;
    for (const QPolygonF &polyline : flattenEvenly(path, kFlatteningInches)) {
        if (polyline.isEmpty())
            continue;
        const bool closed = polyline.size() > 2 && polyline.first() == polyline.last();
        flat.moveTo(polyline.first());
        for (int i = 1; i < polyline.size() - (closed ? 1 : 0); ++i)
            flat.lineTo(polyline.at(i));
        if (closed)
            flat.closeSubpath();
    }
    return flat;
}

// What one shape prints, on the grid.
struct ShapeArea
{
    CL::Paths area;
    // Whether the polygons already do not overlap (one fill, or whatever a clip left), so
    // that the shape alone needs no union.
    bool separate = true;
};

class AreaMaker
{
public:
    ShapeArea of(const HostShape &shape);

private:
    ClipAreas m_clipAreas{ kFlattening };
};

ShapeArea AreaMaker::of(const HostShape &shape)
{
    const ShapeStyle &style = shape.style();
    ShapeArea result;
    CL::Paths &area = result.area;
    if (style.filled)
        area = areaOf(shape.path(), style.fillRule, kFlattening);
    if (style.outlineWidth > 0.0) {
        const CL::Paths stroke
            = areaOf(outlineArea(flattenedPath(shape.path()), style, kFlatteningInches),
                Qt::WindingFill, kFlattening);
        result.separate = area.empty();
        append(area, stroke);
    }
    for (const std::shared_ptr<const ShapeClip> &clip : shape.clips()) {
        if (area.empty())
            break;
        CL::Clipper clipper;
        clipper.AddPaths(area, CL::ptSubject, true);
        clipper.AddPaths(m_clipAreas.of(clip), CL::ptClip, true);
        CL::Paths clipped;
        clipper.Execute(CL::ctIntersection, clipped, CL::pftNonZero, CL::pftNonZero);
        area = std::move(clipped);
        result.separate = true;
    }
    return result;
}

GridBox boxOf(const CL::Paths &paths)
{
    GridBox box{ std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max(),
        std::numeric_limits<long long>::min(), std::numeric_limits<long long>::min() };
    for (const CL::Path &path : paths) {
        for (const CL::IntPoint &point : path) {
            box.left = std::min(box.left, point.X);
            box.top = std::min(box.top, point.Y);
            box.right = std::max(box.right, point.X);
            box.bottom = std::max(box.bottom, point.Y);
        }
    }
    return box;
}

// The union of one cluster's areas, added in the cluster's order.
class ClusterUnion
{
public:
    void add(const CL::Paths &area);
    void outlines(CL::PolyTree &tree);

private:
    void uniteBatch();

    CL::Paths m_batch;
    int m_batchShapes = 0;
    std::vector<CL::Paths> m_levels; // the union of 2^i collapsing batches, or empty
    CL::Clipper m_union;
};

void ClusterUnion::add(const CL::Paths &area)
{
    append(m_batch, area);
    if (++m_batchShapes == kShapesPerBatch)
        uniteBatch();
}

void ClusterUnion::uniteBatch()
{
    if (m_batch.empty())
        return;
    CL::Paths area = united(m_batch);
    const bool collapsed = vertexCount(area) * 2 < vertexCount(m_batch);
    m_batch.clear();
    m_batchShapes = 0;
    if (!collapsed) {
        m_union.AddPaths(area, CL::ptSubject, true);
        return;
    }
    std::size_t level = 0;
    for (; level < m_levels.size() && !m_levels[level].empty(); ++level) {
        append(area, m_levels[level]);
        area = united(area);
        m_levels[level].clear();
    }
    if (level == m_levels.size())
        m_levels.emplace_back();
    m_levels[level] = std::move(area);
}

void ClusterUnion::outlines(CL::PolyTree &tree)
{
    uniteBatch();
    for (const CL::Paths &level : m_levels)
        m_union.AddPaths(level, CL::ptSubject, true);
    m_union.Execute(CL::ctUnion, tree, CL::pftNonZero, CL::pftNonZero);
}

void addContour(const CL::Path &contour, QPainterPath &boundary)
{
    if (contour.size() < 3)
        return;
    const CL::Path lean = leanContour(contour, kThinningUnits);
    QPolygonF polygon;
    polygon.reserve(int(lean.size()) + 1);
    for (const CL::IntPoint &point : lean)
        polygon.append(toInches(point));
    polygon.append(polygon.first());
    boundary.addPolygon(polygon);
    boundary.closeSubpath();
}

void addOuterContours(const CL::PolyNode &node, QPainterPath &boundary)
{
    for (const CL::PolyNode *child : node.Childs) {
        if (!child->IsHole())
            addContour(child->Contour, boundary);
        addOuterContours(*child, boundary);
    }
}

void addCluster(
    const QVector<int> &members, const std::vector<ShapeArea> &areas, QPainterPath &boundary)
{
    const ShapeArea &first = areas[std::size_t(members.first())];
    if (members.size() == 1 && first.separate) {
        // Outer contours run one way and holes the other.
        for (const CL::Path &contour : first.area) {
            if (CL::Orientation(contour))
                addContour(contour, boundary);
        }
        return;
    }
    ClusterUnion cluster;
    for (const int member : members)
        cluster.add(areas[std::size_t(member)].area);
    CL::PolyTree tree;
    cluster.outlines(tree);
    addOuterContours(tree, boundary);
}

} // namespace

QPainterPath traceOuterBoundary(const ShapeList &shapes)
{
    AreaMaker maker;
    std::vector<ShapeArea> areas;
    std::vector<GridBox> boxes;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (!shape)
            continue;
        const std::shared_ptr<HostLayer> layer = shape->layer();
        if (layer && !layer->isVisible())
            continue;
        ShapeArea area = maker.of(*shape);
        if (area.area.empty())
            continue;
        boxes.push_back(boxOf(area.area));
        areas.push_back(std::move(area));
    }
    QPainterPath boundary;
    for (const QVector<int> &members : overlapClusters(boxes))
        addCluster(members, areas, boundary);
    return boundary;
}
