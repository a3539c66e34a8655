// The boundary is computed from the geometry, not from a rendered picture: every curve is
// flattened to within kBoundaryToleranceMm of itself, in millimetres whatever the page's
// units, and Clipper unites the areas of all shapes in one sweep. A picture fine enough for
// that tolerance would take some hundred million pixels for an A4 sheet; the geometry takes
// time in proportion to the number of segments (times their logarithm), and its vertices
// lie on the printed edge.
#include "host/output/boundarytracer.h"

#include "host/model/hostlayer.h"
#include "host/model/pathtools.h"
#include "host/output/clipperareas.h"


#include <cmath>

namespace {

using namespace clipperareas;

static_assert(kToleranceInches == kBoundaryToleranceMm / 25.4);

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
    if (!area.empty())
        m_union.AddPaths(area, CL::ptSubject, true);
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
