#include "host/svg/reader/textlayout.h"

namespace svgreader {

double anchorOffset(Style::Anchor anchor, double width)
{
    return anchor == Style::Middle ? width / 2 : anchor == Style::End ? width : 0.0;
}

void collectCharacters(
    const QString &characters, const Style &style, const TextShifts &shifts, TextCursor &cursor)
{
    QVector<TextChunk> &chunks = cursor.chunks;
    QString text;
    const auto endRun = [&] {
        if (text.isEmpty())
            return;
        TextRun run;
        run.text = text;
        run.style = style;
        chunks.last().runs.append(run);
        text.clear();
    };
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
        // A character shifted on its own starts a run of its own.
        if (!c.isLowSurrogate()) {
            const double dx = shifts.dx.at(cursor.characters);
            const double dy = shifts.dy.at(cursor.characters);
            ++cursor.characters;
            if (dx != 0.0 || dy != 0.0) {
                endRun();
                TextRun shift;
                shift.style = style;
                shift.dx = dx;
                shift.dy = dy;
                chunks.last().runs.append(shift);
            }
        }
        text += c;
    }
    endRun();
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
