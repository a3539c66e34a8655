// The scan reads the text as HPGL does: a mnemonic is two letters, its parameters run up to
// ";" or the next letter, a label runs up to its terminator (ETX unless DT names another) and
// an encoded polyline up to ";". Escape sequences of the device-control language are passed
// over. It looks at every byte once and keeps nothing but what it reports. A long text is
// scanned in stretches on the worker threads; the scan's only state between instructions is
// the label terminator, so a stretch scanned from ETX is the scan from the start wherever
// that arrives at its first byte between instructions, as it does after a ';' in an export.
#include "cutdata/jobcheck.h"

#include "cutdata/markorder.h"
#include "cutdata/parallelpaths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr char kEndOfText = '\x03';
constexpr char kEscape = '\x1b';

// Mnemonics that draw, or change where drawing lands, and that the reader skips.
constexpr const char *kNotRead[] = {
    "AA",
    "AR",
    "AT",
    "BR",
    "BZ",
    "CI",
    "EA",
    "EP",
    "ER",
    "EW",
    "FP",
    "IP",
    "IR",
    "LB",
    "PE",
    "PM",
    "PR",
    "RA",
    "RO",
    "RR",
    "RT",
    "SC",
    "SM",
    "WG",
};

bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isLower(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Two letters as one of 26 x 26 mnemonics, either case.
int mnemonicIndex(unsigned char first, unsigned char second)
{
    return ((first & 0xdf) - 'A') * 26 + ((second & 0xdf) - 'A');
}

// Whether the two letters name one of kNotRead, in either case: looked up, since a text has
// an instruction every few bytes.
bool isNotRead(unsigned char first, unsigned char second)
{
    static const std::array<bool, 26 * 26> table = [] {
        std::array<bool, 26 * 26> names{};
        for (const char *name : kNotRead)
            names[std::size_t(mnemonicIndex(name[0], name[1]))] = true;
        return names;
    }();
    return table[std::size_t(mnemonicIndex(first, second))];
}

class Scanner
{
public:
    // Scans from `begin` up to the first instruction that starts at or after `stop`; the
    // last instruction before it is read to its end, up to `end` at most. A label runs up
    // to `terminator`, as a scan from the start has it at `begin`.
    Scanner(const unsigned char *begin, const unsigned char *end, const unsigned char *stop,
        unsigned char terminator = kEndOfText)
        : m_at(begin)
        , m_end(end)
        , m_stop(stop)
        , m_labelTerminator(terminator)
    { }

    QVector<UnsupportedInstruction> scan();
    // Where the scan stopped and the terminator of labels there.
    const unsigned char *at() const { return m_at; }
    unsigned char labelTerminator() const { return m_labelTerminator; }

private:
    void instruction(unsigned char first, unsigned char second);
    // Passes over the parameters; true when they ended at the start of another instruction
    // rather than at ";" or the end of the text.
    bool parameters(bool coordinates, unsigned char first, unsigned char second);
    void skipPast(unsigned char terminator);
    void escapeSequence();
    void report(unsigned char first, unsigned char second, UnsupportedInstruction::Kind kind);

    const unsigned char *m_at;
    const unsigned char *m_end;
    const unsigned char *m_stop;
    unsigned char m_labelTerminator;
    char m_spelling[2] = {};
    QVector<UnsupportedInstruction> m_found;
};

QVector<UnsupportedInstruction> Scanner::scan()
{
    while (m_at < m_stop) {
        const unsigned char c = *m_at++;
        if (c == kEscape)
            escapeSequence();
        else if (isLetter(c) && m_at != m_end && isLetter(*m_at))
            instruction(c, *m_at++);
    }
    return m_found;
}

void Scanner::instruction(unsigned char first, unsigned char second)
{
    using Kind = UnsupportedInstruction::Kind;
    const auto is = [first, second](const char *name) {
        return (first & 0xdf) == name[0] && (second & 0xdf) == name[1];
    };
    const bool lowerCase = isLower(first) || isLower(second);
    // The reader matches upper-case letters only: a lower-case instruction is lost whole.
    if (lowerCase || isNotRead(first, second))
        report(first, second, Kind::NotRead);

    if (is("LB")) {
        skipPast(m_labelTerminator);
        return;
    }
    if (is("PE")) {
        // Its parameters are the letters and digits of a base-64 code.
        skipPast(';');
        return;
    }
    if (is("DT")) {
        // The next character ends the labels from here on; none given restores ETX.
        if (m_at != m_end && *m_at != ';')
            m_labelTerminator = *m_at++;
        else
            m_labelTerminator = kEndOfText;
    } else if (is("SM")) {
        // The symbol drawn at each point: a character, not an instruction.
        if (m_at != m_end && *m_at != ';')
            ++m_at;
    }

    const bool coordinates = !lowerCase && (is("PA") || is("PD") || is("PU"));
    const bool runOn = parameters(coordinates, first, second);
    if (runOn && !lowerCase && (coordinates || is("SP") || is("LT")))
        report(first, second, Kind::NotEnded);
}

bool Scanner::parameters(bool coordinates, unsigned char first, unsigned char second)
{
    using Kind = UnsupportedInstruction::Kind;
    int numbers = 0; // numbers ended so far
    bool inNumber = false;
    bool commaSinceNumber = false;
    bool blankSinceNumber = false;
    while (m_at != m_end) {
        const unsigned char c = *m_at;
        if (c == ';') {
            ++m_at;
            return false;
        }
        if (isLetter(c) || c == kEscape)
            return true;
        ++m_at;
        if (c == '"') {
            skipPast('"');
            continue;
        }
        if (!coordinates)
            continue;
        const bool numberPart = isDigit(c) || c == '.' || c == '-' || c == '+';
        if (numberPart) {
            if (!inNumber) {
                // A y ends at an odd count: the x after it needs a comma between them.
                if (numbers % 2 == 0 && numbers > 0 && blankSinceNumber && !commaSinceNumber)
                    report(first, second, Kind::BlankSeparatedPairs);
                inNumber = true;
            }
            if (c == '.')
                report(first, second, Kind::DecimalCoordinates);
            // The digits after it change nothing: passed over at once.
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
            continue;
        }
        if (inNumber) {
            inNumber = false;
            ++numbers;
            commaSinceNumber = false;
            blankSinceNumber = false;
        }
        if (c == ',')
            commaSinceNumber = true;
        else if (isBlank(c))
            blankSinceNumber = true;
    }
    return false;
}

void Scanner::skipPast(unsigned char terminator)
{
    while (m_at != m_end && *m_at++ != terminator) { }
}

void Scanner::escapeSequence()
{
    // ESC . letter [numbers ;]... [:] — set-up of the plotter, never drawing.
    if (m_at == m_end || *m_at != '.')
        return;
    ++m_at;
    if (m_at != m_end)
        ++m_at;
    while (m_at != m_end && (isDigit(*m_at) || *m_at == ';'))
        ++m_at;
    if (m_at != m_end && *m_at == ':')
        ++m_at;
}

void Scanner::report(unsigned char first, unsigned char second, UnsupportedInstruction::Kind kind)
{
    // A text may repeat the same instruction millions of times: no text is made for those.
    m_spelling[0] = char(first);
    m_spelling[1] = char(second);
    const QLatin1String mnemonic(m_spelling, 2);
    for (const UnsupportedInstruction &found : qAsConst(m_found)) {
        if (found.kind == kind && found.mnemonic == mnemonic)
            return;
    }
    m_found.append(UnsupportedInstruction{ QString(mnemonic), kind });
}

// How far a coordinate lies outside [low, high]; 0 inside.
double outside(double value, double low, double high)
{
    if (value < low)
        return low - value;
    if (value > high)
        return value - high;
    return 0.0;
}

// Starts of stretches of about equal size for the worker threads, each just after a ';',
// where a scan from the start usually arrives between two instructions.
QVector<qsizetype> stretchStarts(const char *text, qsizetype size)
{
    QVector<qsizetype> starts;
    const qsizetype stretch = stretchLengthFor(size);
    if (stretch == 0)
        return starts;
    for (qsizetype planned = stretch; planned < size; planned += stretch) {
        const void *semicolon = std::memchr(text + planned, ';', std::size_t(size - planned));
        if (!semicolon)
            break;
        planned = static_cast<const char *>(semicolon) - text + 1;
        starts.append(planned);
    }
    return starts;
}

} // namespace

