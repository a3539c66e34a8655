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

#include "cutdata/parallelpaths.h"

#include <QByteArray>
#include <QVector>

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

// What a reader of a stretch of the text read of the state it started on before it wrote
// that state itself. A stretch starts after a ';', where every instruction has ended, on
// the state a reading of the whole text starts with; its paths are the ones the whole
// reading makes there whenever the state it read matches the true one.
struct Inherited
{
    bool penDownWritten = false;
    bool penDownRead = false;
    bool positionWritten = false;
    bool positionRead = false;
    // The paths begun, and how many of them began before the stretch first set each
    // attribute (-1 while it has not): those take the attribute from the reading before.
    int begun = 0;
    int beforePen = -1;
    int beforeLineType = -1;
    int beforePattern = -1;
    int beforeMode = -1;
    // The first path the stretch began: where its first pen-down pair started, and whether
    // that was its instruction's last pair. Whether it really begins a path, or goes on
    // with the one before the stretch, only the reading before can tell.
    bool pathBegun = false;
    int firstStartX = 0;
    int firstStartY = 0;
    bool firstWasLastPair = false;

    static void wrote(int &before, int begunSoFar)
    {
        if (before < 0)
            before = begunSoFar;
    }
    void wrotePen() { wrote(beforePen, begun); }
    void wroteLineType() { wrote(beforeLineType, begun); }
    void wrotePattern() { wrote(beforePattern, begun); }
    void wroteMode() { wrote(beforeMode, begun); }
};

