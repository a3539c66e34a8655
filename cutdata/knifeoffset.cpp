// Drag-knife compensation. The closing overcut retraces the start of a closed path by
// the closing distance. The knife offset then moves every segment forward along its own
// direction by the knife distance and, at each corner of 30 degrees or more, swings the
// blade round the unmoved corner on an arc of that radius, cut into 3 to 7 steps by the
// size of the turn. A zero-length segment has no direction and stays where it is.
// Each moved segment's angle is worked out once and serves the turns on both its sides.
#include "cutdata/knifeoffset.h"

#include <cmath>
#include <vector>

namespace {

const double kPi = 4.0 * std::atan(1.0);

bool isClosedChain(const QLineF *segments, int count)
{
    for (int i = 1; i < count; ++i) {
        if (!pointsEqual(segments[i].p1(), segments[i - 1].p2()))
            return false;
    }
    return pointsEqual(segments[count - 1].p2(), segments[0].p1());
}

void addClosingOvercut(std::vector<QLineF> &segments, double distance)
{
    double remaining = distance;
    // Appended segments join the walk, so a distance longer than the path goes round again.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const QLineF segment = segments[i];
        if (pointsEqual(segment.p1(), segment.p2()))
            continue;
        const double length = segment.length();
        if (remaining > length) {
            segments.push_back(segment);
            remaining -= length;
        } else if (length - remaining < 0.01) {
            segments.push_back(segment);
            return;
        } else {
            const QPointF end = segment.p1() + (remaining / length) * (segment.p2() - segment.p1());
            segments.emplace_back(segment.p1(), end);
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

// A moved segment with its angle, worked out once for the turns on both of its sides.
struct MovedSegment
{
    QLineF line;
    double angle;
    bool isNull;
    int steps; // arc steps of the corner before this segment; 0: a straight join
    double turn;
};

// QLineF::angleTo from the two lines' angles: 0 when either line is null, the
// difference brought into [0, 360) otherwise.
double turnBetween(const MovedSegment &j, const MovedSegment &q)
{
    if (j.isNull || q.isNull)
        return 0;
    const double delta = q.angle - j.angle;
    const double deltaNormalized = delta < 0 ? delta + 360 : delta;
    return qFuzzyCompare(delta, 360.0) ? 0 : deltaNormalized;
}

template <typename Append>
void appendArc(const QLineF &j, const QLineF &q, int steps, double turn, Append append)
{
    QPointF pivot;
    if (j.intersects(q, &pivot) == QLineF::NoIntersection)
        pivot = (j.p2() + q.p1()) / 2.0;

    const double step = turn < 180 ? -turn / steps : (360 - turn) / steps;
    const QPointF start = j.p2();
    const double dx = start.x() - pivot.x();
    const double dy = start.y() - pivot.y();

    QPointF previous = start;
    for (int r = 1; r < steps; ++r) {
        const double theta = r * step * kPi / 180;
        const QPointF point(pivot.x() + dx * std::cos(theta) - dy * std::sin(theta),
            pivot.y() + dx * std::sin(theta) + dy * std::cos(theta));
        append(QLineF(previous, point));
        previous = point;
    }
    append(QLineF(previous, q.p1()));
}

// The moved segments are gathered first, so that the output list is allocated once at
// its exact size.
QVector<QLineF> applyKnifeOffset(
    const QLineF *segments, int count, double distance, std::vector<MovedSegment> &moved)
{
    moved.clear();
    if (count == 0)
        return {};
    int outCount = 1;
    for (int i = 0; i < count; ++i) {
        const QLineF line = movedForward(segments[i], distance);
        moved.push_back({ line, line.angle(), line.isNull(), 0, 0.0 });
        if (i > 0) {
            MovedSegment &q = moved.back();
            q.turn = turnBetween(moved[i - 1], q);
            q.steps = arcSteps(q.turn);
            outCount += q.steps == 0 ? 1 : q.steps + 1;
        }
    }

    QVector<QLineF> out;
    out.reserve(outCount);
    out.append(moved.front().line);
    for (int i = 1; i < count; ++i) {
        const QLineF &j = moved[i - 1].line;
        const MovedSegment &q = moved[i];
        if (q.steps == 0) {
            out.append(QLineF(j.p2(), q.line.p2()));
        } else {
            appendArc(j, q.line, q.steps, q.turn, [&out](const QLineF &s) { out.append(s); });
            out.append(q.line);
        }
    }
    return out;
}

} // namespace

QVector<QLineF> cornerArc(const QLineF &j, const QLineF &q, int steps)
{
    QVector<QLineF> arc;
    arc.reserve(steps);
    appendArc(j, q, steps, j.angleTo(q), [&arc](const QLineF &s) { arc.append(s); });
    return arc;
}

CutPathList compensate(CutPathList paths, double knifeOffset, double closeOffset)
{
    std::vector<QLineF> withOvercut;
    std::vector<MovedSegment> moved;
    for (CutPath &path : paths) {
        const int count = path.segments.size();
        if (count == 0)
            continue;
        const QLineF *segments = path.segments.constData();
        if (closeOffset > 0 && isClosedChain(segments, count)) {
            withOvercut.assign(segments, segments + count);
            addClosingOvercut(withOvercut, closeOffset);
            path.segments
                = applyKnifeOffset(withOvercut.data(), int(withOvercut.size()), knifeOffset, moved);
        } else {
            path.segments = applyKnifeOffset(segments, count, knifeOffset, moved);
        }
    }
    return paths;
}
