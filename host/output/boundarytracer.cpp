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
#include "host/output/parallelfor.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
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
    for (const QPolygonF &polyline : flattenSubpaths(path, kFlatteningInches, CurveSteps::Even)) {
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

// The polygon without repeated points as a contour that runs the way outer contours run,
// when it is convex (it turns one way, once round); else empty.
CL::Path convexContour(const CL::Path &polygon)
{
    CL::Path contour;
    contour.reserve(polygon.size());
    for (const CL::IntPoint &point : polygon) {
        if (contour.empty() || !(point == contour.back()))
            contour.push_back(point);
    }
    while (contour.size() > 1 && contour.front() == contour.back())
        contour.pop_back();
    const std::size_t count = contour.size();
    if (count < 3)
        return {};
    int sign = 0;
    double turning = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const CL::IntPoint &a = contour[i], &b = contour[(i + 1) % count],
                           &c = contour[(i + 2) % count];
        const double ux = double(b.X - a.X), uy = double(b.Y - a.Y);
        const double vx = double(c.X - b.X), vy = double(c.Y - b.Y);
        const double cross = ux * vy - uy * vx;
        const int turn = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (turn != 0 && sign != 0 && turn != sign)
            return {};
        if (turn != 0)
            sign = turn;
        turning += std::atan2(cross, ux * vx + uy * vy);
    }
    // Once round, not a star that winds round twice, nor a flat back and forth.
    if (sign == 0 || std::abs(std::abs(turning) - 2 * M_PI) > 0.5)
        return {};
    if (!CL::Orientation(contour))
        CL::ReversePath(contour);
    return contour;
}

// The area a fill covers: a single convex polygon (a disc, a rectangle, a rounded one, as
// most stickers are) is one already, anything else is united by its fill rule. `convex`
// tells which.
CL::Paths fillArea(const QPainterPath &path, Qt::FillRule rule, bool *convex)
{
    const CL::Paths polygons = polylinesOf(path, true, kFlattening);
    *convex = false;
    if (polygons.size() == 1) {
        CL::Path contour = convexContour(polygons.front());
        if (!contour.empty()) {
            *convex = true;
            return { std::move(contour) };
        }
    }
    return areaOf(path, rule, kFlattening);
}

// Whether the path is one subpath that ends where it starts, so that its outline runs
// round the whole of its fill.
bool oneClosedSubpath(const QPainterPath &path)
{
    if (path.elementCount() < 3)
        return false;
    for (int i = 1; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo())
            return false;
    }
    return QPointF(path.elementAt(0)) == QPointF(path.elementAt(path.elementCount() - 1));
}

// The outline of a closed convex fill, solid and wider than the grid's rounding, runs round
// the fill on both sides of its edge: the outer contours of the outline's area are the
// area of both, already apart, and the fill inside needs no union with it.
bool outlineHoldsFill(const QPainterPath &path, const ShapeStyle &style)
{
    return style.dashPattern.isEmpty() && style.outlineWidth * kUnitsPerInch >= 8
        && oneClosedSubpath(path);
}

CL::Paths outerContours(CL::Paths area)
{
    area.erase(std::remove_if(area.begin(), area.end(),
                   [](const CL::Path &contour) { return !CL::Orientation(contour); }),
        area.end());
    return area;
}

// The areas of shapes, on any thread: the clips' areas are computed beforehand.
class AreaMaker
{
public:
    explicit AreaMaker(const std::vector<const HostShape *> &shapes);
    ShapeArea of(const HostShape &shape) const;

private:
    QHash<const ShapeClip *, CL::Paths> m_clipAreas;
};

AreaMaker::AreaMaker(const std::vector<const HostShape *> &shapes)
{
    for (const HostShape *shape : shapes) {
        for (const std::shared_ptr<const ShapeClip> &clip : shape->clips()) {
            if (!m_clipAreas.contains(clip.get()))
                m_clipAreas.insert(clip.get(), areaOf(*clip, kFlattening));
        }
    }
}

