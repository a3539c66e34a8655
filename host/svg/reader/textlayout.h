#pragma once

#include "host/svg/reader/stylecascade.h"

#include <QString>
#include <QVector>

#include <optional>

// Text as the reader lays it out: runs of one style in chunks that text-anchor aligns, with
// the dx and dy shifts of single characters and the white space handled as xml:space says.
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
    QVector<TextRun> runs;
    int textPath = -1; // the textPath element the chunk is set along, if any
    int pathElement = -1; // the element whose outline that textPath follows
};
// Where text is in being collected: the characters so far, and the dx and dy lists that
// apply, each from the character its element starts at.
struct TextShifts
{
    struct List
    {
        QVector<double> values;
        int firstCharacter = 0;
        double at(int character) const
        {
            const int i = character - firstCharacter;
            return i >= 0 && i < values.size() ? values.at(i) : 0.0;
        }
    };
    List dx;
    List dy;
};
struct TextCursor
{
    QVector<TextChunk> chunks;
    bool lastWasSpace = true; // leading white space goes
    int characters = 0;
};

// How far text-anchor moves a chunk of that width back from its start.
double anchorOffset(Style::Anchor anchor, double width);
// Character data in that style onto the last chunk of the cursor; a character shifted on its
// own starts a run of its own.
void collectCharacters(
    const QString &characters, const Style &style, const TextShifts &shifts, TextCursor &cursor);
// The white space that ends the text goes.
void dropTrailingSpace(QVector<TextChunk> &chunks);
// Whether any run holds more than white space.
bool holdsText(const QVector<TextChunk> &chunks);

} // namespace svgreader
