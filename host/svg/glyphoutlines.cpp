#include "host/svg/glyphoutlines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTransform>

namespace {

// Outlines are taken at a large size without hinting and scaled down, so that neither
// pixel rounding nor hinting moves them at small sizes.
constexpr int kReferencePixels = 1000;

QFont::StyleHint styleHint(const QString &family)
{
    if (family == QLatin1String("serif"))
        return QFont::Serif;
    if (family == QLatin1String("monospace"))
        return QFont::Monospace;
    if (family == QLatin1String("cursive"))
        return QFont::Cursive;
    if (family == QLatin1String("fantasy"))
        return QFont::Fantasy;
    return QFont::SansSerif;
}

int qtWeight(int cssWeight)
{
    // CSS 100..900 onto Qt's 0..99 scale at its named points.
    if (cssWeight <= 150)
        return QFont::Thin;
    if (cssWeight <= 250)
        return QFont::ExtraLight;
    if (cssWeight <= 350)
        return QFont::Light;
    if (cssWeight <= 450)
        return QFont::Normal;
    if (cssWeight <= 550)
        return QFont::Medium;
    if (cssWeight <= 650)
        return QFont::DemiBold;
    if (cssWeight <= 750)
        return QFont::Bold;
    if (cssWeight <= 850)
        return QFont::ExtraBold;
    return QFont::Black;
}

} // namespace

std::optional<GlyphRun> glyphRun(const QString &text, const SvgFont &font)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    QFont qfont;
    const QStringList families
        = font.families.isEmpty() ? QStringList{ QStringLiteral("serif") } : font.families;
    qfont.setFamilies(families);
    qfont.setFamily(families.first());
    qfont.setStyleHint(styleHint(families.last()), QFont::ForceOutline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setPixelSize(kReferencePixels);
    qfont.setWeight(qtWeight(font.weight));
    qfont.setItalic(font.italic);
    QPainterPath outline;
    outline.addText(QPointF(0, 0), qfont, text);
    const double scale = font.size / kReferencePixels;
    GlyphRun run;
    run.outline = QTransform::fromScale(scale, scale).map(outline);
    run.outline.setFillRule(Qt::WindingFill);
    run.advance = QFontMetricsF(qfont).horizontalAdvance(text) * scale;
    return run;
}