ShapeArea AreaMaker::of(const HostShape &shape) const
{
    const ShapeStyle &style = shape.style();
    ShapeArea result;
    CL::Paths &area = result.area;
    bool convex = false;
    if (style.filled)
        area = fillArea(shape.path(), style.fillRule, &convex);
    if (style.outlineWidth > 0.0) {
        const CL::Paths stroke
            = areaOf(outlineArea(flattenedPath(shape.path()), style, kFlatteningInches),
                Qt::WindingFill, kFlattening);
        if (convex && outlineHoldsFill(shape.path(), style)) {
            area = outerContours(stroke);
        } else {
            result.separate = area.empty();
            append(area, stroke);
        }
    }
    for (const std::shared_ptr<const ShapeClip> &clip : shape.clips()) {
        if (area.empty())
            break;
        CL::Clipper clipper;
        clipper.AddPaths(area, CL::ptSubject, true);
        clipper.AddPaths(m_clipAreas.value(clip.get()), CL::ptClip, true);
        CL::Paths clipped;
        clipper.Execute(CL::ctIntersection, clipped, CL::pftNonZero, CL::pftNonZero);
        area = std::move(clipped);
        result.separate = true;
    }
    return result;
}

// The union of one cluster's areas, added in the cluster's order, either shape by shape or
// as the unions of consecutive batches of kShapesPerBatch shapes made beforehand.
class ClusterUnion
{
public:
    void add(const CL::Paths &area);
    // The union of a batch and the vertices of the areas it was made of.
    void addBatch(CL::Paths area, std::size_t sourceVertices);
    void outlines(CL::PolyTree &tree);

private:
    CL::Paths m_batch;
    int m_batchShapes = 0;
    std::vector<CL::Paths> m_levels; // the union of 2^i collapsing batches, or empty
    CL::Clipper m_union;
};

void ClusterUnion::add(const CL::Paths &area)
{
    append(m_batch, area);
    if (++m_batchShapes == kShapesPerBatch) {
        addBatch(united(m_batch), vertexCount(m_batch));
        m_batch.clear();
        m_batchShapes = 0;
    }
}

