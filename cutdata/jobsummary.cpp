#include "cutdata/jobsummary.h"

#include "cutdata/pltreader.h"

#include <QStringView>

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

} // namespace

JobSummary readJobSummary(const QString &jobText, double knifeOffset, double closeOffset)
{
    JobSummary summary;
    summary.copies = continuousSendCount(jobText);
    summary.knifeOffset = knifeOffset;
    summary.closeOffset = closeOffset;
    // The header's numbers belong to no PA, PD or PU, so the reader passes them over.
    for (const CutPath &path : readPlt(jobText)) {
        if (path.pen == 1) {
            ++summary.creasePaths;
            continue;
        }
        ++summary.cutPaths;
        for (const QLineF &segment : path.segments)
            summary.cutLength += segment.length();
    }
    return summary;
}
