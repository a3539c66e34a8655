#include "host/model/pathtools.h"

#include <QPainterPathStroker>

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Past this depth a cubic piece is shorter than any tolerance that matters.
const int maximumSubdivision = 16;

double distanceFromChord(const QPointF &point, const QPointF &from, const QPointF &to)
{
    const QPointF chord = to - from;
    const double length = std::sqrt(chord.x() * chord.x() + chord.y() * chord.y());
    if (length == 0.0)
        return QLineF(point, from).length();
    const QPointF offset = point - from;
    return std::abs(chord.x() * offset.y() - chord.y() * offset.x()) / length;
}

void flattenCubic(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3,
    double tolerance, int depth, QPolygonF &out)
{
    // The curve lies within the hull of its control points, so it is flat enough when
    // both inner control points are close to the chord.
    const bool flat
        = std::max(distanceFromChord(p1, p0, p3), distanceFromChord(p2, p0, p3)) <= tolerance;
    if (flat || depth >= maximumSubdivision) {
        out.append(p3);
        return;
    }
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF middle = (p012 + p123) / 2;
    flattenCubic(p0, p01, p012, middle, tolerance, depth + 1, out);
    flattenCubic(middle, p123, p23, p3, tolerance, depth + 1, out);
}

// Lays a dash pattern along polylines as cairo strokes it: a dash that ends right at a vertex
// is joined there, and so is a dash over the start of a closed polyline.
class Dasher
{
public:
    Dasher(const QVector<double> &pattern, double offset, double dot)
        : m_pattern(pattern)
        , m_dot(dot)
    {
        for (const double dash : pattern)
            m_length += dash;
        m_offset = std::fmod(offset, m_length);
        if (m_offset < 0.0)
            m_offset += m_length;
    }

    // The dashes of one polyline, onto `out`.
    void dash(const QPolygonF &polyline, QPainterPath &out)
    {
        start();
        if (polyline.isEmpty())
            return;
        const bool startsOn = m_on;
        if (m_on)
            m_dash.append(polyline.first());
        for (int i = 1; i < polyline.size(); ++i)
            walk(polyline.at(i - 1), polyline.at(i));
        const bool closed = polyline.size() > 2 && polyline.first() == polyline.last();
        if (closed && startsOn && m_flips == 0) {
            addPolyline(m_dash, true, out); // one dash all round
            return;
        }
        if (closed && startsOn && m_on && m_dash.size() > 1 && !m_dashes.isEmpty()) {
            QPolygonF joined = m_dash;
            joined.removeLast();
            m_dashes.first() = joined + m_dashes.first();
        } else if (m_on && m_dash.size() > 1) {
            m_dashes.append(m_dash);
        }
        for (const QPolygonF &dash : qAsConst(m_dashes))
            addPolyline(dash, false, out);
    }

private:
    static void addPolyline(const QPolygonF &polyline, bool closed, QPainterPath &out)
    {
        out.moveTo(polyline.first());
        for (int i = 1; i < polyline.size() - (closed ? 1 : 0); ++i)
            out.lineTo(polyline.at(i));
        if (closed)
            out.closeSubpath();
    }

    void start()
    {
        m_index = 0;
        double into = m_offset;
        while (into > 0.0 && into >= m_pattern.at(m_index)) {
            into -= m_pattern.at(m_index);
            m_index = (m_index + 1) % m_pattern.size();
        }
        m_left = m_pattern.at(m_index) - into;
        m_on = m_index % 2 == 0;
        m_flips = 0;
        m_dash.clear();
        m_dashes.clear();
    }

    void walk(const QPointF &from, const QPointF &to)
    {
        const double length = QLineF(from, to).length();
        if (!(length > 0.0))
            return;
        m_direction = (to - from) / length;
        // A dash ends, or the next begins, once the pattern's length is reached.
        const double slack = m_length * 1e-9;
        double at = 0.0;
        while (length - at >= m_left - slack) {
            at += m_left;
            if (at > length - slack)
                at = length;
            const QPointF point = from + m_direction * at;
            if (m_on) {
                // No progress since the dash's last point: a dot.
                m_dash.append(m_dash.isEmpty() || m_dash.last() != point
                        ? point
                        : point + m_direction * m_dot);
                if (m_dash.size() == 1)
                    m_dash.append(point + m_direction * m_dot);
                m_dashes.append(m_dash);
                m_dash.clear();
            } else if (at < length) {
                m_dash = QPolygonF(QVector<QPointF>{ point });
            } else {
                // Begun at the piece's end, the dash joins the next piece there (or is a dot
                // at the polyline's end).
                m_dash = QPolygonF(QVector<QPointF>{ point - m_direction * m_dot, point });
            }
            m_index = (m_index + 1) % m_pattern.size();
            m_left = m_pattern.at(m_index);
            m_on = !m_on;
            ++m_flips;
        }
        m_left -= length - at;
        if (m_on && m_dash.last() != to)
            m_dash.append(to);
    }

