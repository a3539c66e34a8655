/*
 * Turns a cascaded Style into the text of a style attribute, and copies an element's group effects
 * into XML attributes. Fill and stroke are always written, even as none, while opacities, dashes
 * and paint order appear only when they have something to say.
 */
#include "host/svg/reader/printoutlines.h"

#include <QStringList>

namespace svgreader {

QString printOutlineStyle(const Style &style, double toPageScale, double fileElementScale)
{
    const auto paint = [](const SvgPaint &paint) {
        switch (paint.kind) {
        case SvgPaint::Color:
            return paint.color.name(QColor::HexRgb);
        case SvgPaint::PaintServer:
            return paint.text;
        default:
            return QStringLiteral("none");
        }
    };
    const auto number = [](double value) { return QString::number(value, 'g', 10); };
    QStringList declarations{ QStringLiteral("fill:") + paint(style.fill) };
    // HexRgb leaves the colour's alpha out, so it goes into the opacity instead: an alpha of 0.5
    // with a fill-opacity of 0.5 is written as 0.25. A paint server counts as alpha 1.
    const double fillAlpha = style.fill.kind == SvgPaint::Color ? style.fill.color.alphaF() : 1.0;
    if (style.fillOpacity * fillAlpha < 1.0)
        declarations << QStringLiteral("fill-opacity:") + number(style.fillOpacity * fillAlpha);
    declarations << QStringLiteral("stroke:") + paint(style.stroke);
    if (style.stroke.kind != SvgPaint::None) {
        // The width is divided by the scale the element will apply again: 2 units at a page scale
        // of 0.01, under an element scale of 0.02, are written as 1. A scale of zero gives width 0
        // instead of a division by zero.
        const double width
            = fileElementScale > 0.0 ? style.strokeWidth * toPageScale / fileElementScale : 0.0;
        const double strokeAlpha
            = style.stroke.kind == SvgPaint::Color ? style.stroke.color.alphaF() : 1.0;
        declarations << QStringLiteral("stroke-width:") + number(width);
        if (style.strokeOpacity * strokeAlpha < 1.0)
            declarations << QStringLiteral("stroke-opacity:")
                    + number(style.strokeOpacity * strokeAlpha);
        declarations << QStringLiteral("stroke-linejoin:")
                + (style.join == Qt::RoundJoin        ? QStringLiteral("round")
                        : style.join == Qt::BevelJoin ? QStringLiteral("bevel")
                                                      : QStringLiteral("miter"));
        declarations << QStringLiteral("stroke-linecap:")
                + (style.cap == Qt::RoundCap         ? QStringLiteral("round")
                        : style.cap == Qt::SquareCap ? QStringLiteral("square")
                                                     : QStringLiteral("butt"));
        declarations << QStringLiteral("stroke-miterlimit:") + number(style.miterLimit);
        if (!style.dashArray.isEmpty())
            declarations << QStringLiteral("stroke-dasharray:") + style.dashArray;
        if (!style.dashOffset.isEmpty())
            declarations << QStringLiteral("stroke-dashoffset:") + style.dashOffset;
    }
    if (!style.paintOrder.isEmpty())
        declarations << QStringLiteral("paint-order:") + style.paintOrder;
    return declarations.join(QLatin1Char(';'));
}

QXmlStreamAttributes printOutlineEffects(const Node &element)
{
    QXmlStreamAttributes effects;
    for (const char *name : { "opacity", "clip-path", "mask", "filter" }) {
        const QString key = QString::fromLatin1(name);
        const QString value = element.property(key);
        // Effects that are not given are left out, so that no empty attribute is written.
        if (!value.isEmpty())
            effects.append(key, value);
    }
    return effects;
}

} // namespace svgreader