QVector<UnsupportedInstruction> findUnsupportedInstructions(const char *data, qsizetype size)
{
    return findUnsupportedInstructionsInStretches(data, size, stretchStarts(data, size));
}

QVector<UnsupportedInstruction> findUnsupportedInstructions(const QByteArray &plt)
{
    return findUnsupportedInstructions(plt.constData(), plt.size());
}

QVector<UnsupportedInstruction> findUnsupportedInstructions(const QString &plt)
{
    // Characters beyond Latin-1 are stray characters to the reader; '?' is one as well.
    return findUnsupportedInstructions(plt.toLatin1());
}

QVector<UnsupportedInstruction> findUnsupportedInstructionsInStretches(
    const char *data, qsizetype size, QVector<qsizetype> starts)
{
    const auto *text = reinterpret_cast<const unsigned char *>(data);
    const unsigned char *end = text + size;
    starts.erase(std::remove_if(starts.begin(), starts.end(),
                     [size](qsizetype at) { return at <= 0 || at >= size; }),
        starts.end());
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.isEmpty())
        return Scanner(text, end, end).scan();
    starts.prepend(0);
    starts.append(size);

    struct Reading
    {
        QVector<UnsupportedInstruction> found;
        const unsigned char *at = nullptr;
        unsigned char terminator = kEndOfText;
    };
    const auto readFrom = [&](const unsigned char *from, int stretch, unsigned char terminator) {
        Scanner scanner(from, end, text + starts.at(stretch + 1), terminator);
        Reading reading;
        reading.found = scanner.scan();
        reading.at = scanner.at();
        reading.terminator = scanner.labelTerminator();
        return reading;
    };
    const int stretches = starts.size() - 1;
    std::vector<Reading> slots(std::size_t(2 * workerThreadCount()));
    Reading whole{ {}, text, kEndOfText };
    runInOrder(
        stretches, int(slots.size()),
        [&](int stretch, int slot) {
            slots[std::size_t(slot)] = readFrom(text + starts.at(stretch), stretch, kEndOfText);
        },
        [&](int stretch, int slot) {
            const unsigned char *start = text + starts.at(stretch);
            if (whole.at >= text + starts.at(stretch + 1))
                return true; // the instruction before ran past the whole stretch
            // The stretch's own scan is the one from the start when that arrives at the
            // stretch's first byte in the state the stretch was scanned from.
            const Reading reading = whole.at == start && whole.terminator == kEndOfText
                ? std::move(slots[std::size_t(slot)])
                : readFrom(whole.at, stretch, whole.terminator);
            for (const UnsupportedInstruction &found : reading.found) {
                if (!whole.found.contains(found))
                    whole.found.append(found);
            }
            whole.at = reading.at;
            whole.terminator = reading.terminator;
            return true;
        });
    return whole.found;
}