    const QVector<double> m_pattern;
    const double m_dot;
    double m_length = 0.0;
    double m_offset = 0.0;
    int m_index = 0;
    double m_left = 0.0;
    bool m_on = true;
    int m_flips = 0;
    QPointF m_direction;
    QPolygonF m_dash;
    QVector<QPolygonF> m_dashes;
};

// More pieces than this for one curve would be below any tolerance that matters.
constexpr int kMostPieces = 1 << 12;

// p0 by value: it is the polyline's last point, which appending may move.
void appendEvenCubic(const QPointF p0, const QPointF &p1, const QPointF &p2, const QPointF &p3,
    double tolerance, QPolygonF &out)
{
    // Wang's bound: a cubic in n even steps leaves its chords by at most
    // 3/4 * M / n^2, M the larger second difference of its control points.
    const double bend = std::max(
        QLineF(QPointF(), p0 - 2 * p1 + p2).length(), QLineF(QPointF(), p1 - 2 * p2 + p3).length());
    const double needed = std::ceil(std::sqrt(0.75 * bend / tolerance));
    const int pieces
        = std::isfinite(needed) ? int(std::clamp(needed, 1.0, double(kMostPieces))) : 1;
    for (int i = 1; i < pieces; ++i) {
        const double t = double(i) / pieces, u = 1 - t;
        out.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
    out.append(p3);
}

} // namespace

QPainterPath dashedPath(const QPainterPath &path, const QVector<double> &pattern, double offset,
    double tolerance, double dot)
{
    // Dashes beyond this many would cost more than the drawing is worth tracing, and print
    // close to a solid line: such a path is traced solid.
    constexpr qint64 kMaxDashes = 200000;
    double length = 0.0;
    for (const double dash : pattern)
        length += dash;
    if (pattern.size() < 2 || pattern.size() % 2 != 0 || !(length > 0.0) || !std::isfinite(length))
        return path;
    const QVector<QPolygonF> polylines = flattenSubpaths(path, tolerance);
    double pathLength = 0.0;
    for (const QPolygonF &polyline : polylines) {
        for (int i = 1; i < polyline.size(); ++i)
            pathLength += QLineF(polyline.at(i - 1), polyline.at(i)).length();
    }
    if (pathLength / length * pattern.size() / 2 > kMaxDashes)
        return path;
    Dasher dasher(pattern, offset, dot);
    QPainterPath dashes;
    for (const QPolygonF &polyline : polylines)
        dasher.dash(polyline, dashes);
    return dashes;
}

namespace {

bool sameElements(const QPainterPath &one, const QPainterPath &other)
{
    if (one.elementCount() != other.elementCount())
        return false;
    for (int index = 0; index < one.elementCount(); ++index) {
        const QPainterPath::Element a = one.elementAt(index);
        const QPainterPath::Element b = other.elementAt(index);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return false;
    }
    return true;
}

} // namespace

QPainterPath compactPath(const QPainterPath &path)
{
    const int count = path.elementCount();
    if (count == 0)
        return path;
    // A path begun at a point has no room set aside; reserve() then sets aside just enough.
    QPainterPath compact(QPointF(path.elementAt(0)));
    compact.reserve(count);
    compact.setFillRule(path.fillRule());
    for (int index = 1; index < count; ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo())
            compact.moveTo(element);
        else if (element.isLineTo())
            compact.lineTo(element);
        else if (element.isCurveTo() && index + 2 < count) {
            compact.cubicTo(element, path.elementAt(index + 1), path.elementAt(index + 2));
            index += 2;
        } else
            return path;
    }
    // Qt leaves out a piece that ends where it starts, and snaps a closing point.
    if (!sameElements(compact, path))
        return path;
    return compact;
}

QVector<QPainterPath> splitSubpaths(const QPainterPath &path)
{
    QVector<QPainterPath> parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            parts.append(QPainterPath(element));
            break;
        case QPainterPath::LineToElement:
            if (parts.isEmpty())
                parts.append(QPainterPath(QPointF(0, 0)));
            parts.last().lineTo(element);
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                if (parts.isEmpty())
                    parts.append(QPainterPath(QPointF(0, 0)));
                parts.last().cubicTo(element, path.elementAt(i + 1), path.elementAt(i + 2));
            }
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return parts;
}

