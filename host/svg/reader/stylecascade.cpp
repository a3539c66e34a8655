/*
 * Applies one element's properties to a Style that comes in holding the parent's values, so a
 * property that is absent or cannot be read mostly leaves the inherited value standing.
 * cascadeStyle runs the steps in a fixed order: the font comes before stroke and text, which
 * measure em and percentages by the element's own size. Some values do not follow the plain rule:
 * text-decoration and unicode-bidi are replaced every time, and baseline-shift adds up from parent
 * to child. The helpers at the end, referencedId and fraction, turn references and opacities into
 * plain ids and numbers.
 */
#include "host/svg/reader/stylecascade.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace svgreader {

namespace {

// Sets `target` to the value its keyword names; any other keyword leaves it as inherited.
template <typename T>
void setKeyword(
    T &target, const QString &keyword, std::initializer_list<std::pair<const char *, T>> values)
{
    for (const auto &[name, value] : values) {
        if (keyword == QLatin1String(name)) {
            target = value;
            return;
        }
    }
}

} // namespace

void cascadePaint(Style &style, const PropertyOf &property)
{
    // The element's own color must be in place before fill and stroke are read, since currentColor
    // is replaced by it below.
    const QString color = property("color");
    if (!color.isEmpty()) {
        const std::optional<SvgPaint> paint = parseSvgPaint(color);
        if (paint && paint->kind == SvgPaint::Color)
            style.color = paint->color;
    }
    // A paint that cannot be read is left out, as an SVG viewer does: the inherited one stays.
    for (const auto &[name, target] : { std::pair<const char *, SvgPaint *>{ "fill", &style.fill },
             std::pair<const char *, SvgPaint *>{ "stroke", &style.stroke } }) {
        const QString value = property(name);
        if (value.isEmpty())
            continue;
        // These keywords are handled before parseSvgPaint and copy a whole paint from the style,
        // whose context paints must therefore be set before the cascade runs.
        if (value == QLatin1String("context-fill") || value == QLatin1String("context-stroke")) {
            *target
                = value == QLatin1String("context-fill") ? style.contextFill : style.contextStroke;
            continue;
        }
        const std::optional<SvgPaint> paint = parseSvgPaint(value);
        // An explicit inherit needs no work, as the target still holds the parent's paint.
        if (!paint || paint->kind == SvgPaint::Inherit)
            continue;
        *target = *paint;
        // The whole value is kept, with any fallback after the bracket, because resolvedPaint
        // takes both the id and the fallback colour from this text.
        if (paint->kind == SvgPaint::PaintServer)
            target->text = value;
        if (paint->kind == SvgPaint::CurrentColor) {
            // Children inherit the colour found here, not the keyword, so a different color on a
            // child does not change a fill it inherits.
            target->kind = SvgPaint::Color;
            target->color = style.color;
        }
    }
    if (const auto value = fraction(property("fill-opacity")))
        style.fillOpacity = *value;
    if (const auto value = fraction(property("stroke-opacity")))
        style.strokeOpacity = *value;
    for (const auto &[name, target] :
        { std::pair<const char *, Qt::FillRule *>{ "fill-rule", &style.fillRule },
            std::pair<const char *, Qt::FillRule *>{ "clip-rule", &style.clipRule } }) {
        const QString value = property(name);
        if (value == QLatin1String("evenodd"))
            *target = Qt::OddEvenFill;
        else if (value == QLatin1String("nonzero"))
            *target = Qt::WindingFill;
    }
    // Only a given value replaces the inherited one, so a child marked visible shows again inside
    // a hidden parent.
    const QString visibility = property("visibility");
    if (!visibility.isEmpty())
        style.visible = visibility == QLatin1String("visible");
}

