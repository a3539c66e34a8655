/*
 * Splits the value of a CSS font shorthand into its seven longhands, or gives no value when the
 * text does not fit. fontLonghands() walks the words from the left while the small keyword tests
 * tell which longhand a word belongs to. The first word that fits none ends the walk, and what is
 * left must be a size, an optional line height and a family.
 */
#include "host/svg/css/fontshorthand.h"

#include <QRegularExpression>
#include <QStringList>

namespace css {
namespace {

bool isOneOf(const QString &word, std::initializer_list<const char *> keywords)
{
    for (const char *keyword : keywords) {
        if (word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isWeight(const QString &word)
{
    if (isOneOf(word, { "bold", "bolder", "lighter" }))
        return true;
    // toInt() gives 0 for text that is no number, so the flag is needed beside the range.
    bool number = false;
    const int weight = word.toInt(&number);
    return number && weight >= 1 && weight <= 1000;
}

bool isStretch(const QString &word)
{
    return isOneOf(word,
        { "ultra-condensed", "extra-condensed", "condensed", "semi-condensed", "semi-expanded",
            "expanded", "extra-expanded", "ultra-expanded" });
}

bool isSize(const QString &word)
{
    // The pattern admits no minus sign, and the unit is optional.
    static const QRegularExpression length(
        QStringLiteral("^[+]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?(px|pt|pc|mm|cm|in|em|ex|%)?$"));
    return isOneOf(word,
               { "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger",
                   "smaller" })
        || length.match(word).hasMatch();
}

} // namespace

std::optional<Longhands> fontLonghands(const QString &value)
{
    QString style = QStringLiteral("normal");
    QString variant = style;
    QString weight = style;
    QString stretch = style;
    // simplified() leaves single spaces between words, which the search for the next space relies
    // on.
    const QString text = value.simplified();
    int at = 0;
    // The optional words before the size, each kind at most once; "normal" sets any of them.
    while (at < text.size()) {
        int end = text.indexOf(QLatin1Char(' '), at);
        if (end < 0)
            end = text.size();
        // A second word of a kind already set fails its test and stops the walk: in "italic
        // oblique 12px serif", "oblique" is then tried as the size and the shorthand is refused.
        const QString word = text.mid(at, end - at);
        if (isOneOf(word, { "italic", "oblique" }) && style == QLatin1String("normal"))
            style = word.toLower();
        else if (isOneOf(word, { "small-caps" }) && variant == QLatin1String("normal"))
            variant = word.toLower();
        else if (isWeight(word) && weight == QLatin1String("normal"))
            weight = word.toLower();
        else if (isStretch(word) && stretch == QLatin1String("normal"))
            stretch = word.toLower();
        else if (!isOneOf(word, { "normal" }))
            break;
        // After the last word this is one past the end, where mid() gives an empty text that
        // cannot match below.
        at = end + 1;
    }
    // The size, with a line height after a slash, and then the family.
    static const QRegularExpression sizeAndHeight(
        QStringLiteral("^([^\\s/]+)\\s*(?:/\\s*([^\\s]+))?\\s+(\\S.*)$"));
    const QRegularExpressionMatch match = sizeAndHeight.match(text.mid(at));
    if (!match.hasMatch() || !isSize(match.captured(1)))
        return std::nullopt;
    const QString lineHeight
        = match.captured(2).isEmpty() ? QStringLiteral("normal") : match.captured(2);
    // Longhands that were not given are returned as "normal" too, so they replace earlier
    // declarations of the same names.
    return Longhands{ { QStringLiteral("font-style"), style },
        { QStringLiteral("font-variant"), variant }, { QStringLiteral("font-weight"), weight },
        { QStringLiteral("font-stretch"), stretch },
        { QStringLiteral("font-size"), match.captured(1) },
        { QStringLiteral("line-height"), lineHeight },
        { QStringLiteral("font-family"), match.captured(3).trimmed() } };
}

} // namespace css
