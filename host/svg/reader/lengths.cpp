#include "host/svg/reader/lengths.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace svgreader {

namespace {

// The messages' translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)
};

} // namespace

void note(QString *error, const QString &message)
{
    if (error->isEmpty())
        *error = message;
}

std::optional<double> lengthOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fallback, QString *error)
{
    const QString text = node.attribute(name);
    if (text.trimmed().isEmpty())
        return fallback;
    // Lists of positions (text) take their first.
    QString first = text.trimmed();
    const int separator = first.indexOf(QRegularExpression(QStringLiteral("[\\s,]")));
    if (separator > 0
        && (node.name == QLatin1String("text") || node.name == QLatin1String("tspan")))
        first = first.left(separator);
    const std::optional<double> value = parseSvgLength(first, axis, viewport);
    if (!value)
        note(error,
            Text::tr("The %1 of the <%2> element on line %3 (\"%4\") cannot be read.")
                .arg(name, node.qualifiedName)
                .arg(node.line)
                .arg(text));
    return value;
}

std::optional<QVector<double>> lengthsOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, QString *error)
{
    const QString text = node.attribute(name);
    QVector<double> values;
    for (const QString &part :
        text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
        const std::optional<double> value = parseSvgLength(part, axis, viewport);
        if (!value) {
            note(error,
                Text::tr("The %1 of the <%2> element on line %3 (\"%4\") cannot be read.")
                    .arg(name, node.qualifiedName)
                    .arg(node.line)
                    .arg(text));
            return std::nullopt;
        }
        values.append(*value);
    }
    return values;
}

} // namespace svgreader