void cascadeStroke(Style &style, const PropertyOf &property, const QSizeF &viewport)
{
    const QString width = property("stroke-width");
    if (!width.isEmpty()) {
        const std::optional<double> value
            = parseSvgLength(width, SvgLengthAxis::Other, viewport, style.font.size);
        // Zero is a valid width and is stored; a negative one is ignored and the inherited width
        // stays.
        if (value && *value >= 0.0)
            style.strokeWidth = *value;
    }
    const QString join = property("stroke-linejoin");
    // Other joins that start with "miter", such as miter-clip, and arcs are drawn as a plain
    // miter.
    if (join == QLatin1String("round"))
        style.join = Qt::RoundJoin;
    else if (join == QLatin1String("bevel"))
        style.join = Qt::BevelJoin;
    else if (join.startsWith(QLatin1String("miter")) || join == QLatin1String("arcs"))
        style.join = Qt::MiterJoin;
    setKeyword(style.cap, property("stroke-linecap"),
        { { "round", Qt::RoundCap }, { "square", Qt::SquareCap }, { "butt", Qt::FlatCap } });
    bool ok = false;
    const double miterLimit = property("stroke-miterlimit").toDouble(&ok);
    if (ok && miterLimit >= 1.0 && std::isfinite(miterLimit))
        style.miterLimit = miterLimit;
    // These stay as written, and printOutlineStyle puts them back into a style unchanged. Even
    // "none" is stored as text, so that it can replace an inherited dash pattern.
    for (const auto &[name, target] :
        { std::pair<const char *, QString *>{ "paint-order", &style.paintOrder },
            std::pair<const char *, QString *>{ "stroke-dasharray", &style.dashArray },
            std::pair<const char *, QString *>{ "stroke-dashoffset", &style.dashOffset } }) {
        const QString value = property(name);
        if (!value.isEmpty())
            *target = value;
    }
}

void cascadeFont(Style &style, const PropertyOf &property, const QSizeF &viewport)
{
    bool ok = false;
    const QString families = property("font-family");
    if (!families.isEmpty()) {
        QStringList names;
        for (QString family : families.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            family = family.trimmed();
            // Quotes are taken off by dropping the first and last character, so "'Open Sans',
            // Arial" gives Open Sans and Arial.
            if (family.size() > 1
                && (family.startsWith(QLatin1Char('\'')) || family.startsWith(QLatin1Char('"'))))
                family = family.mid(1, family.size() - 2);
            if (!family.isEmpty())
                names << family;
        }
        // A value of nothing but commas and blanks yields no names and must not wipe out the
        // inherited families.
        if (!names.isEmpty())
            style.font.families = names;
    }
    const QString size = property("font-size");
    if (!size.isEmpty()) {
        static const QHash<QString, double> keywords{ { QStringLiteral("xx-small"), 9 },
            { QStringLiteral("x-small"), 10 }, { QStringLiteral("small"), 13 },
            { QStringLiteral("medium"), 16 }, { QStringLiteral("large"), 18 },
            { QStringLiteral("x-large"), 24 }, { QStringLiteral("xx-large"), 32 } };
        // Until the end of this block the style still holds the parent's size, which relative
        // sizes are taken from: under a parent of 10, both 1.5em and 150% give 15.
        const double parentSize = style.font.size;
        std::optional<double> value;
        if (keywords.contains(size))
            value = keywords.value(size);
        else if (size == QLatin1String("larger"))
            value = parentSize * 1.2;
        else if (size == QLatin1String("smaller"))
            value = parentSize / 1.2;
        else if (size.endsWith(QLatin1String("em")) || size.endsWith(QLatin1Char('%'))) {
            const bool percent = size.endsWith(QLatin1Char('%'));
            const double number = size.left(size.size() - (percent ? 1 : 2)).toDouble(&ok);
            if (ok)
                value = parentSize * (percent ? number / 100 : number);
        } else {
            value = parseSvgLength(size, SvgLengthAxis::Other, viewport, parentSize);
        }
        if (value && std::isfinite(*value) && *value >= 0.0)
            style.font.size = *value;
    }
    const QString spacing = property("letter-spacing");
    if (spacing == QLatin1String("normal")) {
        style.font.letterSpacing = 0.0;
    } else if (spacing.endsWith(QLatin1String("em"))) {
        // Here em means the size just set above, so this must stay after font-size: 0.1em at size
        // 20 gives 2. Children inherit that 2 as a length, whatever their own size.
        const double number = spacing.chopped(2).toDouble(&ok);
        if (ok && std::isfinite(number))
            style.font.letterSpacing = number * style.font.size;
    } else if (!spacing.isEmpty()) {
        const std::optional<double> value = parseSvgLength(spacing, SvgLengthAxis::Other, viewport);
        if (value && std::isfinite(*value))
            style.font.letterSpacing = *value;
    }
    // The relative weights step by 300 from the inherited one and stop at the ends: bolder takes
    // 400 to 700, and 700 to 900. An absent property fails toInt and changes nothing.
    const QString weight = property("font-weight");
    if (weight == QLatin1String("normal"))
        style.font.weight = 400;
    else if (weight == QLatin1String("bold"))
        style.font.weight = 700;
    else if (weight == QLatin1String("bolder"))
        style.font.weight = std::min(900, style.font.weight + 300);
    else if (weight == QLatin1String("lighter"))
        style.font.weight = std::max(100, style.font.weight - 300);
    else if (const int number = weight.toInt(&ok); ok && number >= 1 && number <= 1000)
        style.font.weight = number;
    // narrower and wider are fixed values here, equal to condensed and expanded, and do not step
    // from the inherited stretch.
    setKeyword(style.font.stretch, property("font-stretch"),
        { { "normal", 100 }, { "ultra-condensed", 50 }, { "extra-condensed", 62 },
            { "condensed", 75 }, { "narrower", 75 }, { "semi-condensed", 87 },
            { "semi-expanded", 112 }, { "expanded", 125 }, { "wider", 125 },
            { "extra-expanded", 150 }, { "ultra-expanded", 200 } });
    // A slant angle after oblique is ignored and the text counts as italic; any other given value
    // sets it upright again.
    const QString fontStyle = property("font-style");
    if (!fontStyle.isEmpty())
        style.font.italic = fontStyle == QLatin1String("italic")
            || fontStyle.startsWith(QLatin1String("oblique"));
}

