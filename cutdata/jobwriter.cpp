// Cutter job text: one line of ASCII, every coordinate pair written y first, x second,
// rounded as floor(v + 0.5). The text is built in a byte buffer with a hand-rolled
// integer formatter because jobs run to millions of points.
#include "cutdata/jobwriter.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

// The section text, written straight into the string's characters through a raw
// pointer: the text runs to millions of numbers, and a library call per character, or a
// byte buffer converted afterwards, would dominate the writer.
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

    void put(char c) { *m_pos++ = char16_t(static_cast<unsigned char>(c)); }

    void put(const char *text) { put(text, qsizetype(std::strlen(text))); }

    void put(const char *text, qsizetype n)
    {
        reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            put(text[i]);
    }

    void chop() { --m_pos; }

    QString take()
    {
        m_text.resize(int(m_pos - begin()));
        return std::move(m_text);
    }

private:
    char16_t *begin() { return reinterpret_cast<char16_t *>(m_text.data()); }

    void grow(qsizetype n)
    {
        const qsizetype used = m_pos ? m_pos - begin() : 0;
        m_text.resize(int(std::max<qsizetype>(used + n, m_text.size() * 2)));
        m_pos = begin() + used;
        m_end = begin() + m_text.size();
    }

    QString m_text;
    char16_t *m_pos = nullptr;
    char16_t *m_end = nullptr;
};

// Room for one pair written through appendInteger: two int64 values with sign and comma.
constexpr qsizetype kPairRoom = 48;

void appendInteger(TextBuffer &out, std::int64_t value)
{
    char digits[24];
    char *const end = digits + sizeof digits;
    char *first = end;
    // The magnitude as unsigned, so that the smallest int64 needs no special case; the
    // coordinates of a sheet fit 32 bits, whose division is the cheaper one.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    if (magnitude <= UINT32_MAX) {
        std::uint32_t rest = std::uint32_t(magnitude);
        do {
            *--first = char('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
    } else {
        do {
            *--first = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
    }
    if (value < 0)
        *--first = '-';
    out.put(first, end - first);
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
    // Sheet coordinates run to 5 or 6 digits: about 14 characters a point.
    TextBuffer out(64 + paths.size() * 24 + segmentCount * 16);
    out.put(opening);
    for (const CutPath &path : paths)
        appendPath(out, path);
    out.put(closing);
    return out.take();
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
    QString header
        = QStringLiteral("SD;MD0,0,%1,%2,%3").arg(firstNumber).arg(secondNumber).arg(modeNumber);
    if (continuousSendCount)
        header += QStringLiteral(";CB%1").arg(*continuousSendCount);
    header += QLatin1Char(';');
    const bool withCrease = mode == CutMode::RegisteredCut;
    // Sized once: a job runs to millions of characters.
    QString job;
    job.reserve(header.size() + (withCrease ? creaseSection.size() : 0) + cutSection.size() + 1);
    job += header;
    if (withCrease)
        job += creaseSection;
    job += cutSection;
    job += QLatin1Char(';');
    return job;
}
