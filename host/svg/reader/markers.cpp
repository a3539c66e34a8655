#include "host/svg/reader/markers.h"

#include <cmath>

namespace svgreader {

namespace {

std::optional<double> directionOf(const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    if (d.x() == 0.0 && d.y() == 0.0)
        return std::nullopt;
    return std::atan2(d.y(), d.x()) * 180.0 / M_PI;
}

} // namespace

QVector<MarkerVertex> markerVertices(const QPainterPath &path)
{
    QVector<MarkerVertex> vertices;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF here(element.x, element.y);
        if (element.type == QPainterPath::MoveToElement || vertices.isEmpty()) {
            vertices.append(MarkerVertex{ here, std::nullopt, std::nullopt });
            continue;
        }
        const QPointF from = vertices.last().at;
        QVector<QPointF> points{ from, here };
        if (element.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            points = { from, here, QPointF(second.x, second.y), QPointF(end.x, end.y) };
            i += 2;
        }
        std::optional<double> out;
        for (int k = 1; k < points.size() && !out; ++k)
            out = directionOf(from, points.at(k));
        std::optional<double> in;
        for (int k = points.size() - 2; k >= 0 && !in; --k)
            in = directionOf(points.at(k), points.last());
        vertices.last().out = out;
        vertices.append(MarkerVertex{ points.last(), in, std::nullopt });
    }
    return vertices;
}

double bisector(const MarkerVertex &vertex)
{
    if (vertex.in && vertex.out) {
        const double a = *vertex.in * M_PI / 180.0;
        const double b = *vertex.out * M_PI / 180.0;
        return std::atan2(std::sin(a) + std::sin(b), std::cos(a) + std::cos(b)) * 180.0 / M_PI;
    }
    return vertex.out.value_or(vertex.in.value_or(0.0));
}

double markerAngle(const Node &marker, double direction, bool atStart)
{
    double angle = direction;
    const QString orient = marker.attribute(QStringLiteral("orient")).trimmed();
    if (orient == QLatin1String("auto-start-reverse")) {
        if (atStart)
            angle += 180.0;
    } else if (orient != QLatin1String("auto")) {
        QString degrees = orient;
        if (degrees.endsWith(QLatin1String("deg")))
            degrees.chop(3);
        bool ok = false;
        angle = degrees.toDouble(&ok);
        if (!ok || !std::isfinite(angle))
            angle = 0.0;
    }
    return angle;
}

double markerScale(const Node &marker, double strokeWidth)
{
    return marker.attribute(QStringLiteral("markerUnits")).trimmed()
            == QLatin1String("userSpaceOnUse")
        ? 1.0
        : strokeWidth;
}

QTransform markerPlacement(const QPointF &at, double angle, double scale, const QPointF &reference)
{
    QTransform place;
    place.translate(at.x(), at.y());
    place.rotate(angle);
    place.scale(scale, scale);
    place.translate(-reference.x(), -reference.y());
    return place;
}

} // namespace svgreader
