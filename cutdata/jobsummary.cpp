// The job's figures are read in one pass over the text, as the cutter reads it: no paths
// are built, so a job of millions of segments costs no memory beyond its text.
#include "cutdata/jobsummary.h"

#include <QStringView>

#include <cmath>

namespace {

// The count of ";CB<n>" right after the header "SD;MD...": the job writer puts it nowhere
// else, and a count elsewhere in a text is not the job's.
std::optional<int> continuousSendCount(const QString &jobText)
{
    if (!jobText.startsWith(QLatin1String("SD;MD")))
        return std::nullopt;
    const int headerEnd = jobText.indexOf(QLatin1Char(';'), 5);
    if (headerEnd < 0 || QStringView(jobText).mid(headerEnd + 1, 2) != QLatin1String("CB"))
        return std::nullopt;
    const int countEnd = jobText.indexOf(QLatin1Char(';'), headerEnd + 3);
    if (countEnd < 0)
        return std::nullopt;
    bool ok = false;
    const int count = QStringView(jobText).mid(headerEnd + 3, countEnd - headerEnd - 3).toInt(&ok);
    return ok ? std::optional<int>(count) : std::nullopt;
}

// The pen's way through the instructions: where it stands, and how far it has cut.
class PenTrack
{
public:
    explicit PenTrack(JobSummary &summary)
        : m_summary(summary)
    { }

    // One instruction: its two letters and the text of its numbers.
    void take(QStringView mnemonic, QStringView numbers)
    {
        if (mnemonic == QLatin1String("SP")) {
            m_pen = numbers.toInt();
            return;
        }
        const bool down = mnemonic == QLatin1String("PD");
        if (!down && mnemonic != QLatin1String("PU") && mnemonic != QLatin1String("PA"))
            return;
        // Each PD is a pen-down run for the cutter; a closing overcut runs on in it.
        if (down)
            ++(m_pen == 1 ? m_summary.creasePaths : m_summary.cutPaths);
        // The numbers as the writer puts them: whole, signed, separated by commas, in pairs
        // within an instruction.
        m_pairStarted = false;
        qint64 value = 0;
        bool negative = false;
        bool digits = false;
        for (const QChar c : numbers) {
            if (c == QLatin1Char(',')) {
                takeNumber(negative ? -value : value, down);
                value = 0;
                negative = digits = false;
            } else if (c == QLatin1Char('-')) {
                negative = true;
            } else if (c.isDigit() && value < kLargest) {
                value = value * 10 + c.digitValue();
                digits = true;
            }
        }
        if (digits)
            takeNumber(negative ? -value : value, down);
    }

private:
    // Far beyond any page; a longer run of digits stops growing there.
    static constexpr qint64 kLargest = qint64(1) << 40;

    void takeNumber(qint64 value, bool down)
    {
        if (!m_pairStarted) {
            m_first = value;
            m_pairStarted = true;
            return;
        }
        m_pairStarted = false;
        // Written y first: the length is the same either way round.
        if (down && m_placed && m_pen != 1)
            m_summary.cutLength += std::hypot(double(m_first) - m_y, double(value) - m_x);
        m_y = m_first;
        m_x = value;
        m_placed = true;
    }

    JobSummary &m_summary;
    int m_pen = 0;
    bool m_placed = false;
    bool m_pairStarted = false;
    qint64 m_first = 0;
    double m_x = 0.0;
    double m_y = 0.0;
};

} // namespace

JobSummary readJobSummary(const QString &jobText, double knifeOffset, double closeOffset)
{
    JobSummary summary;
    summary.copies = continuousSendCount(jobText);
    summary.knifeOffset = knifeOffset;
    summary.closeOffset = closeOffset;
    PenTrack track(summary);
    const QStringView text(jobText);
    for (int start = 0; start < text.size();) {
        int end = text.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = int(text.size());
        const QStringView instruction = text.mid(start, end - start).trimmed();
        track.take(instruction.left(2), instruction.mid(2));
        start = end + 1;
    }
    return summary;
}
