// Drag-knife compensation. The closing overcut retraces the start of a closed path by
// the closing distance. The knife offset then moves every segment forward along its own
// direction by the knife distance and, at each corner of 30 degrees or more, swings the
// blade round the unmoved corner on an arc of that radius, cut into 3 to 7 steps by the
// size of the turn. A zero-length segment has no direction and stays where it is.
#include "knifeoffset.h"

#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

bool isClosedChain(const QVector<QLineF> &segments)
{
    for (int i = 1; i < segments.size(); ++i) {
        if (!pointsEqual(segments[i].p1(), segments[i - 1].p2()))
            return false;
    }
    return pointsEqual(segments.last().p2(), segments.first().p1());
}

void addClosingOvercut(QVector<QLineF> &segments, double distance)
{
    double remaining = distance;
    // Appended segments join the walk, so a distance longer than the path goes round again.
    for (int i = 0; i < segments.size(); ++i) {
        const QLineF segment = segments[i];
        if (pointsEqual(segment.p1(), segment.p2()))
            continue;
        const double length = segment.length();
        if (remaining > length) {
            segments.append(segment);
            remaining -= length;
        } else if (length - remaining < 0.01) {
            segments.append(segment);
            return;
        } else {
            const QPointF end = segment.p1() + (remaining / length) * (segment.p2() - segment.p1());
            segments.append(QLineF(segment.p1(), end));
            return;
        }
    }
}

QLineF movedForward(const QLineF &segment, double distance)
{
    const double factor = distance / segment.length();
    if (!std::isfinite(factor))
        return segment;
    return segment.translated(factor * (segment.p2() - segment.p1()));
}

int arcSteps(double turn)
{
    if (turn >= 150 && turn < 210)
        return 7;
    if ((turn >= 120 && turn < 150) || (turn >= 210 && turn < 240))
        return 6;
    if ((turn >= 90 && turn < 120) || (turn >= 240 && turn < 270))
        return 5;
    if ((turn >= 60 && turn < 90) || (turn >= 270 && turn < 300))
        return 4;
    if ((turn >= 30 && turn < 60) || (turn >= 300 && turn < 330))
        return 3;
    return 0;
}

QVector<QLineF> applyKnifeOffset(const QVector<QLineF> &segments, double distance)
{
    QVector<QLineF> moved;
    moved.reserve(segments.size());
    for (const QLineF &segment : segments)
        moved.append(movedForward(segment, distance));

    QVector<QLineF> out;
    out.reserve(moved.size() * 2);
    out.append(moved.first());
    for (int i = 1; i < moved.size(); ++i) {
        const QLineF &j = moved[i - 1];
        const QLineF &q = moved[i];
        const int steps = arcSteps(j.angleTo(q));
        if (steps == 0) {
            out.append(QLineF(j.p2(), q.p2()));
        } else {
            out.append(cornerArc(j, q, steps));
            out.append(q);
        }
    }
    return out;
}

} // namespace

QVector<QLineF> cornerArc(const QLineF &j, const QLineF &q, int steps)
{
    QPointF pivot;
    if (j.intersects(q, &pivot) == QLineF::NoIntersection)
        pivot = (j.p2() + q.p1()) / 2.0;

    const double turn = j.angleTo(q);
    const double step = turn < 180 ? -turn / steps : (360 - turn) / steps;
    const QPointF start = j.p2();
    const double dx = start.x() - pivot.x();
    const double dy = start.y() - pivot.y();

    QVector<QLineF> arc;
    arc.reserve(steps);
    QPointF previous = start;
    for (int r = 1; r < steps; ++r) {
        const double theta = r * step * kPi / 180;
        const QPointF point(pivot.x() + dx * std::cos(theta) - dy * std::sin(theta),
            pivot.y() + dx * std::sin(theta) + dy * std::cos(theta));
        arc.append(QLineF(previous, point));
        previous = point;
    }
    arc.append(QLineF(previous, q.p1()));
    return arc;
}

CutPathList compensate(CutPathList paths, double knifeOffset, double closeOffset)
{
    for (CutPath &path : paths) {
        if (path.segments.isEmpty())
            continue;
        if (closeOffset > 0 && isClosedChain(path.segments))
            addClosingOvercut(path.segments, closeOffset);
        path.segments = applyKnifeOffset(path.segments, knifeOffset);
    }
    return paths;
}
