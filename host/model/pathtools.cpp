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

} // namespace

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

QVector<QPolygonF> flattenSubpaths(const QPainterPath &path, double tolerance)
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
            if (i + 2 < path.elementCount())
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

QPainterPath outlineArea(const QPainterPath &path, const ShapeStyle &style, double tolerance)
{
    QPainterPathStroker stroker;
    stroker.setWidth(style.outlineWidth);
    // Qt's SVG miter takes SVG's limit as it is and bevels beyond it.
    stroker.setJoinStyle(style.outlineJoin == Qt::MiterJoin ? Qt::SvgMiterJoin : style.outlineJoin);
    stroker.setMiterLimit(style.miterLimit);
    stroker.setCapStyle(style.outlineCap);
    stroker.setCurveThreshold(tolerance);
    return stroker.createStroke(path);
}
