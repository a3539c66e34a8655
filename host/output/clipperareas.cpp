/*
 * Turns painter paths in inches into polygons on Clipper's integer grid and unites them into
 * areas. A path is flattened, its points are rounded to the grid, and a union under the fill rule
 * resolves the overlaps. A clip's area is built from the areas of its parts, and the cache keeps
 * such results by clip.
 */
#include "host/output/clipperareas.h"

#include "host/model/pathtools.h"

#include <cmath>
#include <limits>

namespace clipperareas {

CL::cInt toUnits(double inches)
{
    // Rounds to the nearest unit, halves away from zero, where a bare cast would cut towards zero:
    // 1.99996 inches is 50798.98 units and becomes 50799.
    return CL::cInt(std::llround(inches * kUnitsPerInch));
}

QPointF toInches(const CL::IntPoint &point)
{
    return QPointF(point.X / kUnitsPerInch, point.Y / kUnitsPerInch);
}

CL::Paths polylinesOf(const QPainterPath &path, bool closed, const Flattening &flattening)
{
    CL::Paths polylines;
    const QVector<QPolygonF> flat = flattenSubpaths(
        path, flattening.tolerance, flattening.evenly ? CurveSteps::Even : CurveSteps::Halved);
    for (const QPolygonF &polyline : flat) {
        // A polygon needs three points, an open line two; shorter subpaths are dropped, so the
        // result may hold fewer polylines than the path has subpaths.
        if (polyline.size() < (closed ? 3 : 2))
            continue;
        CL::Path points;
        points.reserve(polyline.size());
        for (const QPointF &point : polyline)
            points.emplace_back(toUnits(point.x()), toUnits(point.y()));
        polylines.push_back(std::move(points));
    }
    return polylines;
}

CL::Paths areaOf(const QPainterPath &path, Qt::FillRule rule, const Flattening &flattening)
{
    const CL::Paths polygons = polylinesOf(path, true, flattening);
    if (polygons.empty())
        return {};
    CL::Clipper clipper;
    clipper.AddPaths(polygons, CL::ptSubject, true);
    CL::Paths area;
    // For two nested squares drawn the same way round, the inner one winds twice: a hole by
    // even-odd, filled by non-zero.
    const CL::PolyFillType fill = rule == Qt::OddEvenFill ? CL::pftEvenOdd : CL::pftNonZero;
    clipper.Execute(CL::ctUnion, area, fill, fill);
    return area;
}

CL::Paths areaOf(const ShapeClip &clip, const Flattening &flattening)
{
    CL::Clipper clipper;
    // Each part is resolved by its own rule first, so non-zero can then unite them all: where one
    // part's hole (0) lies under another part (1), the sum is 1 and the spot shows.
    for (const QPainterPath &part : clip.parts)
        clipper.AddPaths(areaOf(part, part.fillRule(), flattening), CL::ptSubject, true);
    CL::Paths area;
    clipper.Execute(CL::ctUnion, area, CL::pftNonZero, CL::pftNonZero);
    return area;
}

const CL::Paths &ClipAreas::of(const std::shared_ptr<const ShapeClip> &clip)
{
    // The key is the bare address and holds no ownership, so a clip must outlive its entry here. A
    // miss writes to the hash, so concurrent calls need a lock.
    const auto found = m_areas.constFind(clip.get());
    if (found != m_areas.constEnd())
        return found.value();
    return m_areas[clip.get()] = areaOf(*clip, m_flattening);
}

GridBox boxOf(const CL::Paths &paths)
{
    // Starts inside out so that the first point sets all four sides; without points the box stays
    // that way, left greater than right.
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

} // namespace clipperareas
