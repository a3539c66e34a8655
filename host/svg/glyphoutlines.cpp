#include "host/svg/glyphoutlines.h"

#include <QCache>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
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

// Glyph outlines at the reference size, by face and glyph. Loading an outline runs the
// face's hinting program even when no hinting is asked for; a sheet sets the same few
// glyphs thousands of times, so each is loaded once. Only paths are kept, no font objects,
// so that nothing outlives the font database.
class GlyphOutlineCache
{
public:
    QPainterPath outline(const QRawFont &raw, const QByteArray &face, quint32 glyph)
    {
        QMutexLocker lock(&m_mutex);
        QHash<quint32, QPainterPath> &glyphs = m_faces[face];
        const auto found = glyphs.constFind(glyph);
        if (found != glyphs.constEnd())
            return *found;
        return *glyphs.insert(glyph, raw.pathForGlyph(glyph));
    }

private:
    QMutex m_mutex;
    QHash<QByteArray, QHash<quint32, QPainterPath>> m_faces;
};

GlyphOutlineCache &glyphOutlines()
{
    static GlyphOutlineCache cache;
    return cache;
}

// What sets a face's outlines apart: its names, the weight and slant asked of it (a face
// made bold or slanted by the engine has other outlines), its size and its header table,
// which differs from file to file.
QByteArray faceKey(const QRawFont &raw)
{
    return raw.familyName().toUtf8() + '\0' + raw.styleName().toUtf8() + '\0'
        + QByteArray::number(raw.weight()) + '\0' + QByteArray::number(int(raw.style())) + '\0'
        + QByteArray::number(raw.pixelSize()) + '\0' + raw.fontTable("head");
}

// The run's glyphs onto `outline`, each outline from the cache, moved by `shift`.
void addRunOutline(QPainterPath &outline, const QGlyphRun &run, const QPointF &shift)
{
    const QRawFont raw = run.rawFont();
    const QByteArray face = faceKey(raw);
    const QVector<quint32> indexes = run.glyphIndexes();
    const QVector<QPointF> positions = run.positions();
    for (int i = 0; i < indexes.size() && i < positions.size(); ++i)
        outline.addPath(
            glyphOutlines().outline(raw, face, indexes.at(i)).translated(positions.at(i) + shift));
}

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
    for (const QGlyphRun &run : layout.glyphRuns())
        addRunOutline(outline, run, QPointF(-left, -line.ascent()));
    return outline;
}

bool leftToRightOnly(const QString &text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirAN:
            return false;
        default:
            break;
        }
    }
    return true;
}

// The glyphs of a line set left to right from the origin on its baseline, as
// QPainterPath::addText sets them, each outline taken from the cache. No value where the
// line is set in more than one face (Qt hands those runs over in no set order) or holds
// right-to-left text: addText draws those.
std::optional<QPainterPath> cachedOutline(const QString &text, const QFont &qfont)
{
    if (!leftToRightOnly(text))
        return std::nullopt;
    QTextLayout layout(text, qfont);
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return std::nullopt;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return runs.isEmpty() ? std::optional<QPainterPath>(QPainterPath()) : std::nullopt;
    QPainterPath outline;
    addRunOutline(outline, runs.first(), QPointF(0, -line.ascent()));
    return outline;
}

// Runs already set, by text and font: a drawing is read again to check what a save writes,
// and labels repeat. Bounded by the vertices they hold, some 50 MB at most.
class GlyphRunCache
{
public:
    std::optional<GlyphRun> find(const QByteArray &key)
    {
        QMutexLocker lock(&m_mutex);
        if (const GlyphRun *run = m_runs.object(key))
            return *run;
        return std::nullopt;
    }
    void insert(const QByteArray &key, const GlyphRun &run)
    {
        QMutexLocker lock(&m_mutex);
        m_runs.insert(key, new GlyphRun(run), run.outline.elementCount() + 1);
    }

private:
    QMutex m_mutex;
    QCache<QByteArray, GlyphRun> m_runs{ 2000000 };
};

GlyphRunCache &glyphRuns()
{
    static GlyphRunCache cache;
    return cache;
}

QByteArray runKey(const QString &text, const SvgFont &font)
{
    QByteArray key = text.toUtf8() + '\0' + font.families.join(QChar(1)).toUtf8() + '\0';
    for (const double value : { font.size, font.letterSpacing })
        key += QByteArray::number(value, 'g', 17) + '\0';
    for (const int value : { font.weight, font.stretch, int(font.italic), int(font.rightToLeft) })
        key += QByteArray::number(value) + '\0';
    return key;
}

GlyphRun setRun(const QString &text, const SvgFont &font)
{
    const QFont qfont = referenceFont(font);
    QPainterPath outline;
    if (font.rightToLeft)
        outline = rightToLeftOutline(text, qfont);
    else if (std::optional<QPainterPath> cached = cachedOutline(text, qfont))
        outline = std::move(*cached);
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

} // namespace

std::optional<GlyphRun> glyphRun(const QString &text, const SvgFont &font)
{
    if (!haveFontDatabase())
        return std::nullopt;
    const QByteArray key = runKey(text, font);
    if (std::optional<GlyphRun> known = glyphRuns().find(key))
        return known;
    const GlyphRun run = setRun(text, font);
    glyphRuns().insert(key, run);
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
        const QByteArray face = faceKey(raw);
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        const QVector<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
        for (int i = 0; i < indexes.size() && i < positions.size(); ++i) {
            PlacedGlyph glyph;
            glyph.outline = toSize.map(glyphOutlines().outline(raw, face, indexes.at(i)));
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
