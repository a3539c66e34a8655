// Cutter job text: one line of ASCII, every coordinate pair written y first, x second,
// rounded as floor(v + 0.5). The text is built with a hand-rolled integer formatter
// because jobs run to millions of points, straight into the characters of the string the
// caller gets: a QString for the composed sections, bytes for a job written to a sink.
// A path is written segment by segment as it comes, so that compensated segments can go
// straight into the text, and a job for a sink leaves the buffer in pieces of a bounded
// size. A section of many paths is written by the worker threads in chunks of consecutive
// paths, each into a buffer of its own, and the chunks are joined in path order: a path's
// text depends on that path alone, so the text is the one a single thread writes.
#include "cutdata/jobwriter.h"

#include "cutdata/knifeoffset.h"
#include "cutdata/parallelpaths.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <numeric>
#include <type_traits>

namespace {

// What a job for a sink holds before the text goes out.
constexpr qsizetype kPieceSize = qsizetype(1) << 18;
// The paths a worker thread writes at a time: about a piece of text.
constexpr qsizetype kChunkSegments = 12000;

// The character type of each string the writer fills.
template <typename Text> struct CharOf;
template <> struct CharOf<QString>
{
    using Type = char16_t;
};
template <> struct CharOf<QByteArray>
{
    using Type = char;
};

// The text, written straight into the string's characters through a raw pointer: the
// text runs to millions of numbers, and a library call per character, or a byte buffer
// converted afterwards, would dominate the writer. With a sink (bytes only), the text goes
// out whenever a piece is full; a sink that refuses one gets no more, and what is written
// after that is dropped. Each buffer has a cache line to itself: the worker threads' buffers
// sit side by side, and their write positions change with every character.
template <typename Text> class alignas(64) TextBuffer
{
public:
    using Char = typename CharOf<Text>::Type;

    explicit TextBuffer(qsizetype expected, const JobTextSink *sink = nullptr)
        : m_sink(sink)
    {
        grow(std::min(expected, sink ? kPieceSize : kMaxSize));
    }

    // Room for at least n more characters.
    void reserve(qsizetype n)
    {
        if (m_end - m_pos >= n)
            return;
        if (m_sink && used() >= kPieceSize)
            handOver();
        if (m_end - m_pos < n)
            grow(n);
    }

    void put(char c) { *m_pos++ = Char(static_cast<unsigned char>(c)); }

    void put(const char *text) { put(text, qsizetype(std::strlen(text))); }

    void put(const char *text, qsizetype n)
    {
        reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            put(text[i]);
    }

    // The next n characters, for the caller to fill in; room reserved before.
    Char *claim(qsizetype n)
    {
        Char *const start = m_pos;
        m_pos += n;
        return start;
    }

    // Text written by another buffer, after this one's.
    void append(const TextBuffer &other)
    {
        const Char *text = reinterpret_cast<const Char *>(other.m_text.constData());
        const qsizetype n = other.used();
        if constexpr (std::is_same_v<Text, QByteArray>) {
            // A piece of half the buffer or more goes to the sink as it is, without a copy.
            if (m_sink && n >= kPieceSize / 2) {
                handOver();
                if (!m_refused)
                    m_refused = !(*m_sink)(text, n);
                return;
            }
        }
        reserve(n);
        std::copy(text, text + n, m_pos);
        m_pos += n;
    }

    // Empty again, keeping the room.
    void clear() { m_pos = begin(); }

    // The whole text, when there is no sink.
    Text take()
    {
        m_text.resize(int(used()));
        return std::move(m_text);
    }

    // Hands over the rest; false when the sink refused any piece.
    bool finish()
    {
        handOver();
        return !m_refused;
    }

    bool refused() const { return m_refused; }

private:
    // The longest string Qt holds, in characters.
    static constexpr qsizetype kMaxSize
        = (std::numeric_limits<int>::max() - 64) / qsizetype(sizeof(Char));

    Char *begin() { return reinterpret_cast<Char *>(m_text.data()); }
    qsizetype used() const
    {
        return m_pos ? m_pos - reinterpret_cast<const Char *>(m_text.constData()) : 0;
    }

    void handOver()
    {
        if constexpr (std::is_same_v<Text, QByteArray>) {
            if (!m_refused && used() > 0)
                m_refused = !(*m_sink)(m_text.constData(), used());
            m_pos = begin();
        }
    }

    void grow(qsizetype n)
    {
        const qsizetype usedBefore = used();
        if (usedBefore + n > kMaxSize)
            qBadAlloc(); // as the string itself would
        m_text.resize(
            int(std::min(std::max(usedBefore + n, 2 * qsizetype(m_text.size())), kMaxSize)));
        m_pos = begin() + usedBefore;
        m_end = begin() + m_text.size();
    }

    Text m_text;
    Char *m_pos = nullptr;
    Char *m_end = nullptr;
    const JobTextSink *m_sink;
    bool m_refused = false;
};

// Room for one pair written through appendInteger: two int64 values with sign and comma.
constexpr qsizetype kPairRoom = 48;

// "00" to "99": two digits at a time halve the divisions of a number.
constexpr char kDigitPairs[]
    = "00010203040506070809101112131415161718192021222324252627282930313233"
      "34353637383940414243444546474849505152535455565758596061626364656667"
      "6869707172737475767778798081828384858687888990919293949596979899";

// The digits of a 32-bit magnitude.
int digitCount(std::uint32_t magnitude)
{
    int count = 1;
    for (std::uint32_t bound = 10; count < 10 && magnitude >= bound; bound *= 10)
        ++count;
    return count;
}

template <typename Text> void appendInteger(TextBuffer<Text> &out, std::int64_t value)
{
    using Char = typename TextBuffer<Text>::Char;
    // The magnitude as unsigned, so that the smallest int64 needs no special case; the
    // coordinates of a sheet fit 32 bits, whose division is the cheaper one. The digits are
    // written from the last.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    if (magnitude > UINT32_MAX) {
        char digits[20];
        char *first = digits + sizeof digits;
        do {
            *--first = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            out.put('-');
        out.put(first, digits + sizeof digits - first);
        return;
    }
    std::uint32_t rest = std::uint32_t(magnitude);
    const int count = digitCount(rest);
    Char *to = out.claim(count + (value < 0 ? 1 : 0));
    if (value < 0)
        *to++ = Char('-');
    Char *end = to + count;
    while (rest >= 100) {
        const std::uint32_t pair = (rest % 100) * 2;
        rest /= 100;
        *--end = Char(kDigitPairs[pair + 1]);
        *--end = Char(kDigitPairs[pair]);
    }
    if (rest >= 10) {
        *--end = Char(kDigitPairs[rest * 2 + 1]);
        *--end = Char(kDigitPairs[rest * 2]);
    } else {
        *--end = Char('0' + rest);
    }
}

// floor(v + 0.5) as a whole number. Values beyond the int64 range are written in full;
// a value that is not a number at all cannot come from the transforms and reads as 0.
// Within the range the floor is the truncation, one less below a negative fraction: exact,
// and without the library call of std::floor.
template <typename Text> void appendRounded(TextBuffer<Text> &out, double v)
{
    const double shifted = v + 0.5;
    if (std::abs(shifted) < 9.0e18) {
        std::int64_t whole = static_cast<std::int64_t>(shifted);
        if (double(whole) > shifted)
            --whole;
        appendInteger(out, whole);
        return;
    }
    const double rounded = std::floor(shifted);
    if (!std::isfinite(rounded)) {
        out.put('0');
    } else {
        const QByteArray digits = QByteArray::number(rounded, 'f', 0);
        out.put(digits.constData());
        out.reserve(kPairRoom);
    }
}

template <typename Text> void appendPair(TextBuffer<Text> &out, const QPointF &p)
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

// One path's text: "PU" and the start, then "PD" and the end of every segment; where a
// segment does not start at the end of the one before, a pen-up move to its start.
template <typename Text> class PathText final : public SegmentSink
{
public:
    explicit PathText(TextBuffer<Text> &out)
        : m_out(out)
    { }

    void add(const QLineF &segment) override
    {
        m_out.reserve(8);
        if (m_empty) {
            m_out.put("PU");
            appendPair(m_out, segment.p1());
            m_out.put(";PD");
            m_empty = false;
        } else if (!meets(m_end, segment.p1())) {
            m_out.put(";PU");
            appendPair(m_out, segment.p1());
            m_out.put(";PD");
        } else {
            m_out.put(',');
        }
        appendPair(m_out, segment.p2());
        m_end = segment.p2();
    }

    void finish()
    {
        if (!m_empty)
            m_out.put(";", 1);
    }

private:
    TextBuffer<Text> &m_out;
    bool m_empty = true;
    QPointF m_end;
};

// Knife and closing offsets for a section written with the compensation; none: the paths
// are written as they are.
struct Offsets
{
    double knife;
    double close;
};

qsizetype expectedSize(const CutPathList &paths)
{
    const qsizetype segmentCount = std::accumulate(paths.begin(), paths.end(), qsizetype(0),
        [](qsizetype sum, const CutPath &path) { return sum + path.segments.size(); });
    // Sheet coordinates run to 5 or 6 digits: about 14 characters a point.
    return 64 + paths.size() * 24 + segmentCount * 16;
}

// The paths from `first` up to `end` of `data`; with `owned` (the same list, the caller's to
// change) each path's segments are let go of once written, by the thread that wrote them
// and while they are still in its cache.
template <typename Text>
void writePaths(TextBuffer<Text> &out, const CutPath *data, int first, int end,
    const std::optional<Offsets> &offsets, CutPath *owned)
{
    for (int i = first; i < end; ++i) {
        // Work for a sink that refused a piece would only be thrown away.
        if (out.refused())
            return;
        PathText<Text> text(out);
        if (offsets) {
            compensatePath(data[i].segments, offsets->knife, offsets->close, text);
        } else {
            for (const QLineF &segment : data[i].segments)
                text.add(segment);
        }
        text.finish();
        if (owned)
            owned[i].segments = QVector<QLineF>();
    }
}

template <typename Text>
void writeSection(TextBuffer<Text> &out, const CutPathList &paths, const char *opening,
    const char *closing, const std::optional<Offsets> &offsets, CutPath *owned = nullptr)
{
    out.put(opening);
    const CutPath *data = paths.constData();
    const PathChunks chunks = pathChunks(paths, kChunkSegments);
    const int threads = workerThreadCount();
    if (threads <= 1 || chunks.count() <= 1) {
        writePaths(out, data, 0, paths.size(), offsets, owned);
        out.put(closing);
        return;
    }
    // A long path is written by the calling thread straight into the text when its turn
    // comes, so that its text is never held whole.
    const int window = 2 * threads;
    std::deque<TextBuffer<Text>> pieces;
    for (int slot = 0; slot < std::min(window, chunks.count()); ++slot)
        pieces.emplace_back(kPieceSize);
    runInOrder(
        chunks.count(), window,
        [&](int chunk, int slot) {
            if (chunks.isLong.at(chunk))
                return;
            TextBuffer<Text> &piece = pieces[std::size_t(slot)];
            piece.clear();
            writePaths(
                piece, data, chunks.starts.at(chunk), chunks.starts.at(chunk + 1), offsets, owned);
        },
        [&](int chunk, int slot) {
            if (chunks.isLong.at(chunk)) {
                writePaths(out, data, chunks.starts.at(chunk), chunks.starts.at(chunk + 1), offsets,
                    owned);
            } else {
                out.append(pieces[std::size_t(slot)]);
            }
            return !out.refused();
        });
    out.put(closing);
}

const char kCreaseOpening[] = "IN;PA;SP1;";
const char kCreaseClosing[] = "PU;";
const char kCutOpening[] = "SP2;";
const char kCutClosing[] = "PU;!PG;";

QString sectionText(const CutPathList &paths, const char *opening, const char *closing)
{
    TextBuffer<QString> out(expectedSize(paths));
    writeSection(out, paths, opening, closing, std::nullopt);
    return out.take();
}

QByteArray jobHeader(
    int firstNumber, int secondNumber, int modeNumber, std::optional<int> continuousSendCount)
{
    QByteArray header = "SD;MD0,0," + QByteArray::number(firstNumber) + ','
        + QByteArray::number(secondNumber) + ',' + QByteArray::number(modeNumber);
    if (continuousSendCount)
        header += ";CB" + QByteArray::number(*continuousSendCount);
    header += ';';
    return header;
}

} // namespace

