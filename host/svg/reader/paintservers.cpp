/*
 * Settles what a url(#id) paint comes to by looking its id up in the element tree. Gradients are
 * tried first and stay only if a stop is found along their chain of references, then patterns,
 * which stay without a look at their content. An id that matches neither gives way to the colour
 * written after the bracket.
 */
#include "host/svg/reader/paintservers.h"

#include "host/svg/reader/stylecascade.h"

namespace svgreader {

namespace {

const QStringList &gradientNames()
{
    static const QStringList names{ QStringLiteral("linearGradient"),
        QStringLiteral("radialGradient") };
    return names;
}

// Whether the gradient has stops, or takes them from the gradients it refers to.
bool hasStops(const ElementTree &tree, const QString &vocabulary, int gradient)
{
    // Deep enough for any drawing; a chain that loops ends here too.
    constexpr int kMaxReferences = 32;
    const QVector<Node> &nodes = tree.nodes();
    for (int step = 0; gradient >= 0 && step < kMaxReferences; ++step) {
        for (const int child : nodes.at(gradient).children) {
            const Node &node = nodes.at(child);
            if (node.name == QLatin1String("stop") && node.namespaceUri == vocabulary)
                return true;
        }
        // A link that is absent or leads to no gradient gives a negative index, which ends the
        // loop with no stops found.
        gradient = tree.elementNamed(
            vocabulary, referencedId(hrefOf(nodes.at(gradient))), gradientNames());
    }
    return false;
}

// The fallback after the reference ("url(#g) red"): nothing when there is none.
SvgPaint fallbackOf(const QString &text, const QColor &currentColor)
{
    SvgPaint none{ SvgPaint::None, QColor(), QString() };
    const int close = text.indexOf(QLatin1Char(')'));
    const QString rest = close < 0 ? QString() : text.mid(close + 1).trimmed();
    if (rest.isEmpty())
        return none;
    const std::optional<SvgPaint> fallback = parseSvgPaint(rest);
    if (!fallback)
        return none;
    // The keyword is replaced at once by the colour passed in, so the caller never gets
    // CurrentColor from a fallback.
    if (fallback->kind == SvgPaint::CurrentColor)
        return SvgPaint{ SvgPaint::Color, currentColor, QString() };
    return fallback->kind == SvgPaint::Color ? *fallback : none;
}

} // namespace

SvgPaint resolvedPaint(const SvgPaint &paint, const ElementTree &tree, const QString &vocabulary,
    const QColor &currentColor)
{
    if (paint.kind != SvgPaint::PaintServer)
        return paint;
    const QString text = paint.text.trimmed();
    const int close = text.indexOf(QLatin1Char(')'));
    // "url(#g) red" is cut to "url(#g)" first, because referencedId unwraps the url only when the
    // text ends with its bracket.
    const QString id = referencedId(close < 0 ? text : text.left(close + 1));
    const int gradient = tree.elementNamed(vocabulary, id, gradientNames());
    if (gradient >= 0) {
        if (hasStops(tree, vocabulary, gradient))
            return paint;
        return SvgPaint{ SvgPaint::None, QColor(), QString() };
    }
    if (tree.elementNamed(vocabulary, id, { QStringLiteral("pattern") }) >= 0)
        return paint;
    return fallbackOf(text, currentColor);
}

} // namespace svgreader
