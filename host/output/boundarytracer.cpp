#include "host/output/boundarytracer.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace {

QPainterPath visibleArea(const HostShape &shape)
{
    const ShapeStyle &style = shape.style();
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(style.outlineWidth, ShapeStyle::hairlineWidth));
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath area = stroker.createStroke(shape.path());
    if (style.filled) {
        QPainterPath fill = shape.path();
        fill.setFillRule(Qt::OddEvenFill);
        area = area.united(fill);
    }
    return area;
}

bool liesInside(const QPolygonF &inner, const QPolygonF &outer)
{
    return outer.boundingRect().contains(inner.boundingRect())
        && outer.containsPoint(inner.first(), Qt::OddEvenFill);
}

} // namespace

QPainterPath traceOuterBoundary(const ShapeList &shapes)
{
    QPainterPath united;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape)
            united = united.united(visibleArea(*shape));
    }
    const QList<QPolygonF> regions = united.simplified().toSubpathPolygons();
    QPainterPath boundary;
    for (int i = 0; i < regions.size(); ++i) {
        const QPolygonF &region = regions.at(i);
        if (region.size() < 3)
            continue;
        bool enclosed = false;
        for (int j = 0; j < regions.size() && !enclosed; ++j)
            enclosed = j != i && regions.at(j).size() >= 3 && liesInside(region, regions.at(j));
        if (enclosed)
            continue;
        boundary.addPolygon(region);
        boundary.closeSubpath();
    }
    return boundary;
}
