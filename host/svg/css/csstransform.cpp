/*
 * Reads the value of a CSS transform into one QTransform, or gives no value when any part of it
 * does not parse. The parser walks the text function by function: a table gives the kind and count
 * of a name's arguments, argument() reads each as pixels, degrees or a plain number, and
 * transformOf() makes the matrix that joins the result. transformOf() indexes its arguments
 * unchecked, so their count must be tested before it is called.
 */
#include "host/svg/css/csstransform.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace css {

namespace {

enum class Unit
{
    Length,
    Angle,
    Number
};

// A number with the unit an argument of that kind may take; no value otherwise.
std::optional<double> argument(QStringView text, Unit unit)
{
    // The exponent needs a digit after its e, so 1em reads as 1 with the suffix em, which is then
    // refused, while 1e2px reads as 100 px.
    static const QRegularExpression number(
        QStringLiteral("^([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)([a-zA-Z]*)$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString suffix = match.captured(2).toLower();
    // A number such as 1e999 overflows, and an infinity must not reach the matrix.
    if (!std::isfinite(value))
        return std::nullopt;
    // A bare number passes for every kind: a length is then in px and an angle in degrees.
    if (suffix.isEmpty() || (unit == Unit::Length && suffix == QLatin1String("px")))
        return value;
    if (unit != Unit::Angle)
        return std::nullopt;
    if (suffix == QLatin1String("deg"))
        return value;
    if (suffix == QLatin1String("rad"))
        return value * 180.0 / M_PI;
    if (suffix == QLatin1String("grad"))
        return value * 0.9;
    return std::nullopt;
}

// One unit serves all arguments of a function; the least and most counts are both inclusive.
struct Function
{
    Unit unit;
    int least;
    int most;
};

// Angles are in degrees. The tangent of x multiplies the y coordinate, so skew(45, 0) moves the
// point (0, 10) to (10, 10).
QTransform skew(double x, double y)
{
    return QTransform(1, std::tan(y * M_PI / 180.0), std::tan(x * M_PI / 180.0), 1, 0, 0);
}

// The transform of one function from its arguments, already counted and read.
QTransform transformOf(const QString &name, const QVector<double> &v)
{
    const double second = v.size() > 1 ? v.at(1) : 0.0;
    if (name == QLatin1String("matrix"))
        return QTransform(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5));
    if (name == QLatin1String("translate"))
        return QTransform::fromTranslate(v.at(0), second);
    if (name == QLatin1String("translatex"))
        return QTransform::fromTranslate(v.at(0), 0);
    if (name == QLatin1String("translatey"))
        return QTransform::fromTranslate(0, v.at(0));
    // A missing second factor repeats the first, unlike translate and skew, where it is 0.
    if (name == QLatin1String("scale"))
        return QTransform::fromScale(v.at(0), v.size() > 1 ? second : v.at(0));
    if (name == QLatin1String("scalex"))
        return QTransform::fromScale(v.at(0), 1);
    if (name == QLatin1String("scaley"))
        return QTransform::fromScale(1, v.at(0));
    if (name == QLatin1String("rotate"))
        return QTransform().rotate(v.at(0));
    if (name == QLatin1String("skew"))
        return skew(v.at(0), second);
    // Any name not handled above ends up here as skewy, so a name added to the table needs its own
    // branch.
    return name == QLatin1String("skewx") ? skew(v.at(0), 0) : skew(0, v.at(0));
}

} // namespace

std::optional<QTransform> parseTransformProperty(QStringView text)
{
    // The keys are lower case because names are lowered before the lookup.
    static const QHash<QString, Function> functions{ { "matrix", { Unit::Number, 6, 6 } },
        { "translate", { Unit::Length, 1, 2 } }, { "translatex", { Unit::Length, 1, 1 } },
        { "translatey", { Unit::Length, 1, 1 } }, { "scale", { Unit::Number, 1, 2 } },
        { "scalex", { Unit::Number, 1, 1 } }, { "scaley", { Unit::Number, 1, 1 } },
        { "rotate", { Unit::Angle, 1, 1 } }, { "skew", { Unit::Angle, 1, 2 } },
        { "skewx", { Unit::Angle, 1, 1 } }, { "skewy", { Unit::Angle, 1, 1 } } };
    static const QRegularExpression call(QStringLiteral("\\s*([a-zA-Z]+)\\(([^()]*)\\)\\s*"));
    const QString trimmed = text.trimmed().toString();
    if (trimmed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QTransform();
    // QTransform maps row vectors, so the factor on the left acts on a point first. For
    // translate(10px) scale(2), x = 3 is scaled to 6 and then moved to 16.
    QTransform transform;
    int pos = 0;
    while (pos < trimmed.size()) {
        // Anchoring the match at pos makes stray text between functions fail instead of being
        // skipped.
        const QRegularExpressionMatch match = call.match(
            trimmed, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (!match.hasMatch())
            return std::nullopt;
        const QString name = match.captured(1).toLower();
        const auto function = functions.constFind(name);
        // Only commas separate arguments: translate(1 2) gives the single piece "1 2", which
        // argument() refuses, as it does the empty piece in translate(1,).
        const QVector<QStringRef> texts = match.capturedRef(2).split(QLatin1Char(','));
        if (function == functions.constEnd() || texts.size() < function->least
            || texts.size() > function->most)
            return std::nullopt;
        QVector<double> values;
        for (const QStringRef &piece : texts) {
            const std::optional<double> value = argument(piece, function->unit);
            if (!value)
                return std::nullopt;
            values << *value;
        }
        // Each function applies within the ones before it, as in the transform attribute.
        transform = transformOf(name, values) * transform;
        pos = match.capturedEnd(0);
    }
    // Empty text never enters the loop and gives no value; the identity for no transform comes
    // from none.
    return pos > 0 ? std::optional(transform) : std::nullopt;
}

} // namespace css
