#pragma once

#include <QPainterPath>
#include <QStringList>

#include <optional>

// A font as SVG text names it: families in order of preference (generic names such as
// sans-serif included), size in user units, CSS weight (100 to 900) and slant.
struct SvgFont
{
    QStringList families;
    double size = 16.0;
    int weight = 400;
    bool italic = false;
};

// A run of text set in one font: its glyph outlines with the start of the baseline at the
// origin, y down as in SVG, and how far it advances.
struct GlyphRun
{
    QPainterPath outline;
    double advance = 0.0;
};

// The run, or no value when the process has no font database (no GUI application).
std::optional<GlyphRun> glyphRun(const QString &text, const SvgFont &font);
