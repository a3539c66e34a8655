#include "host/svg/reader/markers.h"

#include <cmath>

namespace svgreader {

namespace {

// A segment between two vertices as a cubic (a line's control points are its ends, the other
// way round), or a lone point of an outline.
struct Segment
{
    bool lonePoint = false;
    QPointF p1, p2, p3, p4;
};

Segment lonePoint(const QPointF &at)
{
    return Segment{ true, at, at, at, at };
}

QVector<Segment> segmentsOf(const QVector<SvgPathCommand> &commands)
{
    enum State
    {
        Initial,
        NewSubpath,
        InSubpath,
        ClosedSubpath
    };
    State state = Initial;
    QVector<Segment> segments;
    QPointF current;
    QPointF subpathStart;
    for (const SvgPathCommand &command : commands) {
        const QPointF last = current;
        switch (command.kind) {
        case SvgPathCommand::Move:
            current = subpathStart = command.end;
            // A moveto after a moveto leaves the first as a lone point; one after a
            // closepath starts afresh.
            if (state == NewSubpath)
                segments.append(lonePoint(last));
            state = state == ClosedSubpath ? Initial : NewSubpath;
            break;
        case SvgPathCommand::Line:
        case SvgPathCommand::Close:
            current = command.kind == SvgPathCommand::Close ? subpathStart : command.end;
            segments.append(Segment{ false, last, current, last, current });
            state = command.kind == SvgPathCommand::Close ? ClosedSubpath : InSubpath;
            break;
        case SvgPathCommand::Curve:
            current = command.end;
            segments.append(Segment{ false, last, command.control1, command.control2, current });
            state = InSubpath;
            break;
        }
    }
    if (state == NewSubpath)
        segments.append(lonePoint(current));
    return segments;
}

// The directions a segment leaves its start and reaches its end; none for one of no length.
std::optional<std::pair<QPointF, QPointF>> directionsOf(const Segment &s)
{
    const auto same = [](const QPointF &a, const QPointF &b) { return a == b; };
    if (same(s.p1, s.p2) && same(s.p1, s.p3) && same(s.p1, s.p4))
        return std::nullopt;
    if (same(s.p1, s.p2) && (same(s.p1, s.p3) || same(s.p3, s.p4)))
        return std::pair{ s.p4 - s.p1, s.p4 - s.p1 };
    if (same(s.p2, s.p3) && same(s.p2, s.p4))
        return std::pair{ s.p4 - s.p1, s.p4 - s.p1 };
    if (same(s.p1, s.p2))
        return std::pair{ s.p3 - s.p1, s.p4 - s.p3 };
    if (same(s.p3, s.p4))
        return std::pair{ s.p2 - s.p1, s.p4 - s.p2 };
    return std::pair{ s.p2 - s.p1, s.p4 - s.p3 };
}

// The direction the outline arrives with at the end of segment `i`, looking back past
// segments of no length; none at a lone point or the outline's start.
std::optional<QPointF> incoming(const QVector<Segment> &segments, int i)
{
    for (int j = i; j >= 0; --j) {
        if (segments.at(j).lonePoint)
            return std::nullopt;
        if (const auto directions = directionsOf(segments.at(j)))
            return directions->second;
    }
    return std::nullopt;
}

std::optional<QPointF> outgoing(const QVector<Segment> &segments, int i)
{
    for (int j = i; j < segments.size(); ++j) {
        if (segments.at(j).lonePoint)
            return std::nullopt;
        if (const auto directions = directionsOf(segments.at(j)))
            return directions->first;
    }
    return std::nullopt;
}

// In radians within [0, 2 pi).
double angleOf(const std::optional<QPointF> &vector)
{
    const double angle = vector ? std::atan2(vector->y(), vector->x()) : 0.0;
    return angle < 0.0 ? angle + 2.0 * M_PI : angle;
}

double bisect(double from, double to)
{
    const double half = (to - from) * 0.5;
    return std::fabs(half) > M_PI_2 ? from + half - M_PI : from + half;
}

double between(const std::optional<QPointF> &in, const std::optional<QPointF> &out)
{
    if (in && out)
        return bisect(angleOf(in), angleOf(out));
    return angleOf(in ? in : out);
}

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

} // namespace

QVector<MarkerPlace> markerPlaces(const QVector<SvgPathCommand> &commands)
{
    const QVector<Segment> segments = segmentsOf(commands);
    QVector<MarkerPlace> places;
    bool inSubpath = false;
    for (int i = 0; i < segments.size(); ++i) {
        const Segment &segment = segments.at(i);
        if (segment.lonePoint) {
            // The end of the outline before it, then the point itself, pointing nowhere.
            if (inSubpath)
                places.append(MarkerPlace{ segments.at(i - 1).p4,
                    degrees(angleOf(incoming(segments, i - 1))), MarkerPlace::Mid });
            places.append(MarkerPlace{ segment.p1, 0.0, MarkerPlace::Mid });
            inSubpath = false;
        } else if (!inSubpath) {
            places.append(MarkerPlace{ segment.p1, degrees(angleOf(outgoing(segments, i))),
                i == 0 ? MarkerPlace::Start : MarkerPlace::Mid });
            inSubpath = true;
        } else {
            places.append(MarkerPlace{ segment.p1,
                degrees(between(incoming(segments, i - 1), outgoing(segments, i))),
                MarkerPlace::Mid });
        }
    }
    if (!segments.isEmpty() && !segments.last().lonePoint) {
        const int last = int(segments.size()) - 1;
        // The renderer takes the end as closed when the command counted as many places on
        // as there are segments is a closepath: so for an outline of one subpath closed, but
        // not for one of several.
        const bool closed = commands.size() > segments.size()
            && commands.at(segments.size()).kind == SvgPathCommand::Close;
        const double direction = closed ? between(incoming(segments, last), outgoing(segments, 0))
                                        : angleOf(incoming(segments, last));
        places.append(MarkerPlace{ segments.last().p4, degrees(direction), MarkerPlace::End });
    }
    return places;
}

QVector<SvgPathCommand> polylineCommands(const QPolygonF &points, bool closed)
{
    QVector<SvgPathCommand> commands;
    for (int i = 0; i < points.size(); ++i)
        commands.append(SvgPathCommand{ i == 0 ? SvgPathCommand::Move : SvgPathCommand::Line,
            QPointF(), QPointF(), points.at(i) });
    if (closed && !points.isEmpty())
        commands.append(
            SvgPathCommand{ SvgPathCommand::Close, QPointF(), QPointF(), points.first() });
    return commands;
}

double markerAngle(const Node &marker, double direction, bool atStart)
{
    double angle = direction;
    const QString orient = marker.attribute(QStringLiteral("orient")).trimmed();
    if (orient == QLatin1String("auto-start-reverse")) {
        if (atStart)
            angle += 180.0;
    } else if (orient != QLatin1String("auto")) {
        // An angle in degrees unless its unit says otherwise (renderers take no turns).
        static const std::pair<const char *, double> units[]{ { "deg", 1.0 }, { "grad", 0.9 },
            { "rad", 180.0 / M_PI } };
        QString number = orient;
        double scale = 1.0;
        for (const auto &[unit, degreesEach] : units) {
            if (number.endsWith(QLatin1String(unit))) {
                number.chop(int(qstrlen(unit)));
                scale = degreesEach;
                break;
            }
        }
        bool ok = false;
        angle = number.toDouble(&ok) * scale;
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