QVector<UnsupportedInstruction> findUnsupportedInstructionsBeside(
    const QByteArray &plt, const std::function<void()> &work)
{
    QVector<UnsupportedInstruction> found;
    runAlongside([&] { found = findUnsupportedInstructions(plt); }, work);
    return found;
}

namespace {

// The farthest point of a run of paths beyond the page, as one pass over them finds it: a
// point replaces the one found so far when it lies farther out, and any NaN replaces it,
// beyond which only another NaN does.
struct Farthest
{
    std::optional<OffPage> found;
    double distance = kOffPageTolerance;

    void consider(OffPage::Axis axis, double onPage, int pageWidth, int pageHeight)
    {
        const double high = axis == OffPage::Axis::X ? pageWidth : pageHeight;
        const double beyond = outside(onPage, 0.0, high);
        // A NaN is no coordinate on any sheet.
        if (beyond > distance || std::isnan(onPage)) {
            distance = std::isnan(onPage) ? std::numeric_limits<double>::infinity() : beyond;
            found = OffPage{ axis, onPage, pageWidth, pageHeight };
        }
    }

    // The next run's finding after this one's, as the pass over both finds it.
    void follow(const Farthest &next)
    {
        if (next.found && (next.distance > distance || std::isnan(next.found->reach))) {
            found = next.found;
            distance = next.distance;
        }
    }
};

} // namespace

