#include "host/svg/reader/textlayout.h"

#include <algorithm>
#include <utility>

namespace svgreader {

double anchorOffset(Style::Anchor anchor, double width)
{
    return anchor == Style::Middle ? width / 2 : anchor == Style::End ? width : 0.0;
}

void collectCharacters(const QString &characters, const Style &style, TextCursor &cursor)
{
    TextRun run;
    run.style = style;
    run.dx = std::exchange(cursor.dx, 0.0);
    run.dy = std::exchange(cursor.dy, 0.0);
    for (QChar c : characters) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (!style.preserveSpace)
                continue;
            c = QLatin1Char(' ');
        }
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        if (!style.preserveSpace && c == QLatin1Char(' ') && cursor.lastWasSpace)
            continue;
        cursor.lastWasSpace = c == QLatin1Char(' ');
        run.text += c;
    }
    // A run of no text still moves what follows by its shift.
    if (!run.text.isEmpty() || run.dx != 0.0 || run.dy != 0.0)
        cursor.chunks.last().runs.append(run);
}

RunPlacement placeRuns(const QVector<TextRun> &runs, const QVector<double> &advances)
{
    RunPlacement placement;
    double x = 0.0;
    for (int i = 0; i < runs.size() && i < advances.size(); ++i) {
        if (i > 0)
            x += runs.at(i).dx;
        placement.starts.append(x);
        placement.low = std::min(placement.low, x);
        x += advances.at(i);
        placement.high = std::max(placement.high, x);
    }
    return placement;
}

QPainterPath decorationOutline(
    int lines, const DecorationLines &metrics, double advance, const QRectF &ink)
{
    QPainterPath outline;
    if (lines & Style::Underline && advance > 0.0)
        outline.addRect(0.0, metrics.underlineTop, advance, metrics.underlineThickness);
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
