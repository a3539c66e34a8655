// Drag-knife compensation. The closing overcut retraces the start of a closed path by
// the closing distance, at most once round: a path shorter than the distance is cut one
// more full lap. The knife offset then moves every segment forward along its own
// direction by the knife distance and, at each corner of 30 degrees or more, swings the
// blade round the unmoved corner on an arc of that radius, cut into 3 to 7 steps by the
// size of the turn. A zero-length segment has no direction and stays where it is.
// Segments go through one at a time: each moved segment's angle is worked out once, where a
// turn is not plainly below 30 degrees, and serves the turns on both its sides, and a path's
// compensated segments can be handed on as they come, without a list of them. A list of paths is
// compensated by the worker threads, a chunk of paths each.
#include "cutdata/knifeoffset.h"

#include "cutdata/parallelpaths.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kPi = 4.0 * std::atan(1.0);
// The segments a worker thread compensates at a time.
constexpr qsizetype kChunkSegments = 12000;

// pointsEqual, with the common case of exactly equal finite values decided at once.
bool joins(const QPointF &end, const QPointF &start)
{
    if (end.x() == start.x() && end.y() == start.y() && std::isfinite(end.x())
        && std::isfinite(end.y()))
        return true;
    return pointsEqual(end, start);
}

bool isClosedChain(const QLineF *segments, int count)
{
    for (int i = 1; i < count; ++i) {
        if (!joins(segments[i - 1].p2(), segments[i].p1()))
            return false;
    }
    return joins(segments[count - 1].p2(), segments[0].p1());
}

// The walk covers the path's own segments only, never the ones it adds: going round again
// would retrace a path far shorter than the distance lap after lap.
template <typename Add>
void addClosingOvercut(const QLineF *segments, int count, double distance, Add add)
{
    double remaining = distance;
    for (int i = 0; i < count; ++i) {
        const QLineF &segment = segments[i];
        if (pointsEqual(segment.p1(), segment.p2()))
            continue;
        const double length = segment.length();
        if (remaining > length) {
            add(segment);
            remaining -= length;
        } else if (length - remaining < 0.01) {
            add(segment);
            return;
        } else {
            const QPointF end = segment.p1() + (remaining / length) * (segment.p2() - segment.p1());
            add(QLineF(segment.p1(), end));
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

// A moved segment with its angle, worked out once for the turns on both of its sides, and
// only for a turn that needs it.
struct MovedSegment
{
    QLineF line;
    double angle = 0.0;
    bool isNull = false;
    bool measured = false;

    void measure()
    {
        if (measured)
            return;
        angle = line.angle();
        isNull = line.isNull();
        measured = true;
    }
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

// The square of the cosine of 29.5 degrees.
const double kLittleTurnCosine2 = std::pow(std::cos(29.5 * kPi / 180), 2);

// True when the two lines' directions are less than 29.5 degrees apart, told from their dot
// product without their angles: the turn between them is then below 30 degrees or above
// 330, where a corner gets no arc, however the angles round. False where it cannot tell so
// (a line of no length, a number out of range): the angles decide there.
bool turnsLittle(const QLineF &j, const QLineF &q)
{
    const double jx = j.dx();
    const double jy = j.dy();
    const double qx = q.dx();
    const double qy = q.dy();
    const double dot = jx * qx + jy * qy;
    return dot > 0 && dot * dot > kLittleTurnCosine2 * ((jx * jx + jy * jy) * (qx * qx + qy * qy));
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

// The knife offset of one path, fed its segments in order; it needs no more of the path
// than the segment before.
class KnifeOffset
{
public:
    KnifeOffset(double distance, SegmentSink &sink)
        : m_distance(distance)
        , m_sink(sink)
    { }

    void add(const QLineF &segment)
    {
        MovedSegment q{ movedForward(segment, m_distance) };
        const QLineF &line = q.line;
        if (!m_started) {
            m_sink.add(line);
            m_started = true;
        } else if (turnsLittle(m_previous.line, line)) {
            m_sink.add(QLineF(m_previous.line.p2(), line.p2()));
        } else {
            m_previous.measure();
            q.measure();
            const double turn = turnBetween(m_previous, q);
            const int steps = arcSteps(turn);
            if (steps == 0) {
                m_sink.add(QLineF(m_previous.line.p2(), line.p2()));
            } else {
                appendArc(
                    m_previous.line, line, steps, turn, [this](const QLineF &s) { m_sink.add(s); });
                m_sink.add(line);
            }
        }
        m_previous = q;
    }

private:
    double m_distance;
    SegmentSink &m_sink;
    bool m_started = false;
    MovedSegment m_previous{};
};

// Gathers the compensated segments of a chunk of paths, path after path, with where each
// path's segments end. The buffers keep their capacity from chunk to chunk.
class SegmentCollector final : public SegmentSink
{
public:
    void add(const QLineF &segment) override { m_segments.push_back(segment); }
    void endPath() { m_ends.push_back(m_segments.size()); }

    // The segments of the chunk's path at that index, as a list of exactly their number.
    QVector<QLineF> path(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
        const std::size_t end = m_ends[index];
        QVector<QLineF> out;
        out.reserve(int(end - begin));
        for (std::size_t i = begin; i < end; ++i)
            out.append(m_segments[i]);
        return out;
    }

    void clear()
    {
        m_segments.clear();
        m_ends.clear();
    }

private:
    std::vector<QLineF> m_segments;
    std::vector<std::size_t> m_ends;
};

} // namespace

void compensatePath(
    const QVector<QLineF> &segments, double knifeOffset, double closeOffset, SegmentSink &sink)
{
    const int count = segments.size();
    if (count == 0)
        return;
    const QLineF *data = segments.constData();
    KnifeOffset knife(knifeOffset, sink);
    for (int i = 0; i < count; ++i)
        knife.add(data[i]);
    if (closeOffset > 0 && isClosedChain(data, count))
        addClosingOvercut(
            data, count, closeOffset, [&knife](const QLineF &segment) { knife.add(segment); });
}

QVector<QLineF> cornerArc(const QLineF &j, const QLineF &q, int steps)
{
    QVector<QLineF> arc;
    arc.reserve(steps);
    appendArc(j, q, steps, j.angleTo(q), [&arc](const QLineF &s) { arc.append(s); });
    return arc;
}

CutPathList compensate(CutPathList paths, double knifeOffset, double closeOffset)
{
    // Each path is compensated on its own, so chunks of them go to the worker threads. The
    // lists the paths keep are made by the calling thread as the chunks come in: memory
    // taken by many threads at once grows their heaps page by page, one system call each,
    // and that costs more than the copy.
    const PathChunks chunks = pathChunks(paths, kChunkSegments);
    CutPath *data = paths.data();
    const int window = 2 * workerThreadCount();
    std::vector<SegmentCollector> collectors(std::size_t(std::min(window, chunks.count())));
    runInOrder(
        chunks.count(), window,
        [&](int chunk, int slot) {
            SegmentCollector &collector = collectors[std::size_t(slot)];
            collector.clear();
            for (int i = chunks.starts.at(chunk); i < chunks.starts.at(chunk + 1); ++i) {
                compensatePath(data[i].segments, knifeOffset, closeOffset, collector);
                collector.endPath();
            }
        },
        [&](int chunk, int slot) {
            const SegmentCollector &collector = collectors[std::size_t(slot)];
            const int first = chunks.starts.at(chunk);
            for (int i = first; i < chunks.starts.at(chunk + 1); ++i) {
                if (!data[i].segments.isEmpty())
                    data[i].segments = collector.path(std::size_t(i - first));
            }
            return true;
        });
    return paths;
}