namespace {

// text-decoration as a list of lines, or none. The print renderer draws the lines under the
// characters of the element that names them only: they pass to no child.
void cascadeDecoration(Style &style, const QString &value)
{
    // The count starts from no lines, not from the inherited ones, and runs for an empty value
    // too; that is what clears the parent's lines. The words combine as bits, so "underline
    // overline" sets both.
    int lines = 0;
    for (const QString &word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("underline"))
            lines |= Style::Underline;
        else if (word == QLatin1String("overline"))
            lines |= Style::Overline;
        else if (word == QLatin1String("line-through"))
            lines |= Style::LineThrough;
    }
    style.decoration = lines;
}

// baseline-shift raises the text from its parent's baseline: sub and super by a fixed part
// of the font size, percentages of the font size too, as the print renderer takes them.
void cascadeBaselineShift(Style &style, const QString &value, const QSizeF &viewport)
{
    // Returning here keeps the shift inherited from the parent, since baseline means no further
    // shift and not a return to zero.
    if (value.isEmpty() || value == QLatin1String("baseline"))
        return;
    std::optional<double> shift;
    if (value == QLatin1String("sub")) {
        // Positive shifts raise the text: at a font size of 20, sub gives -4 and super gives 8.
        shift = -0.2 * style.font.size;
    } else if (value == QLatin1String("super")) {
        shift = 0.4 * style.font.size;
    } else if (value.endsWith(QLatin1Char('%'))) {
        bool ok = false;
        const double percent = value.chopped(1).toDouble(&ok);
        if (ok)
            shift = percent / 100.0 * style.font.size;
    } else if (value.endsWith(QLatin1String("em"))) {
        bool ok = false;
        const double ems = value.chopped(2).toDouble(&ok);
        if (ok)
            shift = ems * style.font.size;
    } else {
        shift = parseSvgLength(value, SvgLengthAxis::Other, viewport);
    }
    // Shifts add up through nested elements: a super inside a super, both at size 10, ends at 4 +
    // 4 = 8.
    if (shift && std::isfinite(*shift))
        style.baselineShift += *shift;
}

} // namespace