QString writeCreaseSection(const CutPathList &paths)
{
    return sectionText(paths, kCreaseOpening, kCreaseClosing);
}

QString writeCutSection(const CutPathList &paths)
{
    return sectionText(paths, kCutOpening, kCutClosing);
}

QString composeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const QString &creaseSection, const QString &cutSection)
{
    const QString header = QString::fromLatin1(
        jobHeader(firstNumber, secondNumber, modeNumber, continuousSendCount));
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

namespace {

bool writeJobOf(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths, CutPath *ownedCut, double knifeOffset, double closeOffset,
    const JobTextSink &sink)
{
    const bool withCrease = mode == CutMode::RegisteredCut;
    TextBuffer<QByteArray> out(expectedSize(cutPaths), &sink);
    const QByteArray header = jobHeader(firstNumber, secondNumber, modeNumber, continuousSendCount);
    out.put(header.constData(), header.size());
    if (withCrease)
        writeSection(out, creasePaths, kCreaseOpening, kCreaseClosing, std::nullopt);
    writeSection(
        out, cutPaths, kCutOpening, kCutClosing, Offsets{ knifeOffset, closeOffset }, ownedCut);
    out.put(";", 1);
    return out.finish();
}

} // namespace

bool writeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink)
{
    return writeJobOf(mode, firstNumber, secondNumber, modeNumber, continuousSendCount, creasePaths,
        cutPaths, nullptr, knifeOffset, closeOffset, sink);
}

bool writeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths, CutPathList &&cutPaths,
    double knifeOffset, double closeOffset, const JobTextSink &sink)
{
    // Owned from here on: the paths go as they are written, and the rest with the list.
    CutPathList owned = std::move(cutPaths);
    CutPath *data = owned.data();
    return writeJobOf(mode, firstNumber, secondNumber, modeNumber, continuousSendCount, creasePaths,
        owned, data, knifeOffset, closeOffset, sink);
}