QVector<QPolygonF> flattenSubpaths(const QPainterPath &path, double tolerance, CurveSteps steps)
{
    QVector<QPolygonF> polylines;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.type == QPainterPath::MoveToElement || polylines.isEmpty()) {
            polylines.append(QPolygonF());
            if (element.type != QPainterPath::MoveToElement)
                polylines.last().append(QPointF(0, 0));
        }
        QPolygonF &current = polylines.last();
        switch (element.type) {
        case QPainterPath::MoveToElement:
        case QPainterPath::LineToElement:
            current.append(element);
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount() && steps == CurveSteps::Even)
                appendEvenCubic(current.last(), element, path.elementAt(i + 1),
                    path.elementAt(i + 2), tolerance, current);
            else if (i + 2 < path.elementCount())
                flattenCubic(current.last(), element, path.elementAt(i + 1), path.elementAt(i + 2),
                    tolerance, 0, current);
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return polylines;
}

QPainterPath ellipsePath(const QPointF &centre, double rx, double ry)
{
    const int pieces = 8;
    const double step = 2 * M_PI / pieces;
    // The handle length that makes a cubic follow a circular arc of the step most closely.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    const auto at = [&](double angle, double radius) {
        return QPointF(
            centre.x() + rx * radius * std::cos(angle), centre.y() + ry * radius * std::sin(angle));
    };
    const auto tangent
        = [&](double angle) { return QPointF(-rx * std::sin(angle), ry * std::cos(angle)); };
    QPainterPath path(at(0, 1));
    for (int i = 0; i < pieces; ++i) {
        const double from = i * step, to = (i + 1) * step;
        path.cubicTo(at(from, 1) + handle * tangent(from), at(to, 1) - handle * tangent(to),
            i + 1 == pieces ? at(0, 1) : at(to, 1));
    }
    path.closeSubpath();
    return path;
}

QPointF referenceAnchor(const QRectF &bounds, int referencePoint)
{
    const double left = bounds.left(), right = bounds.right();
    const double bottom = bounds.top(), top = bounds.bottom();
    const double middleX = bounds.center().x(), middleY = bounds.center().y();
    switch (referencePoint) {
    case 1:
        return { right, top };
    case 2:
        return { middleX, top };
    case 3:
        return { left, top };
    case 4:
        return { left, middleY };
    case 5:
        return { left, bottom };
    case 6:
        return { middleX, bottom };
    case 7:
        return { right, bottom };
    case 8:
        return { right, middleY };
    default:
        return { middleX, middleY };
    }
}

namespace {

// The most the linear transform stretches a length.
double largestStretch(const QTransform &transform)
{
    const double a = transform.m11(), b = transform.m12(), c = transform.m21(), d = transform.m22();
    const double sum = a * a + b * b + c * c + d * d;
    const double determinant = a * d - b * c;
    return std::sqrt(
        (sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
}

} // namespace

QPainterPath outlineArea(const QPainterPath &path, const ShapeStyle &style, double tolerance)
{
    if (!style.outlineSpace.isIdentity() && style.outlineSpace.isInvertible()) {
        ShapeStyle inOwnSpace = style;
        inOwnSpace.outlineSpace = QTransform();
        const QPainterPath own = style.outlineSpace.inverted().map(path);
        return style.outlineSpace.map(outlineArea(
            own, inOwnSpace, tolerance / std::max(1.0, largestStretch(style.outlineSpace))));
    }
    QPainterPathStroker stroker;
    stroker.setWidth(style.outlineWidth);
    // Qt's SVG miter takes SVG's limit as it is and bevels beyond it.
    stroker.setJoinStyle(style.outlineJoin == Qt::MiterJoin ? Qt::SvgMiterJoin : style.outlineJoin);
    stroker.setMiterLimit(style.miterLimit);
    stroker.setCapStyle(style.outlineCap);
    stroker.setCurveThreshold(tolerance);
    // A piece this much shorter than the outline is wide is no length, but gives caps a
    // direction.
    const double dot = style.outlineWidth * 1e-3;
    const QPainterPath stroked = style.dashPattern.isEmpty()
        ? path
        : dashedPath(path, style.dashPattern, style.dashOffset, tolerance, dot);
    return stroker.createStroke(stroked);
}
