/*
 * Turns one shape element into an outline in its own user units, and a cascaded style into the
 * ShapeStyle it is painted with. The outline is chosen by the element's name, and what was skipped
 * or cut short on the way is left in the caller's `faults`, which must not be null. The style
 * comes without dashes and without an outline space: the two last functions work those out apart,
 * the one from the dash attribute, the other from the element's transform to the page. No call
 * depends on an earlier one.
 */
#include "host/svg/reader/basicshapes.h"

#include "host/model/pathtools.h"
#include "host/svg/reader/lengths.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace svgreader {

namespace {

constexpr SvgLengthAxis horizontal = SvgLengthAxis::Horizontal;
constexpr SvgLengthAxis vertical = SvgLengthAxis::Vertical;

// The messages' translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)
};

CmykColor toCmyk(const QColor &color)
{
    // Qt moves what the three inks share into black, so a mid grey (128, 128, 128) becomes 0, 0,
    // 0, 50 in percent, and pure red 0, 100, 100, 0. The colour's alpha is not carried over.
    const QColor cmyk = color.toCmyk();
    return CmykColor{ qRound(cmyk.cyanF() * 100), qRound(cmyk.magentaF() * 100),
        qRound(cmyk.yellowF() * 100), qRound(cmyk.blackF() * 100) };
}

// A value of the element that cannot be read: the message names it and its line.
std::nullopt_t unreadable(QString *error, const QString &message, const Node &node)
{
    note(error, message.arg(node.qualifiedName).arg(node.line));
    return std::nullopt;
}

std::optional<QPainterPath> rectGeometry(
    const Node &node, const QSizeF &viewport, double fontSize, ReadFaults *faults)
{
    QPainterPath path;
    const auto x = lengthOf(node, QStringLiteral("x"), horizontal, viewport, fontSize, 0.0, faults);
    const auto y = lengthOf(node, QStringLiteral("y"), vertical, viewport, fontSize, 0.0, faults);
    const auto w
        = lengthOf(node, QStringLiteral("width"), horizontal, viewport, fontSize, 0.0, faults);
    const auto h
        = lengthOf(node, QStringLiteral("height"), vertical, viewport, fontSize, 0.0, faults);
    // The default of -1 marks a radius that is not given, which has to stay distinct from a
    // written 0: that one asks for square corners.
    auto rx = lengthOf(node, QStringLiteral("rx"), horizontal, viewport, fontSize, -1.0, faults);
    auto ry = lengthOf(node, QStringLiteral("ry"), vertical, viewport, fontSize, -1.0, faults);
    if (!x || !y || !w || !h || !rx || !ry)
        return std::nullopt;
    // A radius not given takes the other's value, and both are 0 when neither is given. After this
    // step rx is never negative, so ry can copy it below.
    if (*rx < 0.0)
        rx = *ry < 0.0 ? 0.0 : *ry;
    if (*ry < 0.0)
        ry = *rx;
    // A width or height of 0 leaves the path empty, which is a valid result and not a failure.
    // Radii are cut to half the side only after one has been copied to the other: at 10 by 4 with
    // just rx = 8, both become 8 and are then cut to 5 and 2. One radius of 0 is enough for square
    // corners.
    if (*w > 0.0 && *h > 0.0) {
        if (*rx > 0.0 && *ry > 0.0)
            path.addRoundedRect(
                QRectF(*x, *y, *w, *h), std::min(*rx, *w / 2), std::min(*ry, *h / 2));
        else
            path.addRect(QRectF(*x, *y, *w, *h));
    }
    return path;
}

