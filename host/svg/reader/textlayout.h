#pragma once

#include "host/svg/reader/stylecascade.h"

#include <QPainterPath>
#include <QString>
#include <QVector>

#include <optional>

// Text as the reader lays it out, as the print renderer does: runs of one style in chunks that
// text-anchor aligns, each element's dx and dy moving the first run it holds, and the white
// space handled as xml:space says.
namespace svgreader {

// A run of text in one style, and the chunks that text-anchor aligns.
struct TextRun
{
    QString text;
    Style style;
    double dx = 0.0; // moves the pen before the run
    double dy = 0.0;
};
struct TextChunk
{
    std::optional<double> x;
    std::optional<double> y;
    Style::Anchor anchor = Style::Start; // as the element that starts the chunk says
    bool rightToLeft = false; // its runs set one left of the other
    QVector<TextRun> runs;
    int textPath = -1; // the textPath element the chunk is set along, if any
    int pathElement = -1; // the element whose outline that textPath follows
};
// Where text is in being collected: the chunks so far, and the shift the next run starts
// with (the first value of dx and dy of the elements it is first in).
struct TextCursor
{
    QVector<TextChunk> chunks;
    bool lastWasSpace = true; // leading white space goes
    double dx = 0.0;
    double dy = 0.0;
};
// A chunk's runs as they lie along its line: where each starts from the chunk's start, and
// the extent text-anchor aligns.
struct RunPlacement
{
    QVector<double> starts;
    double low = 0.0;
    double high = 0.0;
    double end = 0.0; // where the pen stops
};

// How far text-anchor moves a chunk of that width back from its start.
double anchorOffset(Style::Anchor anchor, double width);
// Character data with its white space handled as xml:space says: line breaks go (or become
// spaces where it is preserved), tabs become spaces, and a space after a space goes unless
// preserved. `lastWasSpace` carries whether what came before ended in a space.
QString spacedCharacters(const QString &characters, bool preserveSpace, bool *lastWasSpace);
// Character data in that style as a run on the last chunk of the cursor, with the shift
// the cursor holds.
void collectCharacters(const QString &characters, const Style &style, TextCursor &cursor);
// The runs of a chunk of those advances placed one after another, rightwards or leftwards,
// each but the first shifted by its dx (the first one's moves the whole chunk once it is
// aligned).
RunPlacement placeRuns(
    const QVector<TextRun> &runs, const QVector<double> &advances, bool rightToLeft);
// How far text-anchor moves a chunk set right to left from its extent's left.
double anchorOffset(Style::Anchor anchor, double width, bool rightToLeft);
// The decoration lines of a run of that advance whose glyphs' ink spans `ink`, baseline at
// y = 0: the underline runs the whole advance, the others span the ink.
QPainterPath decorationOutline(
    int lines, const DecorationLines &metrics, double advance, const QRectF &ink);
// The white space that ends the text goes.
void dropTrailingSpace(QVector<TextChunk> &chunks);
// Whether any run holds more than white space.
bool holdsText(const QVector<TextChunk> &chunks);

} // namespace svgreader
