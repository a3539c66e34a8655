/*
 * Turns character data into styled runs and works out where they lie along a line. Text passes
 * through white-space handling, then gains bidi controls, and joins the last chunk of the cursor,
 * which carries the pending shift and the last-was-space state from one call to the next.
 * Placement works on advances measured by the caller and gives starts relative to the chunk, which
 * the anchor offset then aligns. Trailing space can be dropped once the runs are collected.
 */
#include "host/svg/reader/textlayout.h"

#include <algorithm>
#include <utility>

namespace svgreader {

double anchorOffset(Style::Anchor anchor, double width)
{
    return anchor == Style::Middle ? width / 2 : anchor == Style::End ? width : 0.0;
}

namespace {

// The characters between the controls that unicode-bidi asks for in the direction the font
// sets them in, as the print renderer adds them.
QString withBidiControls(const QString &text, const Style &style)
{
    // The direction picks the control within each pair, and every opening control is closed at the
    // end of the run, so its effect stays inside it. "normal" or an unset value adds nothing.
    const bool rtl = style.font.rightToLeft;
    const QString &bidi = style.unicodeBidi;
    const QChar pop(0x202c);
    const QChar popIsolate(0x2069);
    const QChar firstStrong(0x2068);
    if (bidi == QLatin1String("embed"))
        return QChar(rtl ? 0x202b : 0x202a) + text + pop;
    if (bidi == QLatin1String("bidi-override"))
        return QChar(rtl ? 0x202e : 0x202d) + text + pop;
    if (bidi == QLatin1String("isolate"))
        return QChar(rtl ? 0x2067 : 0x2066) + text + popIsolate;
    // Two controls open here, so they close in reverse order: the override first, then the isolate
    // around it.
    if (bidi == QLatin1String("isolate-override"))
        return QString(firstStrong) + QChar(rtl ? 0x202e : 0x202d) + text + pop + popIsolate;
    if (bidi == QLatin1String("plaintext"))
        return firstStrong + text + popIsolate;
    return text;
}

} // namespace

QString spacedCharacters(const QString &characters, bool preserveSpace, bool *lastWasSpace)
{
    QString text;
    text.reserve(characters.size());
    for (QChar c : characters) {
        // A dropped line break leaves lastWasSpace alone: "a\nb" gives "ab", while "a \n b" gives
        // "a b" because the second space still follows the first.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (!preserveSpace)
                continue;
            c = QLatin1Char(' ');
        }
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        const bool space = c == QLatin1Char(' ');
        if (space && *lastWasSpace && !preserveSpace)
            continue;
        *lastWasSpace = space;
        text += c;
    }
    return text;
}

void collectCharacters(const QString &characters, const Style &style, TextCursor &cursor)
{
    // The cursor must already hold a chunk. Taking the shift zeroes it in the cursor, so it moves
    // one run and not the next as well.
    TextRun run;
    run.style = style;
    run.dx = std::exchange(cursor.dx, 0.0);
    run.dy = std::exchange(cursor.dy, 0.0);
    run.text = spacedCharacters(characters, style.preserveSpace, &cursor.lastWasSpace);
    // Controls go in after the spacing, and not into empty text, which would otherwise count as a
    // run with something to set.
    if (!run.text.isEmpty())
        run.text = withBidiControls(run.text, style);
    // A run of no text still moves what follows by its shift.
    if (!run.text.isEmpty() || run.dx != 0.0 || run.dy != 0.0)
        cursor.chunks.last().runs.append(run);
}

RunPlacement placeRuns(
    const QVector<TextRun> &runs, const QVector<double> &advances, bool rightToLeft)
{
    RunPlacement placement;
    // x is the pen. Leftwards, a run ends at the pen and its start becomes the new pen: advances
    // 10 and 20 with a second dx of 3 start at -10 and -27, giving low -27, high 0 and end -27.
    double x = 0.0;
    for (int i = 0; i < runs.size() && i < advances.size(); ++i) {
        const double dx = i > 0 ? runs.at(i).dx : 0.0;
        const double start = rightToLeft ? x - advances.at(i) + dx : x + dx;
        placement.starts.append(start);
        placement.low = std::min(placement.low, start);
        placement.high = std::max(placement.high, start + advances.at(i));
        x = rightToLeft ? start : start + advances.at(i);
    }
    placement.end = x;
    return placement;
}

double anchorOffset(Style::Anchor anchor, double width, bool rightToLeft)
{
    if (!rightToLeft)
        return anchorOffset(anchor, width);
    // Start and end swap sides: for a width of 30, Start gives 30, Middle 15 and End 0.
    return anchorOffset(anchor == Style::Start ? Style::End
            : anchor == Style::End             ? Style::Start
                                               : anchor,
        width);
}

QPainterPath decorationOutline(
    int lines, const DecorationLines &metrics, double advance, const QRectF &ink)
{
    QPainterPath outline;
    if (lines & Style::Underline && advance > 0.0)
        outline.addRect(0.0, metrics.underlineTop, advance, metrics.underlineThickness);
    // Without ink, as in a run of spaces, the underline alone is drawn.
    if (ink.width() > 0.0) {
        if (lines & Style::Overline)
            outline.addRect(
                ink.left(), metrics.overlineTop, ink.width(), metrics.underlineThickness);
        if (lines & Style::LineThrough)
            outline.addRect(
                ink.left(), metrics.lineThroughTop, ink.width(), metrics.lineThroughThickness);
    }
    return outline;
}

void dropTrailingSpace(QVector<TextChunk> &chunks)
{
    for (int c = chunks.size() - 1; c >= 0; --c) {
        QVector<TextRun> &runs = chunks[c].runs;
        int r = runs.size() - 1;
        // Runs without text carry just a shift, so the search passes over them, and over whole
        // chunks, to the last run with text.
        while (r >= 0 && runs.at(r).text.isEmpty())
            --r;
        if (r >= 0) {
            if (runs[r].text.endsWith(QLatin1Char(' ')))
                runs[r].text.chop(1);
            break;
        }
    }
}

bool holdsText(const QVector<TextChunk> &chunks)
{
    bool anyText = false;
    for (const TextChunk &chunk : chunks) {
        for (const TextRun &run : chunk.runs)
            anyText = anyText || !run.text.trimmed().isEmpty();
    }
    return anyText;
}

} // namespace svgreader