class PltReader
{
public:
    template <typename Char> void read(const Char *unit, const Char *end);
    CutPathList finish();
    // Takes the reading of the stretch from `unit` to `end`, made by `stretch` from the
    // start state, when it is the one this reader would make; else reads the stretch.
    template <typename Char> void takeOrRead(PltReader &stretch, const Char *unit, const Char *end);
    // Back to the start state, keeping the scratch buffer's capacity.
    void restart();

private:
    bool canTake(const PltReader &stretch) const;
    void take(PltReader &stretch);
    template <typename Value>
    static void inheritAttribute(
        PltReader &stretch, int before, Value CutPath::*attribute, const Value &value);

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
    bool m_lastPair = false; // of the pair being handled
    CutPathList m_result;
    Inherited m_inherited;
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
                m_inherited.penDownWritten = true;
                m_state = State::X;
            } else if (c == u'U') {
                m_penDown = false;
                m_inherited.penDownWritten = true;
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
                m_inherited.wrotePen();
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
        m_inherited.wroteLineType();
        m_lineTypeChars.clear();
        m_lineTypeIndex = 1;
    } else if (m_lineTypeIndex == 1) {
        m_patternLength = decimalValue(m_lineTypeChars);
        m_inherited.wrotePattern();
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
        m_inherited.wroteLineType();
        m_inherited.wrotePattern();
        m_inherited.wroteMode();
    } else if (m_lineTypeIndex == 0) {
        m_lineType = m_lineTypeChars.toInt();
        m_inherited.wroteLineType();
    } else if (m_lineTypeIndex == 1) {
        m_patternLength = decimalValue(m_lineTypeChars);
        m_inherited.wrotePattern();
    } else {
        m_lineTypeMode = m_lineTypeChars.toInt();
        m_inherited.wroteMode();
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
    if (Q_UNLIKELY(!m_inherited.positionWritten)) {
        m_inherited.penDownRead = !m_inherited.penDownWritten;
        m_inherited.positionRead = m_penDown;
        m_inherited.positionWritten = true;
    }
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
            m_lastPair = lastPair;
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
    if (m_noPathYet) {
        m_noPathYet = false;
        m_inherited.pathBegun = true;
        m_inherited.firstStartX = m_posX;
        m_inherited.firstStartY = m_posY;
        m_inherited.firstWasLastPair = m_lastPair;
    } else {
        storePath();
    }
    ++m_inherited.begun;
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

void PltReader::restart()
{
    std::vector<QLineF> segments = std::move(m_segments);
    segments.clear();
    *this = PltReader();
    m_segments = std::move(segments);
}

bool PltReader::canTake(const PltReader &stretch) const
{
    // The state a stretch starts on is the one a reader is constructed with.
    static const PltReader start;
    const Inherited &read = stretch.m_inherited;
    if (!m_xDigits.isEmpty() || (read.penDownRead && m_penDown != start.m_penDown)
        || (read.positionRead && (m_posX != start.m_posX || m_posY != start.m_posY)))
        return false;
    if (!read.pathBegun || m_noPathYet)
        return true;
    // The stretch began its first path: so does this reader, unless the pair goes on from
    // where its own path ends and that path is not closed yet.
    if (read.firstStartX != m_lastEndX || read.firstStartY != m_lastEndY)
        return true;
    const QLineF *first = firstSegment();
    return read.firstWasLastPair && first && m_lastEndX == first->x1() && m_lastEndY == first->y1();
}

// The attribute, in the paths the stretch began before it set it, as this reader has it.
template <typename Value>
void PltReader::inheritAttribute(
    PltReader &stretch, int before, Value CutPath::*attribute, const Value &value)
{
    const int count = before < 0 ? stretch.m_inherited.begun : before;
    for (int i = 0; i < count; ++i) {
        CutPath &path = i < stretch.m_result.size() ? stretch.m_result[i] : stretch.m_path;
        path.*attribute = value;
    }
}

void PltReader::take(PltReader &stretch)
{
    const Inherited &wrote = stretch.m_inherited;
    inheritAttribute(stretch, wrote.beforePen, &CutPath::pen, m_pen);
    inheritAttribute(stretch, wrote.beforeLineType, &CutPath::lineType, m_lineType);
    inheritAttribute(stretch, wrote.beforePattern, &CutPath::patternLength, m_patternLength);
    inheritAttribute(stretch, wrote.beforeMode, &CutPath::lineTypeMode, m_lineTypeMode);
    if (wrote.pathBegun) {
        if (!m_noPathYet)
            storePath();
        m_noPathYet = false;
        m_result.reserve(m_result.size() + stretch.m_result.size());
        for (CutPath &path : stretch.m_result)
            m_result.append(std::move(path));
        m_path = std::move(stretch.m_path);
        std::swap(m_segments, stretch.m_segments);
        m_gathering = stretch.m_gathering;
        m_lastEndX = stretch.m_lastEndX;
        m_lastEndY = stretch.m_lastEndY;
    }
    if (wrote.penDownWritten)
        m_penDown = stretch.m_penDown;
    if (wrote.positionWritten) {
        m_posX = stretch.m_posX;
        m_posY = stretch.m_posY;
    }
    if (wrote.beforePen >= 0)
        m_pen = stretch.m_pen;
    if (wrote.beforeLineType >= 0)
        m_lineType = stretch.m_lineType;
    if (wrote.beforePattern >= 0)
        m_patternLength = stretch.m_patternLength;
    if (wrote.beforeMode >= 0)
        m_lineTypeMode = stretch.m_lineTypeMode;
    m_x = stretch.m_x;
    m_xDigits = stretch.m_xDigits;
}

template <typename Char>
void PltReader::takeOrRead(PltReader &stretch, const Char *unit, const Char *end)
{
    if (canTake(stretch))
        take(stretch);
    else
        read(unit, end);
}

// How far past its planned start a stretch looks for a pen-up instruction to start at.
constexpr qsizetype kPenUpSearch = qsizetype(1) << 16;

// Starts of stretches of about equal size, each just after a ';' and, where one is near,
// before a pen-up instruction: a stretch that starts there reads nothing of the state
// before it in a usual export, and a path seldom goes on across it.
template <typename Char> QVector<qsizetype> stretchStarts(const Char *text, qsizetype size)
{
    QVector<qsizetype> starts;
    const qsizetype stretch = stretchLengthFor(size);
    if (stretch == 0)
        return starts;
    for (qsizetype planned = stretch; planned < size; planned += stretch) {
        qsizetype found = -1;
        const qsizetype searchEnd = std::min(size - 2, planned + kPenUpSearch);
        for (qsizetype at = std::max(planned, starts.isEmpty() ? 1 : starts.last() + 1);
             at < size && found < 0; ++at) {
            if (text[at - 1] != u';')
                continue;
            if (at >= searchEnd || (text[at] == u'P' && text[at + 1] == u'U'))
                found = at;
        }
        if (found < 0 || found >= size)
            break;
        starts.append(found);
        planned = found;
    }
    return starts;
}

template <typename Char>
CutPathList readInStretches(const Char *text, qsizetype size, QVector<qsizetype> starts)
{
    // Only a start just after a ';' starts on the start state.
    starts.erase(std::remove_if(starts.begin(), starts.end(),
                     [&](qsizetype at) { return at <= 0 || at >= size || text[at - 1] != u';'; }),
        starts.end());
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.isEmpty()) {
        PltReader reader;
        reader.read(text, text + size);
        return reader.finish();
    }
    starts.prepend(0);
    starts.append(size);
    const int stretches = starts.size() - 1;

    PltReader whole;
    std::vector<PltReader> slots(std::size_t(2 * workerThreadCount()));
    runInOrder(
        stretches, int(slots.size()),
        [&](int stretch, int slot) {
            PltReader &reader = slots[std::size_t(slot)];
            reader.restart();
            reader.read(text + starts.at(stretch), text + starts.at(stretch + 1));
        },
        [&](int stretch, int slot) {
            whole.takeOrRead(
                slots[std::size_t(slot)], text + starts.at(stretch), text + starts.at(stretch + 1));
            return true;
        });
    return whole.finish();
}

} // namespace

CutPathList readPlt(const QString &text)
{
    const char16_t *unit = reinterpret_cast<const char16_t *>(text.utf16());
    return readInStretches(unit, text.size(), stretchStarts(unit, text.size()));
}

CutPathList readPlt(const char *data, qsizetype size)
{
    const unsigned char *byte = reinterpret_cast<const unsigned char *>(data);
    return readInStretches(byte, size, stretchStarts(byte, size));
}

CutPathList readPltInStretches(const char *data, qsizetype size, const QVector<qsizetype> &starts)
{
    return readInStretches(reinterpret_cast<const unsigned char *>(data), size, starts);
}

CutPathList readPlt(const QByteArray &bytes)
{
    return readPlt(bytes.constData(), bytes.size());
}
