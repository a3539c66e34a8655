// The boundary is computed from the geometry, not from a rendered picture: every curve is
// flattened to within kBoundaryToleranceMm of itself, in millimetres whatever the page's
// units, and Clipper unites the areas of all shapes in one sweep. A picture fine enough for
// that tolerance would take some hundred million pixels for an A4 sheet; the geometry takes
// time in proportion to the number of segments (times their logarithm), and its vertices
// lie on the printed edge. Shapes stacked on one another (clones of clones, markers on
// markers) would keep every stacked edge active at once in one sweep, which takes time in
// the square of the stack: so shapes are united a batch at a time first, and a batch whose
// union collapses is merged with the others as a binary counter adds, until little is left
// of the stack. A batch that does not collapse goes straight to the final sweep.
#include "host/output/boundarytracer.h"

#include "host/model/hostlayer.h"
#include "host/model/pathtools.h"
#include "host/output/clipperareas.h"

#include <cmath>
#include <vector>

namespace {

using namespace clipperareas;

static_assert(kToleranceInches == kBoundaryToleranceMm / 25.4);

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
    for (const QPolygonF &polyline : flattenSubpaths(path, kToleranceInches)) {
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

class Tracer
{
public:
    void add(const HostShape &shape);
    QPainterPath outlines();

private:
    static void addOuterContours(const CL::PolyNode &node, QPainterPath &boundary);
    void uniteBatch();

    CL::Paths m_batch;
    int m_batchShapes = 0;
    std::vector<CL::Paths> m_levels; // the union of 2^i collapsing batches, or empty
    CL::Clipper m_union;
    ClipAreas m_clipAreas;
};

void Tracer::add(const HostShape &shape)
{
    const ShapeStyle &style = shape.style();
    CL::Paths area;
    if (style.filled)
        area = areaOf(shape.path(), style.fillRule);
    if (style.outlineWidth > 0.0) {
        const CL::Paths stroke = areaOf(
            outlineArea(flattenedPath(shape.path()), style, kToleranceInches), Qt::WindingFill);
        area.insert(area.end(), stroke.begin(), stroke.end());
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
    }
    if (area.empty())
        return;
    append(m_batch, area);
    if (++m_batchShapes == kShapesPerBatch)
        uniteBatch();
}

void Tracer::uniteBatch()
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

void Tracer::addOuterContours(const CL::PolyNode &node, QPainterPath &boundary)
{
    for (const CL::PolyNode *child : node.Childs) {
        if (!child->IsHole() && child->Contour.size() >= 3) {
            QPolygonF polygon;
            polygon.reserve(int(child->Contour.size()) + 1);
            for (const CL::IntPoint &point : child->Contour)
                polygon.append(toInches(point));
            polygon.append(polygon.first());
            boundary.addPolygon(polygon);
            boundary.closeSubpath();
        }
        addOuterContours(*child, boundary);
    }
}

QPainterPath Tracer::outlines()
{
    uniteBatch();
    for (const CL::Paths &level : m_levels)
        m_union.AddPaths(level, CL::ptSubject, true);
    CL::PolyTree tree;
    m_union.Execute(CL::ctUnion, tree, CL::pftNonZero, CL::pftNonZero);
    QPainterPath boundary;
    addOuterContours(tree, boundary);
    return boundary;
}

} // namespace

QPainterPath traceOuterBoundary(const ShapeList &shapes)
{
    Tracer tracer;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (!shape)
            continue;
        const std::shared_ptr<HostLayer> layer = shape->layer();
        if (layer && !layer->isVisible())
            continue;
        tracer.add(*shape);
    }
    return tracer.outlines();
}
