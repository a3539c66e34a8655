#include "cutdata/jobresume.h"

#include <QStringView>

namespace {

bool isPenDown(QStringView instruction)
{
    return instruction.startsWith(QLatin1String("PD"));
}

// A pen-up move with coordinates: the way to a path's start. A bare "PU" only lifts the pen.
bool isMoveTo(QStringView instruction)
{
    return instruction.startsWith(QLatin1String("PU")) && instruction.size() > 2;
}

} // namespace

int wholePathsSent(const QString &jobText, qint64 bytesSent)
{
    int whole = 0;
    qsizetype start = 0;
    while (start < jobText.size()) {
        const qsizetype end = jobText.indexOf(QLatin1Char(';'), start);
        if (end < 0 || end >= bytesSent)
            break;
        if (isPenDown(QStringView(jobText).mid(start, end - start)))
            ++whole;
        start = end + 1;
    }
    return whole;
}

QString resumedJob(const QString &jobText, int skippedPaths)
{
    QString out;
    out.reserve(jobText.size());
    int paths = 0;
    int kept = 0;
    bool header = true;
    QStringView pendingMove; // a move held until its path is kept or skipped
    qsizetype start = 0;
    while (start < jobText.size()) {
        qsizetype end = jobText.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = jobText.size() - 1; // a text without its last ';' keeps its tail
        const QStringView instruction = QStringView(jobText).mid(start, end - start + 1);
        const QStringView body = instruction.chopped(instruction.endsWith(QLatin1Char(';')));
        start = end + 1;
        if (header && body.startsWith(QLatin1String("CB")))
            continue;
        if (body.startsWith(QLatin1String("MD")))
            header = true;
        else if (!body.startsWith(QLatin1String("SD")))
            header = false;
        if (isMoveTo(body)) {
            if (!pendingMove.isNull())
                out += pendingMove; // a move with no path after it stays
            pendingMove = instruction;
            continue;
        }
        if (isPenDown(body)) {
            if (paths++ >= skippedPaths) {
                out += pendingMove;
                out += instruction;
                ++kept;
            }
            pendingMove = QStringView();
            continue;
        }
        if (!pendingMove.isNull())
            out += pendingMove;
        pendingMove = QStringView();
        out += instruction;
    }
    out += pendingMove;
    return kept > 0 ? out : QString();
}
