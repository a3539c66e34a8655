// Cutter job text: one line of ASCII, every coordinate pair written y first, x second,
// rounded as floor(v + 0.5). The text is built in a byte buffer with a hand-rolled
// integer formatter because jobs run to millions of points.
#include "jobwriter.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

void appendInteger(QByteArray &out, std::int64_t value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Work on the negative side so that the smallest int64 needs no special case.
    std::int64_t rest = negative ? value : -value;
    do {
        digits[n++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        out.append('-');
    while (n > 0)
        out.append(digits[--n]);
}

// floor(v + 0.5) as a whole number. Values beyond the int64 range are written in full;
// a value that is not a number at all cannot come from the transforms and reads as 0.
void appendRounded(QByteArray &out, double v)
{
    const double rounded = std::floor(v + 0.5);
    if (!std::isfinite(rounded)) {
        out.append('0');
    } else if (std::abs(rounded) < 9.0e18) {
        appendInteger(out, static_cast<std::int64_t>(rounded));
    } else {
        out.append(QByteArray::number(rounded, 'f', 0));
    }
}

void appendPair(QByteArray &out, const QPointF &p)
{
    appendRounded(out, p.y());
    out.append(',');
    appendRounded(out, p.x());
}

void appendPath(QByteArray &out, const CutPath &path)
{
    const QVector<QLineF> &segments = path.segments;
    if (segments.isEmpty())
        return;
    out.append("PU");
    appendPair(out, segments.first().p1());
    out.append(';');
    bool penDownWritten = false;
    for (int i = 0; i < segments.size(); ++i) {
        const QLineF &segment = segments[i];
        if (i > 0 && !pointsEqual(segment.p1(), segments[i - 1].p2())) {
            out.chop(1); // the "," after the previous pair
            out.append(";PU");
            appendPair(out, segment.p1());
            out.append(";PD");
            penDownWritten = true;
        } else if (!penDownWritten) {
            out.append("PD");
            penDownWritten = true;
        }
        appendPair(out, segment.p2());
        if (i + 1 < segments.size())
            out.append(',');
    }
    out.append(';');
}

QString writeSection(const CutPathList &paths, const char *opening, const char *closing)
{
    const qsizetype segmentCount = std::accumulate(paths.begin(), paths.end(), qsizetype(0),
        [](qsizetype sum, const CutPath &path) { return sum + path.segments.size(); });
    QByteArray out;
    out.reserve(16 + paths.size() * 16 + segmentCount * 12);
    out.append(opening);
    for (const CutPath &path : paths)
        appendPath(out, path);
    out.append(closing);
    return QString::fromLatin1(out);
}

} // namespace

QString writeCreaseSection(const CutPathList &paths)
{
    return writeSection(paths, "IN;PA;SP1;", "PU;");
}

QString writeCutSection(const CutPathList &paths)
{
    return writeSection(paths, "SP2;", "PU;!PG;");
}

QString composeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const QString &creaseSection, const QString &cutSection)
{
    QString job
        = QStringLiteral("SD;MD0,0,%1,%2,%3").arg(firstNumber).arg(secondNumber).arg(modeNumber);
    if (continuousSendCount)
        job += QStringLiteral(";CB%1").arg(*continuousSendCount);
    job += QLatin1Char(';');
    if (mode == CutMode::RegisteredCut)
        job += creaseSection;
    job += cutSection;
    job += QLatin1Char(';');
    return job;
}
