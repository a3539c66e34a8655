// Cutter job text: one line of ASCII, every coordinate pair written y first, x second,
// rounded as floor(v + 0.5). The text is built in a byte buffer with a hand-rolled
// integer formatter because jobs run to millions of points.
#include "jobwriter.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

// A byte buffer written through a raw pointer: the text runs to millions of numbers, and
// a library call per character would dominate the writer.
class TextBuffer
{
public:
    explicit TextBuffer(qsizetype expected) { grow(expected); }

    // Room for at least n more characters.
    void reserve(qsizetype n)
    {
        if (m_end - m_pos < n)
            grow(n);
    }

    void put(char c) { *m_pos++ = c; }

    void put(const char *text)
    {
        const qsizetype n = qsizetype(std::strlen(text));
        reserve(n);
        std::memcpy(m_pos, text, size_t(n));
        m_pos += n;
    }

    void chop() { --m_pos; }

    QString toString()
    {
        return QString::fromLatin1(m_bytes.constData(), int(m_pos - m_bytes.constData()));
    }

private:
    void grow(qsizetype n)
    {
        const qsizetype used = m_pos ? m_pos - m_bytes.data() : 0;
        m_bytes.resize(int(std::max<qsizetype>(used + n, m_bytes.size() * 2)));
        m_pos = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
    }

    QByteArray m_bytes;
    char *m_pos = nullptr;
    char *m_end = nullptr;
};

// Room for one pair written through appendInteger: two int64 values with sign and comma.
constexpr qsizetype kPairRoom = 48;

void appendInteger(TextBuffer &out, std::int64_t value)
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
        out.put('-');
    while (n > 0)
        out.put(digits[--n]);
}

// floor(v + 0.5) as a whole number. Values beyond the int64 range are written in full;
// a value that is not a number at all cannot come from the transforms and reads as 0.
void appendRounded(TextBuffer &out, double v)
{
    const double rounded = std::floor(v + 0.5);
    if (!std::isfinite(rounded)) {
        out.put('0');
    } else if (std::abs(rounded) < 9.0e18) {
        appendInteger(out, static_cast<std::int64_t>(rounded));
    } else {
        const QByteArray digits = QByteArray::number(rounded, 'f', 0);
        out.put(digits.constData());
        out.reserve(kPairRoom);
    }
}

void appendPair(TextBuffer &out, const QPointF &p)
{
    out.reserve(kPairRoom);
    appendRounded(out, p.y());
    out.put(',');
    appendRounded(out, p.x());
}

// pointsEqual, with the common case of exactly equal finite values decided at once.
bool meets(const QPointF &end, const QPointF &start)
{
    if (end.x() == start.x() && end.y() == start.y() && std::isfinite(end.x())
        && std::isfinite(end.y()))
        return true;
    return pointsEqual(end, start);
}

void appendPath(TextBuffer &out, const CutPath &path)
{
    const QVector<QLineF> &segments = path.segments;
    if (segments.isEmpty())
        return;
    out.put("PU");
    appendPair(out, segments.first().p1());
    out.put(';');
    bool penDownWritten = false;
    for (int i = 0; i < segments.size(); ++i) {
        const QLineF &segment = segments[i];
        out.reserve(8);
        if (i > 0 && !meets(segments[i - 1].p2(), segment.p1())) {
            out.chop(); // the "," after the previous pair
            out.put(";PU");
            appendPair(out, segment.p1());
            out.put(";PD");
            penDownWritten = true;
        } else if (!penDownWritten) {
            out.put("PD");
            penDownWritten = true;
        }
        appendPair(out, segment.p2());
        if (i + 1 < segments.size())
            out.put(',');
    }
    out.put(';');
}

QString writeSection(const CutPathList &paths, const char *opening, const char *closing)
{
    const qsizetype segmentCount = std::accumulate(paths.begin(), paths.end(), qsizetype(0),
        [](qsizetype sum, const CutPath &path) { return sum + path.segments.size(); });
    TextBuffer out(64 + paths.size() * 16 + segmentCount * 12);
    out.put(opening);
    for (const CutPath &path : paths)
        appendPath(out, path);
    out.put(closing);
    return out.toString();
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
