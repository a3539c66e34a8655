#pragma once

#include "host/model/hostshape.h"
#include "host/output/overlapclusters.h"

#include <QHash>
#include <QPainterPath>
#include <QPointF>

#include <memory>

#include <clipper.hpp>

// Areas on Clipper's integer grid, shared by the boundary tracer and the plotter export of
// clipped shapes. Clipper works on integers: micrometres keep the rounding far below the
// flattening tolerance, and a drawing of 100 m stays within the range Clipper computes
// fastest in.
namespace clipperareas {

namespace CL = ClipperLib;

constexpr double kUnitsPerInch = 25400.0;
// How far a flattened curve may leave the curve: 0.01 mm.
constexpr double kToleranceInches = 0.01 / 25.4;

// How curves become polylines: within `tolerance` inches, by halving them until they are
// flat (as the plotter export has them) or in the fewest even steps (CurveSteps::Even).
struct Flattening
{
    double tolerance = kToleranceInches;
    bool evenly = false;
};

CL::cInt toUnits(double inches);
QPointF toInches(const CL::IntPoint &point);

// Every subpath flattened, as a closed polygon (as a fill closes it) or, with closed false,
// as the open polyline it is.
CL::Paths polylinesOf(const QPainterPath &path, bool closed, const Flattening &flattening = {});
// The area the path covers under the fill rule, as polygons that do not overlap, outer
// contours counter-clockwise: such areas can be united by adding them up.
CL::Paths areaOf(const QPainterPath &path, Qt::FillRule rule, const Flattening &flattening = {});
// The area a clip lets show: the union of its parts, each by its own fill rule.
CL::Paths areaOf(const ShapeClip &clip, const Flattening &flattening = {});
// The box around every point of the paths.
GridBox boxOf(const CL::Paths &paths);

// The areas of clips, each computed once: shapes clipped by the same clip path share one.
class ClipAreas
{
public:
    explicit ClipAreas(const Flattening &flattening = {})
        : m_flattening(flattening)
    { }

    const CL::Paths &of(const std::shared_ptr<const ShapeClip> &clip);

private:
    Flattening m_flattening;
    QHash<const ShapeClip *, CL::Paths> m_areas;
};

} // namespace clipperareas