// SVG 2's radii: one that is auto, not given or negative takes the other's value.
std::optional<QPainterPath> ellipseGeometry(
    const Node &node, const QSizeF &viewport, double fontSize, ReadFaults *faults)
{
    QPainterPath path;
    const bool circle = node.name == QLatin1String("circle");
    // Both "auto" and a missing radius of an ellipse come out as -1, to be replaced by the other
    // radius below. A circle has no other radius to take, so a missing r is 0 and nothing is
    // drawn.
    const auto radius = [&](const char *name, SvgLengthAxis axis) {
        const QString attribute = QString::fromLatin1(name);
        if (node.attribute(attribute).trimmed() == QLatin1String("auto"))
            return std::optional<double>(-1.0);
        return lengthOf(node, attribute, axis, viewport, fontSize, circle ? 0.0 : -1.0, faults);
    };
    const auto cx
        = lengthOf(node, QStringLiteral("cx"), horizontal, viewport, fontSize, 0.0, faults);
    const auto cy = lengthOf(node, QStringLiteral("cy"), vertical, viewport, fontSize, 0.0, faults);
    auto rx = circle ? radius("r", SvgLengthAxis::Other) : radius("rx", horizontal);
    auto ry = circle ? rx : radius("ry", vertical);
    if (!cx || !cy || !rx || !ry)
        return std::nullopt;
    // With only rx = 3 given, ry becomes 3 as well. When neither is given both stay at -1, and the
    // test for positive radii leaves the path empty.
    if (*rx < 0.0)
        rx = ry;
    if (*ry < 0.0)
        ry = rx;
    if (*rx > 0.0 && *ry > 0.0)
        path = ellipsePath(QPointF(*cx, *cy), *rx, *ry);
    return path;
}

// The outline of a path's data up to its first error, as renderers draw it.
std::optional<QPainterPath> pathGeometry(const Node &node, QString *error, ReadFaults *faults)
{
    bool complete = true;
    // Data with an error further on still gives a path, and the cut is recorded in `faults`; only
    // when no value comes back is the element refused with a message.
    const std::optional<QPainterPath> parsed
        = parseSvgPathData(node.attribute(QStringLiteral("d")), &complete);
    if (!parsed)
        return unreadable(
            error, Text::tr("The path data of the <%1> element on line %2 cannot be read."), node);
    faults->pathCutShort = !complete;
    return parsed;
}

// A polyline or polygon whose points cannot be read (an odd count of numbers among them) is
// not drawn, as librsvg does not draw it.
QPainterPath pointsGeometry(const Node &node, ReadFaults *faults)
{
    QPainterPath path;
    const std::optional<QPolygonF> points
        = parseSvgPoints(node.attribute(QStringLiteral("points")));
    if (!points) {
        faults->leftOut = true;
        return path;
    }
    // Fewer than two points draw nothing, but that is not recorded as left out.
    if (points->size() >= 2) {
        path.addPolygon(*points);
        // Closing adds the side back to the first point and makes a join there; a polyline stays
        // open and ends in caps.
        if (node.name == QLatin1String("polygon"))
            path.closeSubpath();
    }
    return path;
}

} // namespace

std::optional<QPainterPath> basicShapeGeometry(
    const Node &node, const QSizeF &viewport, double fontSize, QString *error, ReadFaults *faults)
{
    const QString &name = node.name;
    QPainterPath path;
    if (name == QLatin1String("path"))
        return pathGeometry(node, error, faults);
    if (name == QLatin1String("rect"))
        return rectGeometry(node, viewport, fontSize, faults);
    if (name == QLatin1String("circle") || name == QLatin1String("ellipse"))
        return ellipseGeometry(node, viewport, fontSize, faults);
    if (name == QLatin1String("line")) {
        const auto x1
            = lengthOf(node, QStringLiteral("x1"), horizontal, viewport, fontSize, 0.0, faults);
        const auto y1
            = lengthOf(node, QStringLiteral("y1"), vertical, viewport, fontSize, 0.0, faults);
        const auto x2
            = lengthOf(node, QStringLiteral("x2"), horizontal, viewport, fontSize, 0.0, faults);
        const auto y2
            = lengthOf(node, QStringLiteral("y2"), vertical, viewport, fontSize, 0.0, faults);
        if (!x1 || !y1 || !x2 || !y2)
            return path;
        path.moveTo(*x1, *y1);
        path.lineTo(*x2, *y2);
        return path;
    }
    if (name == QLatin1String("polyline") || name == QLatin1String("polygon"))
        return pointsGeometry(node, faults);
    return path; // anything else draws nothing
}

