#include "host/svg/reader/basicshapes.h"

#include "host/model/pathtools.h"
#include "host/svg/reader/lengths.h"

#include <QCoreApplication>

namespace svgreader {

namespace {

// The messages' translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)
};

CmykColor toCmyk(const QColor &color)
{
    const QColor cmyk = color.toCmyk();
    return CmykColor{ qRound(cmyk.cyanF() * 100), qRound(cmyk.magentaF() * 100),
        qRound(cmyk.yellowF() * 100), qRound(cmyk.blackF() * 100) };
}

} // namespace

std::optional<QPainterPath> basicShapeGeometry(
    const Node &node, const QSizeF &viewport, QString *error)
{
    const QString &name = node.name;
    const auto horizontal = SvgLengthAxis::Horizontal;
    const auto vertical = SvgLengthAxis::Vertical;
    const auto length = [&](const Node &node, const QString &name, SvgLengthAxis axis,
                            const QSizeF &viewport, double fallback = 0.0) {
        return lengthOf(node, name, axis, viewport, fallback, error);
    };
    QPainterPath path;
    if (name == QLatin1String("path")) {
        const std::optional<QPainterPath> parsed
            = parseSvgPathData(node.attribute(QStringLiteral("d")));
        if (!parsed) {
            note(error,
                Text::tr("The path data of the <%1> element on line %2 cannot be read.")
                    .arg(node.qualifiedName)
                    .arg(node.line));
            return std::nullopt;
        }
        return parsed;
    }
    if (name == QLatin1String("rect")) {
        const auto x = length(node, QStringLiteral("x"), horizontal, viewport);
        const auto y = length(node, QStringLiteral("y"), vertical, viewport);
        const auto w = length(node, QStringLiteral("width"), horizontal, viewport);
        const auto h = length(node, QStringLiteral("height"), vertical, viewport);
        auto rx = length(node, QStringLiteral("rx"), horizontal, viewport, -1.0);
        auto ry = length(node, QStringLiteral("ry"), vertical, viewport, -1.0);
        if (!x || !y || !w || !h || !rx || !ry)
            return std::nullopt;
        if (*rx < 0.0)
            rx = *ry < 0.0 ? 0.0 : *ry;
        if (*ry < 0.0)
            ry = *rx;
        if (*w > 0.0 && *h > 0.0) {
            if (*rx > 0.0 && *ry > 0.0)
                path.addRoundedRect(
                    QRectF(*x, *y, *w, *h), std::min(*rx, *w / 2), std::min(*ry, *h / 2));
            else
                path.addRect(QRectF(*x, *y, *w, *h));
        }
        return path;
    }
    if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
        const bool circle = name == QLatin1String("circle");
        const auto cx = length(node, QStringLiteral("cx"), horizontal, viewport);
        const auto cy = length(node, QStringLiteral("cy"), vertical, viewport);
        const auto rx = circle ? length(node, QStringLiteral("r"), SvgLengthAxis::Other, viewport)
                               : length(node, QStringLiteral("rx"), horizontal, viewport);
        const auto ry = circle ? rx : length(node, QStringLiteral("ry"), vertical, viewport);
        if (!cx || !cy || !rx || !ry)
            return std::nullopt;
        if (*rx > 0.0 && *ry > 0.0)
            path = ellipsePath(QPointF(*cx, *cy), *rx, *ry);
        return path;
    }
    if (name == QLatin1String("line")) {
        const auto x1 = length(node, QStringLiteral("x1"), horizontal, viewport);
        const auto y1 = length(node, QStringLiteral("y1"), vertical, viewport);
        const auto x2 = length(node, QStringLiteral("x2"), horizontal, viewport);
        const auto y2 = length(node, QStringLiteral("y2"), vertical, viewport);
        if (!x1 || !y1 || !x2 || !y2)
            return std::nullopt;
        path.moveTo(*x1, *y1);
        path.lineTo(*x2, *y2);
        return path;
    }
    if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
        const std::optional<QPolygonF> points
            = parseSvgPoints(node.attribute(QStringLiteral("points")));
        if (!points) {
            note(error,
                Text::tr("The points of the <%1> element on line %2 cannot be read.")
                    .arg(node.qualifiedName)
                    .arg(node.line));
            return std::nullopt;
        }
        if (points->size() >= 2) {
            path.addPolygon(*points);
            if (name == QLatin1String("polygon"))
                path.closeSubpath();
        }
        return path;
    }
    return path; // anything else draws nothing
}

std::optional<ShapeStyle> shapeStyleOf(
    const Style &style, double lengthScale, bool clipContent, bool maskContent)
{
    ShapeStyle shape;
    if (clipContent && !maskContent) {
        shape.filled = true;
        shape.fillRule = style.clipRule;
        shape.outlineWidth = 0.0;
        return shape;
    }
    if (!style.visible)
        return std::nullopt;
    shape.filled = style.fill.kind != SvgPaint::None && style.fillOpacity > 0.0;
    if (style.fill.kind == SvgPaint::Color)
        shape.fillColor = toCmyk(style.fill.color);
    shape.fillRule = style.fillRule;
    const bool stroked = style.stroke.kind != SvgPaint::None && style.strokeOpacity > 0.0
        && style.strokeWidth > 0.0;
    shape.outlineWidth = stroked ? style.strokeWidth * lengthScale : 0.0;
    if (style.stroke.kind == SvgPaint::Color)
        shape.outlineColor = toCmyk(style.stroke.color);
    shape.outlineJoin = style.join;
    shape.outlineCap = style.cap;
    shape.miterLimit = style.miterLimit;
    if (!shape.filled && !(shape.outlineWidth > 0.0))
        return std::nullopt;
    // Black in a mask hides what it covers: such a shape adds nothing to the area shown.
    if (maskContent) {
        if (style.fill.kind == SvgPaint::Color && style.fill.color.lightness() == 0)
            shape.filled = false;
        if (style.stroke.kind == SvgPaint::Color && style.stroke.color.lightness() == 0)
            shape.outlineWidth = 0.0;
        if (!shape.filled && !(shape.outlineWidth > 0.0))
            return std::nullopt;
    }
    return shape;
}

} // namespace svgreader
