/*
 * Measures a job in one pass per question: the path functions walk the segments of a list, and the
 * mark function walks points. Nothing is shared between calls, so they may run in any order. The
 * two lengths are the inputs from which the time is worked out.
 */
#include "cutdata/jobmeasure.h"

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

double pathLength(const CutPathList &paths)
{
    double length = 0.0;
    for (const CutPath &path : paths) {
        for (const QLineF &segment : path.segments) {
            const double l = segment.length();
            if (std::isfinite(l))
                length += l;
        }
    }
    return length;
}

double penUpTravel(const CutPathList &paths)
{
    double travel = 0.0;
    QPointF at(0, 0);
    for (const CutPath &path : paths) {
        if (path.segments.isEmpty())
            continue;
        // Paths (3,4) to (3,10) and (3,12) to (9,12) give 5 + 2 = 7.
        const double step = QLineF(at, path.segments.first().p1()).length();
        if (std::isfinite(step))
            travel += step;
        // Moves on even when the step was not counted, so a path end that is not finite also drops
        // the next step.
        at = path.segments.last().p2();
    }
    return travel;
}

std::optional<double> cuttingSeconds(double cutLength, double travel, double speed)
{
    // Written as a negation so that a NaN speed is turned away too.
    if (!(speed > 0) || !std::isfinite(speed))
        return std::nullopt;
    return (cutLength + travel) / speed;
}

std::optional<QRectF> pathBounds(const CutPathList &paths)
{
    bool any = false;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    for (const CutPath &path : paths) {
        for (const QLineF &segment : path.segments) {
            for (const QPointF &p : { segment.p1(), segment.p2() }) {
                // Tested per point: a segment with one bad end still contributes its other end.
                if (!isFinite(p))
                    continue;
                // The first finite point sets all four edges, so the initial zeros never pull the
                // rectangle towards the origin.
                left = any ? std::min(left, p.x()) : p.x();
                right = any ? std::max(right, p.x()) : p.x();
                top = any ? std::min(top, p.y()) : p.y();
                bottom = any ? std::max(bottom, p.y()) : p.y();
                any = true;
            }
        }
    }
    if (!any)
        return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF markRectangle(const QVector<QPoint> &sortedMarks)
{
    if (sortedMarks.isEmpty())
        return QRectF();
    const QPoint first = sortedMarks.first();
    int left = first.x();
    int right = first.x();
    int top = first.y();
    int bottom = first.y();
    for (const QPoint &mark : sortedMarks) {
        left = std::min(left, mark.x());
        right = std::max(right, mark.x());
        top = std::min(top, mark.y());
        bottom = std::max(bottom, mark.y());
    }
    // Marks (100,50) and (400,250) give (0,0) to (300,200); left or top turns negative when a mark
    // lies before the first.
    return QRectF(
        QPointF(left - first.x(), top - first.y()), QPointF(right - first.x(), bottom - first.y()));
}
