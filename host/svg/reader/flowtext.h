#pragma once

#include "host/svg/reader/stylecascade.h"

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include <optional>
#include <utility>

// Flowed text as Inkscape 0.92 writes it (flowRoot): paragraphs of words wrapped into the
// shapes of a region, line by line from the top, each line aligned across the room the
// region leaves it. The words are measured by the caller; this lays them out.
namespace svgreader {

enum class FlowAlign
{
    Start,
    Center,
    End,
    Justify
};

// How a paragraph is set: aligned as its text-align says (or else its text-anchor), its lines
// spaced as its line-height says, in multiples of the font size.
struct FlowSetting
{
    FlowAlign align = FlowAlign::Start;
    double lineHeight = 1.25;
};

// A word's piece in one style, or the white space between words, measured.
struct FlowFragment
{
    QString text;
    Style style;
    bool space = false;
    double advance = 0.0;
    double ascent = 0.0; // above the baseline and below it, with the line's leading
    double descent = 0.0;
};
struct FlowParagraph
{
    QVector<FlowFragment> fragments;
    FlowAlign align = FlowAlign::Start;
    double emptyAscent = 0.0; // the height of the line a paragraph of no words takes
    double emptyDescent = 0.0;
};
// A fragment set on a line: its baseline origin.
struct PlacedFragment
{
    int paragraph = 0;
    int fragment = 0;
    QPointF origin;
};

// The room across a region's outline between heights `top` and `bottom`: from the left to
// the right where the band lies inside it; no value where it does not.
std::optional<std::pair<double, double>> roomAcross(
    const QVector<QPolygonF> &outline, double top, double bottom);
// The paragraphs wrapped into the regions in turn. What does not fit is left out, as
// Inkscape hides it.
QVector<PlacedFragment> layOutFlow(
    const QVector<FlowParagraph> &paragraphs, const QVector<QPainterPath> &regions);
// text-align as a flow's alignment; no value for what it does not name.
std::optional<FlowAlign> flowAlignOf(const QString &textAlign);
// line-height as a multiple of the font size ("normal" is Inkscape's 1.25); no value when
// unreadable.
std::optional<double> lineHeightOf(const QString &value, double fontSize, const QSizeF &viewport);

} // namespace svgreader
