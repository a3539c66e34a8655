#pragma once

#include <QPainterPath>
#include <QStringList>
#include <QVector>

#include <optional>

// A font as SVG text names it: families in order of preference (generic names such as
// sans-serif included), size in user units, CSS weight (100 to 900) and slant.
struct SvgFont
{
    QStringList families;
    double size = 12.0; // librsvg's default
    int weight = 400;
    bool italic = false;
    double letterSpacing = 0.0; // user units added between characters
    int stretch = 100; // CSS font-stretch in percent of the normal width
    bool rightToLeft = false; // the base direction text in the font is set in
};

// Where the lines of text-decoration lie in a font, as the print renderer draws them: the
// top of each line measured down from the baseline, and its thickness, in user units.
struct DecorationLines
{
    double underlineTop = 0.0;
    double underlineThickness = 0.0;
    double overlineTop = 0.0; // as thick as the underline
    double lineThroughTop = 0.0;
    double lineThroughThickness = 0.0;
};

// A run of text set in one font: its glyph outlines with the start of the baseline at the
// origin, y down as in SVG, and how far it advances.
struct GlyphRun
{
    QPainterPath outline;
    double advance = 0.0;
    double ascent = 0.0; // the font's, above the baseline and below it
    double descent = 0.0;
};

// One glyph of a run: its outline with its own origin on the baseline at (0, 0), where the
// pen sets it along the run, and how far it advances.
struct PlacedGlyph
{
    QPainterPath outline;
    QPointF origin;
    double advance = 0.0;
};

// The glyphs of a run one by one, as shaping sets them, and how far the run advances.
struct GlyphSequence
{
    QVector<PlacedGlyph> glyphs;
    double advance = 0.0;
};

// The run, or no value when the process has no font database (no GUI application).
std::optional<GlyphRun> glyphRun(const QString &text, const SvgFont &font);
// How far a font's lines reach above and below the baseline, in parts of the font size that
// add up to one, as Inkscape sets lines of flowed text.
struct LineExtent
{
    double ascent = 0.8;
    double descent = 0.2;
};
// No value without a font database.
std::optional<LineExtent> lineExtent(const SvgFont &font);
// The font's decoration lines; no value without a font database.
std::optional<DecorationLines> decorationLines(const SvgFont &font);
// The same run glyph by glyph, for setting along a path; no value without a font database.
std::optional<GlyphSequence> glyphSequence(const QString &text, const SvgFont &font);