void cascadeText(
    Style &style, const PropertyOf &property, const QStringRef &xmlSpace, const QSizeF &viewport)
{
    setKeyword(style.anchor, property("text-anchor"),
        { { "middle", Style::Middle }, { "end", Style::End }, { "start", Style::Start } });
    cascadeDecoration(style, property("text-decoration"));
    // Assigned without a check for empty, so an element that does not give it does not keep its
    // parent's value.
    style.unicodeBidi = property("unicode-bidi");
    setKeyword(
        style.font.rightToLeft, property("direction"), { { "rtl", true }, { "ltr", false } });
    // The turn is in degrees. The horizontal modes are listed with 0 so that they can undo a
    // vertical mode inherited from a parent.
    setKeyword(style.verticalTurn, property("writing-mode"),
        { { "tb", 90 }, { "tb-rl", 90 }, { "vertical-rl", 90 }, { "vertical-lr", -90 }, { "lr", 0 },
            { "lr-tb", 0 }, { "rl", 0 }, { "rl-tb", 0 }, { "horizontal-tb", 0 } });
    cascadeBaselineShift(style, property("baseline-shift"), viewport);
    // Any given value other than preserve switches back to collapsing, while an absent one keeps
    // what was inherited.
    if (!xmlSpace.isEmpty())
        style.preserveSpace = xmlSpace == QLatin1String("preserve");
}

void cascadeMarkers(Style &style, const PropertyOf &property)
{
    for (const auto &[name, target] :
        { std::pair<const char *, QString *>{ "marker-start", &style.markerStart },
            std::pair<const char *, QString *>{ "marker-mid", &style.markerMid },
            std::pair<const char *, QString *>{ "marker-end", &style.markerEnd } }) {
        // The bare id is stored. Both none and a value without a # reference give an empty string,
        // which removes an inherited marker.
        const QString value = property(name);
        if (!value.isEmpty())
            *target = value == QLatin1String("none") ? QString() : referencedId(value);
    }
}

void cascadeStyle(
    Style &style, const PropertyOf &property, const QStringRef &xmlSpace, const QSizeF &viewport)
{
    cascadePaint(style, property);
    // Before the stroke, whose width may be given in em.
    cascadeFont(style, property, viewport);
    cascadeStroke(style, property, viewport);
    // Also after the font, because a baseline-shift in em, in percent or by keyword is a part of
    // the element's new size.
    cascadeText(style, property, xmlSpace, viewport);
    cascadeMarkers(style, property);
}

// Peels the reference from the outside in: url("#g") becomes "#g" in quotes, then #g, then g. A
// bare #g, as an href has it, passes straight to the last step.
QString referencedId(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("url(")) && text.endsWith(QLatin1Char(')')))
        text = text.mid(4, text.size() - 5).trimmed();
    if (text.size() > 1 && (text.startsWith(QLatin1Char('"')) || text.startsWith('\'')))
        text = text.mid(1, text.size() - 2);
    // Only references within the same document count: other.svg#g does not start with # and gives
    // an empty id, as does a plain name.
    return text.startsWith(QLatin1Char('#')) ? text.mid(1) : QString();
}

// Reads 40% as 0.4 and limits the result to the range 0 to 1, so 1.7 becomes 1. Text that is empty
// or no number gives no value, and the callers then keep the inherited opacity.
std::optional<double> fraction(const QString &text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double value = trimmed.endsWith(QLatin1Char('%'))
        ? trimmed.chopped(1).toDouble(&ok) / 100.0
        : trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::clamp(value, 0.0, 1.0);
}

} // namespace svgreader
