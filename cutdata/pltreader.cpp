// PLT reader: a character-at-a-time state machine over the Latin-1 values of the text,
// the same for a QString and for the bytes of a file (a byte is its own Latin-1 value).
// Numbers are accumulated as they are read instead of being collected as text, with the
// same result a base-10 conversion of the collected characters would give: a number
// that does not convert (a lone "-", "1-2", or one beyond the int range) reads as 0.
// Every coordinate is a whole number within the int range, so the fuzzy point test on
// two of them is plain equality, and the reader compares them as ints. The segments of
// the path under construction gather in a scratch buffer that keeps its capacity, and
// each finished path gets a list of exactly its size. A path that outgrows the usual
// size of the buffer (a drawing of one long stroke) would be held twice when it is
// copied out, so the reader looks ahead once to count its segments and builds it in a
// list of exactly that size from there on.
#include "cutdata/pltreader.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The characters "-" and digits appended to a number buffer, converted on demand.
class IntBuffer
{
public:
    bool isEmpty() const { return m_length == 0; }

    void appendMinus()
    {
        if (m_length == 0)
            m_negative = true;
        else
            m_valid = false;
        ++m_length;
    }

    void appendDigit(int digit)
    {
        ++m_length;
        m_hasDigit = true;
        if (m_magnitude <= kLimit)
            m_magnitude = m_magnitude * 10 + digit;
    }

    // Takes the value and empties the buffer.
    int take()
    {
        int value = 0;
        if (m_valid && m_hasDigit) {
            const std::int64_t signedValue = m_negative ? -m_magnitude : m_magnitude;
            if (signedValue >= std::numeric_limits<int>::min()
                && signedValue <= std::numeric_limits<int>::max())
                value = static_cast<int>(signedValue);
        }
        *this = IntBuffer();
        return value;
    }

private:
    // Above this the magnitude no longer fits an int anyway; stop growing it.
    static constexpr std::int64_t kLimit = std::int64_t(1) << 40;

    std::int64_t m_magnitude = 0;
    std::int64_t m_length = 0;
    bool m_negative = false;
    bool m_hasDigit = false;
    bool m_valid = true;
};

enum class State
{
    Command,
    AfterP,
    AfterS,
    AfterL,
    X,
    Y,
    PenNumber,
    LineType,
};

// From this many segments on (2 MB of them) a path is built in its own list.
constexpr std::size_t kLongPath = std::size_t(1) << 16;
// The most segments one list can hold.
constexpr qsizetype kMaxListSize
    = (std::numeric_limits<int>::max() - 64) / qsizetype(sizeof(QLineF));

class PltReader
{
public:
    template <typename Char> void read(const Char *unit, const Char *end);
    CutPathList finish();

private:
    // What the reading does after a pair.
    enum class AfterPair
    {
        ReadOn,
        BuildInOwnList, // the path has just outgrown the scratch buffer
        Stop, // a look-ahead has reached the end of its path
    };
    AfterPair handlePair(bool lastPair);
    template <typename Char> void buildInOwnList(const Char *unit, const Char *end);
    const QLineF *firstSegment() const;
    void lineTypeSeparator();
    void lineTypeEnd();
    void beginPath();
    void storePath();

    State m_state = State::Command;
    bool m_penDown = false;
    int m_posX = 0;
    int m_posY = 0;
    int m_x = 0;
    IntBuffer m_xDigits;
    IntBuffer m_yDigits;
    IntBuffer m_penDigits;
    QByteArray m_lineTypeChars;

    int m_pen = 0;
    int m_lineType = 0;
    double m_patternLength = 0.0;
    int m_lineTypeMode = 0;
    int m_lineTypeIndex = 0;

    CutPath m_path; // the attribute snapshot; where the segments go, m_gathering says
    std::vector<QLineF> m_segments;
    enum class Gathering
    {
        Scratch, // the segments gather in m_segments
        OwnList, // they go straight into m_path.segments
        // A copy of the reader that reads on only to count the current path's segments.
        Count,
    };
    Gathering m_gathering = Gathering::Scratch;
    qsizetype m_counted = 0;
    int m_lastEndX = 0;
    int m_lastEndY = 0;
    bool m_noPathYet = true;
    CutPathList m_result;
};

