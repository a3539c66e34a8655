#include "host/svg/reader/conditions.h"

#include <QRegularExpression>

#include <algorithm>

namespace svgreader {

namespace {

// The features of SVG 1.1 a renderer of static drawings has, and SVG 1.0's name for them all.
bool isKnownFeature(const QString &feature)
{
    static const QStringList features{ QStringLiteral("BasicFilter"),
        QStringLiteral("BasicGraphicsAttribute"), QStringLiteral("BasicPaintAttribute"),
        QStringLiteral("BasicStructure"), QStringLiteral("BasicText"),
        QStringLiteral("ConditionalProcessing"), QStringLiteral("ContainerAttribute"),
        QStringLiteral("Filter"), QStringLiteral("Gradient"), QStringLiteral("Image"),
        QStringLiteral("Marker"), QStringLiteral("Mask"), QStringLiteral("OpacityAttribute"),
        QStringLiteral("Pattern"), QStringLiteral("SVG"), QStringLiteral("SVG-static"),
        QStringLiteral("Shape"), QStringLiteral("Structure"), QStringLiteral("Style"),
        QStringLiteral("View") };
    const QLatin1String prefix("http://www.w3.org/TR/SVG11/feature#");
    if (feature == QLatin1String("org.w3c.svg.static"))
        return true;
    return feature.startsWith(prefix) && features.contains(feature.mid(prefix.size()));
}

// A POSIX locale name ("de_DE.UTF-8@euro") as a language range ("de-DE"); empty for the C
// and POSIX locales and for what is no locale name.
QString languageRange(QString locale)
{
    locale = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    locale.replace(QLatin1Char('_'), QLatin1Char('-'));
    static const QRegularExpression range(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX")
        || !range.match(locale).hasMatch())
        return QString();
    return locale.toLower();
}

// A language tag of the attribute matches a user's range that is it or a prefix of it.
bool languageMatches(const QString &tag, const QStringList &languages)
{
    const QString lower = tag.toLower();
    return std::any_of(languages.begin(), languages.end(), [&](const QString &range) {
        return lower == range || lower.startsWith(range + QLatin1Char('-'));
    });
}

bool systemLanguageHolds(const QString &value, const QStringList &languages)
{
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*$"));
    bool holds = false;
    for (const QString &part : value.split(QLatin1Char(','))) {
        const QString trimmed = part.trimmed();
        // One tag that cannot be read makes the whole condition fail.
        if (!tag.match(trimmed).hasMatch() || trimmed.at(0).isDigit())
            return false;
        holds = holds || languageMatches(trimmed, languages);
    }
    return holds;
}

} // namespace

QStringList userLanguages()
{
    const QString all = languageRange(qEnvironmentVariable("LC_ALL"));
    if (!all.isEmpty())
        return { all };
    QStringList languages;
    for (const char *name : { "LC_MESSAGES", "LANG" }) {
        const QString range = languageRange(qEnvironmentVariable(name));
        if (!range.isEmpty() && !languages.contains(range))
            languages << range;
    }
    for (const QString &part :
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString range = languageRange(part);
        if (!range.isEmpty() && !languages.contains(range))
            languages << range;
    }
    return languages;
}

bool conditionsHold(const Node &node, const QStringList &languages)
{
    const auto set = [&](const char *name) {
        return node.attributes.hasAttribute(QString(), QString::fromLatin1(name));
    };
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const auto words = [&](const char *name) {
        return node.attribute(QString::fromLatin1(name)).split(spaces, Qt::SkipEmptyParts);
    };
    // No extension is known: any named one fails.
    if (set("requiredExtensions") && !words("requiredExtensions").isEmpty())
        return false;
    if (set("requiredFeatures")) {
        const QStringList features = words("requiredFeatures");
        if (!std::all_of(features.begin(), features.end(), isKnownFeature))
            return false;
    }
    return !set("systemLanguage")
        || systemLanguageHolds(node.attribute(QStringLiteral("systemLanguage")), languages);
}

} // namespace svgreader
