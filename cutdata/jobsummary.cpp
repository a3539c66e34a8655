#include "cutdata/jobsummary.h"

#include "cutdata/pltreader.h"

#include <QStringView>

#include <algorithm>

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

// Pen-down runs as the cutter counts them: each PD instruction. The reader's paths are
// contours, which a closing overcut (past the start point and on) splits in two.
int penDownRuns(QStringView text)
{
    int runs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('P') && text[i + 1] == QLatin1Char('D')
            && (i == 0 || text[i - 1] == QLatin1Char(';')))
            ++runs;
    }
    return runs;
}

} // namespace

JobSummary readJobSummary(const QString &jobText, double knifeOffset, double closeOffset)
{
    JobSummary summary;
    summary.copies = continuousSendCount(jobText);
    summary.knifeOffset = knifeOffset;
    summary.closeOffset = closeOffset;
    // The cut section begins with its pen; what comes before it is the header and the
    // crease section.
    const int cutSection = std::max(0, jobText.indexOf(QLatin1String("SP2;")));
    summary.creasePaths = penDownRuns(QStringView(jobText).left(cutSection));
    summary.cutPaths = penDownRuns(QStringView(jobText).mid(cutSection));
    // The header's numbers belong to no PA, PD or PU, so the reader passes them over.
    for (const CutPath &path : readPlt(jobText)) {
        if (path.pen == 1)
            continue;
        for (const QLineF &segment : path.segments)
            summary.cutLength += segment.length();
    }
    return summary;
}
