#include "host/svg/glyphoutlines.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>

namespace {

// Outlines are taken at a large size without hinting and scaled down, so that neither
// pixel rounding nor hinting moves them at small sizes.
constexpr int kReferencePixels = 1000;

// A generic family asks for its kind of face; a named one asks for none, so that the font
// configuration picks the face it stands in for a missing font with, as the renderers that
// print and Inkscape do (a metric twin of a well-known face, say).
QFont::StyleHint styleHint(const QString &family)
{
    if (family == QLatin1String("sans-serif"))
        return QFont::SansSerif;
    if (family == QLatin1String("serif"))
        return QFont::Serif;
    if (family == QLatin1String("monospace"))
        return QFont::Monospace;
    if (family == QLatin1String("cursive"))
        return QFont::Cursive;
    if (family == QLatin1String("fantasy"))
        return QFont::Fantasy;
    return QFont::AnyStyle;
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

bool haveFontDatabase()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

QFont referenceFont(const SvgFont &font)
{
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
    if (font.stretch != 100) {
        // The face of the nearest width is taken as it stands, as the print renderer takes
        // it: Qt would otherwise stretch it to the width asked for.
        qfont.setStretch(std::clamp(font.stretch, 1, 4000));
        qfont.setStyleName(QFontInfo(qfont).styleName());
        qfont.setStretch(QFont::AnyStretch);
    }
    // Qt keeps the spacing in fixed point: far beyond any glyph's size it would overflow.
    if (font.letterSpacing != 0.0 && font.size > 0.0)
        qfont.setLetterSpacing(QFont::AbsoluteSpacing,
            std::clamp(font.letterSpacing * kReferencePixels / font.size, -1e5, 1e5));
    return qfont;
}

} // namespace

namespace {

// The glyphs of a line set right to left, from x = 0 on, baseline at y = 0.
QPainterPath rightToLeftOutline(const QString &text, const QFont &qfont)
{
    QTextLayout layout(text, qfont);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One line as wide as Qt's fixed point allows, so that nothing wraps.
    if (line.isValid())
        line.setLineWidth(3e7);
    layout.endLayout();
    QPainterPath outline;
    if (!line.isValid())
        return outline;
    const double left = line.naturalTextRect().left();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size() && i < positions.size(); ++i)
            outline.addPath(
                raw.pathForGlyph(indexes.at(i))
                    .translated(positions.at(i).x() - left, positions.at(i).y() - line.ascent()));
    }
    return outline;
}

} // namespace

std::optional<GlyphRun> glyphRun(const QString &text, const SvgFont &font)
{
    if (!haveFontDatabase())
        return std::nullopt;
    const QFont qfont = referenceFont(font);
    QPainterPath outline;
    if (font.rightToLeft)
        outline = rightToLeftOutline(text, qfont);
    else
        outline.addText(QPointF(0, 0), qfont, text);
    const double scale = font.size / kReferencePixels;
    GlyphRun run;
    run.outline = QTransform::fromScale(scale, scale).map(outline);
    run.outline.setFillRule(Qt::WindingFill);
    // The spacing goes between characters: none follows the last.
    const QFontMetricsF metrics(qfont);
    run.advance
        = metrics.horizontalAdvance(text) * scale - (text.isEmpty() ? 0.0 : font.letterSpacing);
    run.ascent = metrics.ascent() * scale;
    run.descent = metrics.descent() * scale;
    return run;
}

namespace {

// A big-endian 16-bit value of a font table, or no value past its end.
std::optional<double> tableValue(const QByteArray &table, int offset)
{
    if (offset + 2 > table.size())
        return std::nullopt;
    const auto byte = [&](int i) { return static_cast<quint8>(table.at(offset + i)); };
    return static_cast<qint16>(static_cast<quint16>(byte(0) << 8 | byte(1)));
}

} // namespace

std::optional<DecorationLines> decorationLines(const SvgFont &font)
{
    if (!haveFontDatabase())
        return std::nullopt;
    const QFont qfont = referenceFont(font);
    const QFontMetricsF metrics(qfont);
    const double scale = font.size / kReferencePixels;
    DecorationLines lines;
    // Qt's metrics stand in where the font's own tables say nothing.
    lines.underlineThickness = metrics.lineWidth() * scale;
    lines.underlineTop = metrics.underlinePos() * scale - lines.underlineThickness / 2;
    lines.lineThroughThickness = lines.underlineThickness;
    lines.lineThroughTop = -metrics.strikeOutPos() * scale - lines.underlineThickness / 2;
    lines.overlineTop = -metrics.ascent() * scale;
    // The tables say where the lines go: the underline's top at its position, the
    // line-through's top at its position above the baseline.
    const QRawFont raw = QRawFont::fromFont(qfont);
    if (!raw.isValid() || !(raw.unitsPerEm() > 0.0))
        return lines;
    const double perUnit = font.size / raw.unitsPerEm();
    const QByteArray post = raw.fontTable("post");
    if (const auto position = tableValue(post, 8), thickness = tableValue(post, 10);
        position && thickness && *thickness > 0) {
        lines.underlineTop = -*position * perUnit;
        lines.underlineThickness = *thickness * perUnit;
    }
    const QByteArray os2 = raw.fontTable("OS/2");
    if (const auto size = tableValue(os2, 26), position = tableValue(os2, 28);
        size && position && *size > 0) {
        lines.lineThroughTop = -*position * perUnit;
        lines.lineThroughThickness = *size * perUnit;
    }
    lines.overlineTop = -raw.ascent() * scale;
    return lines;
}

std::optional<GlyphSequence> glyphSequence(const QString &text, const SvgFont &font)
{
    if (!haveFontDatabase())
        return std::nullopt;
    const QFont qfont = referenceFont(font);
    const double scale = font.size / kReferencePixels;
    const QTransform toSize = QTransform::fromScale(scale, scale);
    QTextLayout layout(text, qfont);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    GlyphSequence sequence;
    sequence.advance = QFontMetricsF(qfont).horizontalAdvance(text) * scale;
    if (!line.isValid())
        return sequence;
    const double baseline = line.ascent();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        const QVector<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
        for (int i = 0; i < indexes.size() && i < positions.size(); ++i) {
            PlacedGlyph glyph;
            glyph.outline = toSize.map(raw.pathForGlyph(indexes.at(i)));
            glyph.outline.setFillRule(Qt::WindingFill);
            glyph.origin = toSize.map(QPointF(positions.at(i).x(), positions.at(i).y() - baseline));
            glyph.advance = i < advances.size() ? advances.at(i).x() * scale : 0.0;
            sequence.glyphs.append(glyph);
        }
    }
    return sequence;
}

std::optional<LineExtent> lineExtent(const SvgFont &font)
{
    if (!haveFontDatabase())
        return std::nullopt;
    const QFont qfont = referenceFont(font);
    const QFontMetricsF metrics(qfont);
    double ascent = metrics.ascent();
    double descent = metrics.descent();
    // The typographic ascender and descender where the font has them.
    const QRawFont raw = QRawFont::fromFont(qfont);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (const auto up = tableValue(os2, 68), down = tableValue(os2, 70);
        up && down && *up - *down > 0) {
        ascent = *up;
        descent = -*down;
    }
    LineExtent extent;
    if (ascent + descent > 0.0) {
        extent.ascent = ascent / (ascent + descent);
        extent.descent = descent / (ascent + descent);
    }
    return extent;
}
