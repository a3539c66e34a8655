#include "cutdata/pathgeometry.h"

#include <algorithm>

namespace {

const QLineF *firstSegment(const CutPathList &paths)
{
    const auto path = std::find_if(
        paths.begin(), paths.end(), [](const CutPath &p) { return !p.segments.isEmpty(); });
    return path == paths.end() ? nullptr : &path->segments.first();
}

template <typename Pick> void extendCorner(QPointF &corner, const CutPath &path, Pick pick)
{
    for (const QLineF &segment : path.segments) {
        corner.setX(pick(corner.x(), pick(segment.x1(), segment.x2())));
        corner.setY(pick(corner.y(), pick(segment.y1(), segment.y2())));
    }
}

double smaller(double a, double b)
{
    return std::min(a, b);
}

double larger(double a, double b)
{
    return std::max(a, b);
}

template <typename Map> CutPathList mapPoints(CutPathList paths, Map map)
{
    for (CutPath &path : paths) {
        for (QLineF &segment : path.segments)
            segment = QLineF(map(segment.p1()), map(segment.p2()));
    }
    return paths;
}

} // namespace

QPointF minCorner(const CutPathList &paths)
{
    const QLineF *first = firstSegment(paths);
    if (!first)
        return QPointF(0, 0);
    QPointF corner = first->p1();
    for (const CutPath &path : paths)
        extendCorner(corner, path, smaller);
    return corner;
}

QPointF pathMinCorner(const CutPath &path)
{
    if (path.segments.isEmpty())
        return QPointF(0, 0);
    QPointF corner = path.segments.first().p1();
    extendCorner(corner, path, smaller);
    return corner;
}

QPointF pathMaxCorner(const CutPath &path)
{
    if (path.segments.isEmpty())
        return QPointF(0, 0);
    QPointF corner = path.segments.first().p1();
    extendCorner(corner, path, larger);
    return corner;
}

CutPathList scaleDown(CutPathList paths, double factor)
{
    const QPointF m = minCorner(paths);
    return mapPoints(std::move(paths), [m, factor](const QPointF &p) {
        return QPointF((p.x() - m.x()) / factor + m.x(), (p.y() - m.y()) / factor + m.y());
    });
}

CutPathList flipY(CutPathList paths, double height)
{
    return mapPoints(
        std::move(paths), [height](const QPointF &p) { return QPointF(p.x(), height - p.y()); });
}

CutPathList translate(CutPathList paths, double dx, double dy)
{
    return mapPoints(
        std::move(paths), [dx, dy](const QPointF &p) { return QPointF(p.x() - dx, p.y() - dy); });
}