void ClusterUnion::addBatch(CL::Paths area, std::size_t sourceVertices)
{
    if (vertexCount(area) * 2 >= sourceVertices) {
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
    if (!m_batch.empty())
        addBatch(united(m_batch), vertexCount(m_batch));
    m_batch.clear();
    for (const CL::Paths &level : m_levels)
        m_union.AddPaths(level, CL::ptSubject, true);
    m_union.Execute(CL::ctUnion, tree, CL::pftNonZero, CL::pftNonZero);
}

using Contours = std::vector<CL::Path>;

void addContour(const CL::Path &contour, Contours &contours)
{
    if (contour.size() >= 3)
        contours.push_back(leanContour(contour, kThinningUnits));
}

void addOuterContours(const CL::PolyNode &node, Contours &contours)
{
    for (const CL::PolyNode *child : node.Childs) {
        if (!child->IsHole())
            addContour(child->Contour, contours);
        addOuterContours(*child, contours);
    }
}

// A cluster's shapes and where their areas are.
struct Cluster
{
    const QVector<int> &members;
    const std::vector<ShapeArea> &areas;

    const CL::Paths &area(int i) const { return areas[std::size_t(members.at(i))].area; }
};

Contours clusterContours(const Cluster &cluster)
{
    Contours contours;
    const ShapeArea &first = cluster.areas[std::size_t(cluster.members.first())];
    if (cluster.members.size() == 1 && first.separate) {
        // Outer contours run one way and holes the other.
        for (const CL::Path &contour : first.area) {
            if (CL::Orientation(contour))
                addContour(contour, contours);
        }
        return contours;
    }
    ClusterUnion clusterUnion;
    for (int i = 0; i < cluster.members.size(); ++i)
        clusterUnion.add(cluster.area(i));
    CL::PolyTree tree;
    clusterUnion.outlines(tree);
    addOuterContours(tree, contours);
    return contours;
}

// A cluster of more than one batch: the batches' unions made on the worker threads, then
// added in order.
Contours largeClusterContours(const Cluster &cluster)
{
    const int batches = (cluster.members.size() + kShapesPerBatch - 1) / kShapesPerBatch;
    std::vector<CL::Paths> unions(static_cast<std::size_t>(batches));
    std::vector<std::size_t> vertices(static_cast<std::size_t>(batches));
    parallelFor(batches, [&](int batch) {
        CL::Paths areas;
        const int end = std::min(cluster.members.size(), (batch + 1) * kShapesPerBatch);
        for (int i = batch * kShapesPerBatch; i < end; ++i)
            append(areas, cluster.area(i));
        vertices[std::size_t(batch)] = vertexCount(areas);
        unions[std::size_t(batch)] = united(areas);
    });
    ClusterUnion clusterUnion;
    for (int batch = 0; batch < batches; ++batch)
        clusterUnion.addBatch(std::move(unions[std::size_t(batch)]), vertices[std::size_t(batch)]);
    CL::PolyTree tree;
    clusterUnion.outlines(tree);
    Contours contours;
    addOuterContours(tree, contours);
    return contours;
}

void addToBoundary(const Contours &contours, QPainterPath &boundary)
{
    for (const CL::Path &contour : contours) {
        QPolygonF polygon;
        polygon.reserve(int(contour.size()) + 1);
        for (const CL::IntPoint &point : contour)
            polygon.append(toInches(point));
        polygon.append(polygon.first());
        boundary.addPolygon(polygon);
        boundary.closeSubpath();
    }
}

// Runs work(i) for i from 0 up to count in pieces of `piece` items on the thread pool.
void forEachInPieces(int count, int piece, const std::function<void(int)> &work)
{
    parallelFor((count + piece - 1) / piece, [&](int first) {
        const int end = std::min(count, (first + 1) * piece);
        for (int i = first * piece; i < end; ++i)
            work(i);
    });
}

constexpr int kShapesPerPiece = 32;

} // namespace

QPainterPath traceOuterBoundary(const ShapeList &shapes)
{
    std::vector<const HostShape *> visible;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (!shape)
            continue;
        const std::shared_ptr<HostLayer> layer = shape->layer();
        if (!layer || layer->isVisible())
            visible.push_back(shape.get());
    }
    const AreaMaker maker(visible);
    std::vector<ShapeArea> made(visible.size());
    forEachInPieces(int(visible.size()), kShapesPerPiece,
        [&](int i) { made[std::size_t(i)] = maker.of(*visible[std::size_t(i)]); });

    std::vector<ShapeArea> areas;
    std::vector<GridBox> boxes;
    for (ShapeArea &area : made) {
        if (area.area.empty())
            continue;
        boxes.push_back(boxOf(area.area));
        areas.push_back(std::move(area));
    }
    const QVector<QVector<int>> clusters = overlapClusters(boxes);
    // A large cluster is a piece of work of its own; small ones go in pieces of a few.
    std::vector<std::pair<int, int>> pieces;
    for (int i = 0; i < clusters.size(); ++i) {
        const bool large = clusters.at(i).size() > kShapesPerBatch;
        if (large || pieces.empty() || pieces.back().second - pieces.back().first >= kShapesPerPiece
            || clusters.at(pieces.back().first).size() > kShapesPerBatch)
            pieces.emplace_back(i, i + 1);
        else
            pieces.back().second = i + 1;
    }
    std::vector<Contours> contours(std::size_t(clusters.size()));
    parallelFor(int(pieces.size()), [&](int piece) {
        for (int i = pieces[std::size_t(piece)].first; i < pieces[std::size_t(piece)].second; ++i) {
            const Cluster cluster{ clusters.at(i), areas };
            contours[std::size_t(i)] = clusters.at(i).size() > kShapesPerBatch
                ? largeClusterContours(cluster)
                : clusterContours(cluster);
        }
    });
    QPainterPath boundary;
    for (const Contours &cluster : contours)
        addToBoundary(cluster, boundary);
    return boundary;
}
