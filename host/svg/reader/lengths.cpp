/*
 * Reads an element's length attributes through parseSvgLength and records in the caller's
 * ReadFaults what it could not read. A single length mostly falls back to the caller's default and
 * is counted, while a list with one bad entry fails as a whole.
 */
#include "host/svg/reader/lengths.h"

#include <QRegularExpression>

namespace svgreader {

void note(QString *error, const QString &message)
{
    if (error->isEmpty())
        *error = message;
}

namespace {

// librsvg leaves out a line or a clone whose coordinates it cannot read.
bool leftOutForUnreadableLength(const Node &node)
{
    return node.name == QLatin1String("line") || node.name == QLatin1String("use");
}

} // namespace

std::optional<double> lengthOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fontSize, double fallback, ReadFaults *faults)
{
    const QString text = node.attribute(name);
    if (text.trimmed().isEmpty())
        return fallback;
    // Lists of positions (text) take their first.
    QString first = text.trimmed();
    static const QRegularExpression separators(QStringLiteral("[\\s,]"));
    const int separator = first.indexOf(separators);
    // For text and tspan "10,20 30" is cut to "10"; on other elements the whole string goes to the
    // parser.
    if (separator > 0
        && (node.name == QLatin1String("text") || node.name == QLatin1String("tspan")))
        first = first.left(separator);
    if (const std::optional<double> value = parseSvgLength(first, axis, viewport, fontSize))
        return value;
    // The caller must skip the element when no value comes back, as the fallback is not used here.
    if (leftOutForUnreadableLength(node)) {
        faults->leftOut = true;
        return std::nullopt;
    }
    ++faults->lengthsNotGiven;
    return fallback;
}

std::optional<QVector<double>> lengthsOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fontSize, ReadFaults *faults)
{
    const QString text = node.attribute(name);
    // A blank attribute gives an empty list, which is not a failure and sets no fault.
    QVector<double> values;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const std::optional<double> value = parseSvgLength(part, axis, viewport, fontSize);
        if (!value) {
            faults->leftOut = true; // what needs the list is left out, as librsvg leaves it
            return std::nullopt;
        }
        values.append(*value);
    }
    return values;
}

} // namespace svgreader