// A decimal that does not convert, or is too large for a double, reads as 0.
double decimalValue(const QByteArray &chars)
{
    bool ok = false;
    const double value = chars.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

template <typename Char> inline bool isDigit(Char c)
{
    return c >= u'0' && c <= u'9';
}

template <typename Char> void PltReader::read(const Char *unit, const Char *end)
{
    // Only Latin-1 values count; anything beyond is a character like any other.
    while (unit != end) {
        const Char c = *unit++;
        switch (m_state) {
        case State::Command:
            if (c == u'P')
                m_state = State::AfterP;
            else if (c == u'S')
                m_state = State::AfterS;
            else if (c == u'L')
                m_state = State::AfterL;
            break;
        case State::AfterP:
            if (c == u'A') {
                m_state = State::X;
            } else if (c == u'D') {
                m_penDown = true;
                m_state = State::X;
            } else if (c == u'U') {
                m_penDown = false;
                m_state = State::X;
            } else {
                m_state = State::Command;
            }
            break;
        case State::AfterS:
            m_state = c == u'P' ? State::PenNumber : State::Command;
            break;
        case State::AfterL:
            m_state = c == u'T' ? State::LineType : State::Command;
            break;
        case State::X:
            if (isDigit(c)) {
                m_xDigits.appendDigit(c - u'0');
                while (unit != end && isDigit(*unit))
                    m_xDigits.appendDigit(*unit++ - u'0');
            } else if (c == u' ' || c == u',') {
                if (!m_xDigits.isEmpty()) {
                    m_x = m_xDigits.take();
                    m_state = State::Y;
                }
            } else if (c == u';') {
                m_state = State::Command;
            } else if (c == u'-') {
                m_xDigits.appendMinus();
            }
            break;
        case State::Y:
            if (isDigit(c)) {
                m_yDigits.appendDigit(c - u'0');
                while (unit != end && isDigit(*unit))
                    m_yDigits.appendDigit(*unit++ - u'0');
            } else if (c == u',' || c == u';') {
                m_state = c == u',' ? State::X : State::Command;
                const AfterPair next = handlePair(c == u';');
                if (Q_UNLIKELY(next != AfterPair::ReadOn)) {
                    if (next == AfterPair::Stop)
                        return;
                    buildInOwnList(unit, end);
                }
            } else if (c == u'-') {
                m_yDigits.appendMinus();
            }
            break;
        case State::PenNumber:
            if (isDigit(c)) {
                m_penDigits.appendDigit(c - u'0');
            } else if (c == u';') {
                m_pen = m_penDigits.take();
                m_state = State::Command;
            }
            break;
        case State::LineType:
            if (isDigit(c) || c == u'-' || c == u'.')
                m_lineTypeChars.append(static_cast<char>(c));
            else if (c == u' ' || c == u',')
                lineTypeSeparator();
            else if (c == u';')
                lineTypeEnd();
            break;
        }
    }
}

void PltReader::lineTypeSeparator()
{
    if (m_lineTypeIndex == 0) {
        m_lineType = m_lineTypeChars.toInt();
        m_lineTypeChars.clear();
        m_lineTypeIndex = 1;
    } else if (m_lineTypeIndex == 1) {
        m_patternLength = decimalValue(m_lineTypeChars);
        m_lineTypeChars.clear();
        m_lineTypeIndex = 2;
    }
}

void PltReader::lineTypeEnd()
{
    if (m_lineTypeIndex == 0 && m_lineTypeChars.isEmpty()) {
        m_lineType = 0;
        m_patternLength = 0.0;
        m_lineTypeMode = 0;
    } else if (m_lineTypeIndex == 0) {
        m_lineType = m_lineTypeChars.toInt();
    } else if (m_lineTypeIndex == 1) {
        m_patternLength = decimalValue(m_lineTypeChars);
    } else {
        m_lineTypeMode = m_lineTypeChars.toInt();
    }
    m_lineTypeChars.clear();
    m_lineTypeIndex = 0;
    m_state = State::Command;
}

const QLineF *PltReader::firstSegment() const
{
    if (m_gathering == Gathering::OwnList)
        return m_path.segments.constData();
    return m_segments.empty() ? nullptr : &m_segments.front();
}

PltReader::AfterPair PltReader::handlePair(bool lastPair)
{
    const int y = m_yDigits.take();
    if (m_penDown) {
        bool newPath = m_noPathYet || m_posX != m_lastEndX || m_posY != m_lastEndY;
        // A closed path ends with the last pair of its instruction: whatever follows,
        // even from the same point, is a contour of its own.
        if (!newPath && lastPair) {
            const QLineF *first = firstSegment();
            newPath = first && m_lastEndX == first->x1() && m_lastEndY == first->y1();
        }
        if (newPath) {
            if (Q_UNLIKELY(m_gathering == Gathering::Count))
                return AfterPair::Stop;
            beginPath();
        }
        if (Q_LIKELY(m_gathering == Gathering::Scratch))
            m_segments.emplace_back(m_posX, m_posY, m_x, y);
        else if (m_gathering == Gathering::OwnList)
            m_path.segments.append(QLineF(m_posX, m_posY, m_x, y));
        else
            ++m_counted;
        m_lastEndX = m_x;
        m_lastEndY = y;
    }
    m_posX = m_x;
    m_posY = y;
    if (Q_UNLIKELY(m_segments.size() == kLongPath) && m_gathering == Gathering::Scratch)
        return AfterPair::BuildInOwnList;
    return AfterPair::ReadOn;
}

template <typename Char>
Q_NEVER_INLINE void PltReader::buildInOwnList(const Char *unit, const Char *end)
{
    qsizetype count = qsizetype(m_segments.size());
    {
        PltReader ahead(*this);
        ahead.m_gathering = Gathering::Count;
        ahead.read(unit, end);
        count += ahead.m_counted;
    }
    m_path.segments.reserve(int(std::min(count, kMaxListSize)));
    for (const QLineF &segment : m_segments)
        m_path.segments.append(segment);
    // The buffer would otherwise keep the long path's size for the rest of the text.
    std::vector<QLineF>().swap(m_segments);
    m_gathering = Gathering::OwnList;
}

void PltReader::storePath()
{
    if (m_gathering == Gathering::Scratch) {
        m_path.segments.reserve(int(m_segments.size()));
        for (const QLineF &segment : m_segments)
            m_path.segments.append(segment);
    }
    m_result.append(std::move(m_path));
    m_path = CutPath();
    m_segments.clear();
    m_gathering = Gathering::Scratch;
}

void PltReader::beginPath()
{
    if (m_noPathYet)
        m_noPathYet = false;
    else
        storePath();
    m_path.pen = m_pen;
    m_path.lineType = m_lineType;
    m_path.patternLength = m_patternLength;
    m_path.lineTypeMode = m_lineTypeMode;
}

CutPathList PltReader::finish()
{
    if (m_gathering == Gathering::OwnList || !m_segments.empty())
        storePath();
    return std::move(m_result);
}

} // namespace

CutPathList readPlt(const QString &text)
{
    PltReader reader;
    const char16_t *unit = reinterpret_cast<const char16_t *>(text.utf16());
    reader.read(unit, unit + text.size());
    return reader.finish();
}

CutPathList readPlt(const char *data, qsizetype size)
{
    PltReader reader;
    const unsigned char *byte = reinterpret_cast<const unsigned char *>(data);
    reader.read(byte, byte + size);
    return reader.finish();
}

CutPathList readPlt(const QByteArray &bytes)
{
    return readPlt(bytes.constData(), bytes.size());
}
