/*
 * Sets glyph outlines along a curve. A MeasuredPath turns the path into straight segments with
 * their running start distances; glyphsAlongPath asks its tangentAt for the point and direction
 * under each glyph's middle and gathers the turned outlines into one path. roundedRectFromTopEdge
 * works apart from these, reordering an outline's elements so that distances along it count from
 * the top edge.
 */
#include "host/svg/textonpath.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Curves are flattened at this many times their size, so that the tangents a glyph takes
// follow the curve closely at any size.
constexpr double kFlatteningScale = 64.0;

} // namespace

MeasuredPath::MeasuredPath(const QPainterPath &path)
{
    const QTransform up = QTransform::fromScale(kFlatteningScale, kFlatteningScale);
    for (const QPolygonF &polygon : path.toSubpathPolygons(up)) {
        for (int i = 1; i < polygon.size(); ++i) {
            const QLineF segment(
                polygon.at(i - 1) / kFlatteningScale, polygon.at(i) / kFlatteningScale);
            const double length = segment.length();
            // The negated test also drops NaN lengths; a zero length kept here would make
            // tangentAt divide by zero.
            if (!(length > 0.0) || !std::isfinite(length))
                continue;
            m_segments.append(segment);
            m_startDistances.append(m_length);
            m_length += length;
        }
    }
}

std::optional<QLineF> MeasuredPath::tangentAt(double distance) const
{
    if (m_segments.isEmpty() || !(distance >= 0.0) || distance > m_length)
        return std::nullopt;
    // The last segment that starts at or before the distance.
    const auto after = std::upper_bound(m_startDistances.begin(), m_startDistances.end(), distance);
    // With segments of length 10 and 5, distance 10 gives index 1, the second segment's start, and
    // 15 gives its end.
    const int index = std::max(0, int(after - m_startDistances.begin()) - 1);
    const QLineF &segment = m_segments.at(index);
    // Rounding in the running sums can put the difference just past the segment's end, hence the
    // cap.
    const double along = std::min(distance - m_startDistances.at(index), segment.length());
    const QPointF point = segment.pointAt(along / segment.length());
    const QPointF direction = (segment.p2() - segment.p1()) / segment.length();
    return QLineF(point, point + direction);
}

QPainterPath glyphsAlongPath(
    const GlyphSequence &run, const MeasuredPath &path, double start, double shift)
{
    QPainterPath outline;
    // Under the default odd-even rule, areas where neighbouring glyphs overlap could turn into
    // holes.
    outline.setFillRule(Qt::WindingFill);
    for (const PlacedGlyph &glyph : run.glyphs) {
        if (glyph.outline.isEmpty())
            continue;
        const double half = glyph.advance / 2;
        // With start 10, origin x 20 and advance 8, the tangent is taken at 34.
        const std::optional<QLineF> tangent = path.tangentAt(start + glyph.origin.x() + half);
        if (!tangent)
            continue;
        const QPointF direction = tangent->p2() - tangent->p1();
        // The glyph's own frame: x along the path, y across it, the middle of its advance on
        // the path.
        const QTransform onPath(direction.x(), direction.y(), -direction.y(), direction.x(),
            tangent->p1().x(), tangent->p1().y());
        // The left transform applies first: the glyph moves so that its middle sits at x 0, then
        // is turned and carried to the path. Its origin x is absent because the distance already
        // includes it.
        const QTransform place
            = QTransform::fromTranslate(-half, glyph.origin.y() + shift) * onPath;
        outline.addPath(place.map(glyph.outline));
    }
    return outline;
}

QPainterPath roundedRectFromTopEdge(const QPainterPath &outline)
{
    const int count = outline.elementCount();
    int corner = -1; // the first curve: the top-left corner
    for (int i = 1; i < count && corner < 0; ++i) {
        if (outline.elementAt(i).isMoveTo())
            return outline;
        if (outline.elementAt(i).type == QPainterPath::CurveToElement)
            corner = i;
    }
    if (corner < 0 || corner + 2 >= count)
        return outline;
    const auto point = [&](int i) { return QPointF(outline.elementAt(i)); };
    QPainterPath path;
    // With the first curve at elements 1 to 3, the new path starts at 3, runs on from 4 and ends
    // with that curve.
    path.moveTo(point(corner + 2));
    for (int i = corner + 3; i < count;) {
        const QPainterPath::Element &element = outline.elementAt(i);
        if (element.isMoveTo())
            return outline;
        if (element.type == QPainterPath::CurveToElement && i + 2 < count) {
            path.cubicTo(point(i), point(i + 1), point(i + 2));
            i += 3;
        } else {
            path.lineTo(point(i));
            ++i;
        }
    }
    for (int i = 1; i < corner; ++i)
        path.lineTo(point(i));
    path.cubicTo(point(corner), point(corner + 1), point(corner + 2));
    return path;
}