std::optional<ShapeStyle> shapeStyleOf(
    const Style &style, double lengthScale, bool clipContent, bool maskContent)
{
    ShapeStyle shape;
    // In a clip path only the area counts, so fill, stroke and their opacities are passed over and
    // clip-rule takes the place of fill-rule. Content that is in a mask as well goes the ordinary
    // way, since there the paint matters.
    if (clipContent && !maskContent) {
        if (!style.visible)
            return std::nullopt;
        shape.filled = true;
        shape.fillRule = style.clipRule;
        shape.outlineWidth = 0.0;
        return shape;
    }
    if (!style.visible)
        return std::nullopt;
    // Opacity only decides whether there is a fill at all: at 0.3 the shape counts as filled, and
    // the 0.3 itself is not kept in the style.
    shape.filled = style.fill.kind != SvgPaint::None && style.fillOpacity > 0.0;
    if (style.fill.kind == SvgPaint::Color)
        shape.fillColor = toCmyk(style.fill.color);
    shape.fillRule = style.fillRule;
    const bool stroked = style.stroke.kind != SvgPaint::None && style.strokeOpacity > 0.0
        && style.strokeWidth > 0.0;
    // An outline width of 0 stands for no stroke. A stroke of 2 units at a length scale of 0.5 is
    // stored as 1.
    shape.outlineWidth = stroked ? style.strokeWidth * lengthScale : 0.0;
    if (style.stroke.kind == SvgPaint::Color)
        shape.outlineColor = toCmyk(style.stroke.color);
    shape.outlineJoin = style.join;
    shape.outlineCap = style.cap;
    shape.miterLimit = style.miterLimit;
    // Written as a negation so that a width that is not a number counts as no outline too.
    if (!shape.filled && !(shape.outlineWidth > 0.0))
        return std::nullopt;
    return shape;
}

QTransform outlineSpaceOf(const QTransform &toPage)
{
    const double a = toPage.m11(), b = toPage.m12(), c = toPage.m21(), d = toPage.m22();
    // The square root of the determinant is the mean scale: for a stretch by 4 across and 1 down
    // it is 2. Dividing by it leaves 2 and 0.5, a pure distortion that keeps areas, so the size
    // itself has to come in through the outline width.
    const double scale = std::sqrt(std::abs(a * d - b * c));
    // A transform that flattens everything onto a line, or holds values that are not finite,
    // cannot be divided by its scale.
    if (!(scale > 0.0) || !std::isfinite(scale))
        return QTransform();
    // Rounding errors grow with the numbers, so the tolerance is relative to the scale.
    const double slack = scale * 1e-9;
    // A turn with even scaling has a = d and b = -c; with a mirroring it has a = -d and b = c. A
    // quarter turn (0, 1, -1, 0) passes the first test, a vertical flip (1, 0, 0, -1) the second.
    const bool turned = std::abs(a - d) <= slack && std::abs(b + c) <= slack;
    const bool mirrored = std::abs(a + d) <= slack && std::abs(b - c) <= slack;
    if (turned || mirrored)
        return QTransform();
    // The shift is dropped, as it has no effect on the shape of the pen.
    return QTransform(a / scale, b / scale, c / scale, d / scale, 0.0, 0.0);
}

QVector<double> dashPatternOf(const QString &dashArray, const QSizeF &viewport)
{
    QVector<double> pattern;
    const QString text = dashArray.trimmed();
    if (text.isEmpty() || text == QLatin1String("none"))
        return pattern;
    double sum = 0.0;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const std::optional<double> dash = parseSvgLength(part, SvgLengthAxis::Other, viewport);
        // One bad entry discards the whole pattern, including the dashes already read.
        if (!dash || *dash < 0.0)
            return {};
        pattern.append(*dash);
        sum += *dash;
    }
    // This also catches a text of nothing but commas, and lengths whose sum overflows.
    if (!(sum > 0.0) || !std::isfinite(sum))
        return {};
    // Dashes and gaps alternate, so "5 3 2" has to become 5 3 2 5 3 2: on its second round the
    // first 5 is a gap.
    if (pattern.size() % 2 != 0)
        pattern += pattern;
    return pattern;
}

} // namespace svgreader