std::optional<OffPage> findOffPage(
    const CutPathList &paths, int pageWidth, int pageHeight, const QPoint &origin)
{
    // A pass over every point: the worker threads share it in runs of paths.
    const PathChunks chunks = pathChunks(paths, 50000);
    std::vector<Farthest> runs(std::size_t(chunks.count()));
    const CutPath *data = paths.constData();
    forEachChunk(chunks, [&](int chunk, int first, int end) {
        Farthest &farthest = runs[std::size_t(chunk)];
        for (int i = first; i < end; ++i) {
            for (const QLineF &segment : data[i].segments) {
                for (const QPointF &point : { segment.p1(), segment.p2() }) {
                    farthest.consider(
                        OffPage::Axis::X, point.x() + origin.x(), pageWidth, pageHeight);
                    farthest.consider(
                        OffPage::Axis::Y, point.y() + origin.y(), pageWidth, pageHeight);
                }
            }
        }
    });
    Farthest farthest;
    for (const Farthest &run : runs)
        farthest.follow(run);
    return farthest.found;
}

std::optional<MarkProblem> findMarkProblem(const QVector<QPoint> &marks)
{
    if (marks.isEmpty())
        return std::nullopt;
    // Sorted, equal marks sit side by side: one pass finds them.
    const QVector<QPoint> sorted = sortMarkCentres(marks);
    for (int i = 1; i < sorted.size(); ++i) {
        if (sorted.at(i) == sorted.at(i - 1))
            return MarkProblem{ MarkProblem::Kind::Coincide, OffPage::Axis::X, sorted.at(i),
                int(sorted.size()) };
    }
    const QPoint first = sorted.first();
    const auto allOn = [&sorted](int (QPoint::*coordinate)() const, int value) {
        return std::all_of(sorted.begin(), sorted.end(),
            [&](const QPoint &mark) { return (mark.*coordinate)() == value; });
    };
    if (allOn(&QPoint::x, first.x()))
        return MarkProblem{ MarkProblem::Kind::NoArea, OffPage::Axis::X, first,
            int(sorted.size()) };
    if (allOn(&QPoint::y, first.y()))
        return MarkProblem{ MarkProblem::Kind::NoArea, OffPage::Axis::Y, first,
            int(sorted.size()) };
    return std::nullopt;
}

std::optional<JobTextProblem> findJobTextProblem(const QByteArray &bytes)
{
    // The writer's opening, "SD;MD0,0,H,W,M": the instruction and its first number.
    const char kHeader[] = "SD;MD";
    const qsizetype number = qsizetype(sizeof kHeader) - 1;
    const auto isDigit = [&bytes](qsizetype at) {
        return at < bytes.size() && bytes.at(int(at)) >= '0' && bytes.at(int(at)) <= '9';
    };
    const bool signedNumber = number < bytes.size() && bytes.at(int(number)) == '-';
    if (!bytes.startsWith(kHeader) || !isDigit(signedNumber ? number + 1 : number))
        return JobTextProblem{ JobTextProblem::Kind::NoHeader, 0, 0 };
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = begin + bytes.size();
    const auto *found = std::find_if(begin, end, [](unsigned char c) {
        return (c < 0x20 || c > 0x7e) && c != '\n' && c != '\r' && c != '\t';
    });
    if (found == end)
        return std::nullopt;
    return JobTextProblem{ JobTextProblem::Kind::NotText, found - begin, *found };
}
