// The passes over every point are shared by the worker threads in chunks of consecutive
// paths; each point's arithmetic is the same as on one thread, so the coordinates are too.
#include "cutdata/pathgeometry.h"

#include "cutdata/parallelpaths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr qsizetype kChunkSegments = 50000;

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
    // Detached here, so that the workers only write what the list already holds.
    CutPath *data = paths.data();
    forEachChunk(pathChunks(paths, kChunkSegments), [data, &map](int, int first, int end) {
        for (int i = first; i < end; ++i) {
            for (QLineF &segment : data[i].segments)
                segment = QLineF(map(segment.p1()), map(segment.p2()));
        }
    });
    return paths;
}

// The point maps of the transforms, one place for each formula.
QPointF scaledDown(const QPointF &p, const QPointF &m, double factor)
{
    return QPointF((p.x() - m.x()) / factor + m.x(), (p.y() - m.y()) / factor + m.y());
}

QPointF flipped(const QPointF &p, double height)
{
    return QPointF(p.x(), height - p.y());
}

QPointF moved(const QPointF &p, double dx, double dy)
{
    return QPointF(p.x() - dx, p.y() - dy);
}

} // namespace

QPointF minCorner(const CutPathList &paths)
{
    const QLineF *first = firstSegment(paths);
    if (!first)
        return QPointF(0, 0);
    // In one pass the corner starts at the first point and each smaller value replaces it:
    // a NaN there stays, a NaN later is passed over, and of equal values (0 and -0) the
    // first stays. Each range starts from infinity and the ranges are taken in order, which
    // gives the same corner.
    const PathChunks chunks = pathChunks(paths, kChunkSegments);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    std::vector<QPointF> corners(std::size_t(chunks.count()), QPointF(infinity, infinity));
    const CutPath *data = paths.constData();
    forEachChunk(chunks, [&corners, data](int chunk, int first, int end) {
        QPointF &corner = corners[std::size_t(chunk)];
        for (int i = first; i < end; ++i)
            extendCorner(corner, data[i], smaller);
    });
    QPointF corner = first->p1();
    for (const QPointF &range : corners) {
        corner.setX(smaller(corner.x(), range.x()));
        corner.setY(smaller(corner.y(), range.y()));
    }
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
    return mapPoints(
        std::move(paths), [m, factor](const QPointF &p) { return scaledDown(p, m, factor); });
}

CutPathList flipY(CutPathList paths, double height)
{
    return mapPoints(std::move(paths), [height](const QPointF &p) { return flipped(p, height); });
}

CutPathList translate(CutPathList paths, double dx, double dy)
{
    return mapPoints(std::move(paths), [dx, dy](const QPointF &p) { return moved(p, dx, dy); });
}

CutPathList placeOnJob(CutPathList paths, double factor, double height, double dx, double dy)
{
    if (factor == 1.0) {
        return mapPoints(std::move(paths),
            [height, dx, dy](const QPointF &p) { return moved(flipped(p, height), dx, dy); });
    }
    const QPointF m = minCorner(paths);
    return mapPoints(std::move(paths), [m, factor, height, dx, dy](const QPointF &p) {
        return moved(flipped(scaledDown(p, m, factor), height), dx, dy);
    });
}
