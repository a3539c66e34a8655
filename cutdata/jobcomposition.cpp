/*
 * Maps the two kinds of cut onto one job layout: a blank cut passes the page size as header
 * numbers and no creases, a registered cut the spacing of its marks and its crease paths. The
 * compose functions join sections already written as text, while the write functions pass the
 * paths on with the offsets and return what writeJob returns.
 */
#include "cutdata/jobcomposition.h"

#include "cutdata/jobwriter.h"

bool isRegistration(const QVector<QPoint> &marks)
{
    return !marks.isEmpty() && marks.size() <= kMaxRegistrationMarks;
}

MarkSpacing markSpacing(const QVector<QPoint> &sortedMarks)
{
    // first() and last() need a non-empty list. A single mark is both, so it gives (0, 0) as well.
    if (sortedMarks.isEmpty())
        return {};
    const QPoint first = sortedMarks.first();
    const QPoint last = sortedMarks.last();
    // Marks from (400, 400) to (8400, 12400) give dy = 12000, dx = 8000. The order of the marks
    // decides the signs.
    return { last.y() - first.y(), last.x() - first.x() };
}

// The cut paths must already be compensated, since no offsets are taken here.
QString composeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
    const CutPathList &cutPaths)
{
    return composeJob(CutMode::BlankCut, pageHeight, pageWidth, kBlankCutModeNumber,
        continuousSendCount, QString(), writeCutSection(cutPaths));
}

QString composeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths)
{
    const MarkSpacing spacing = markSpacing(sortedMarks);
    return composeJob(CutMode::RegisteredCut, spacing.dy, spacing.dx, orientationCode,
        continuousSendCount, writeCreaseSection(creasePaths), writeCutSection(cutPaths));
}

bool writeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink)
{
    return writeJob(CutMode::BlankCut, pageHeight, pageWidth, kBlankCutModeNumber,
        continuousSendCount, CutPathList(), cutPaths, knifeOffset, closeOffset, sink);
}

bool writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink)
{
    const MarkSpacing spacing = markSpacing(sortedMarks);
    return writeJob(CutMode::RegisteredCut, spacing.dy, spacing.dx, orientationCode,
        continuousSendCount, creasePaths, cutPaths, knifeOffset, closeOffset, sink);
}

bool writeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
    CutPathList &&cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink)
{
    // A named rvalue reference is an lvalue: without std::move the list would not be handed over.
    return writeJob(CutMode::BlankCut, pageHeight, pageWidth, kBlankCutModeNumber,
        continuousSendCount, CutPathList(), std::move(cutPaths), knifeOffset, closeOffset, sink);
}

bool writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths, CutPathList &&cutPaths,
    double knifeOffset, double closeOffset, const JobTextSink &sink)
{
    const MarkSpacing spacing = markSpacing(sortedMarks);
    return writeJob(CutMode::RegisteredCut, spacing.dy, spacing.dx, orientationCode,
        continuousSendCount, creasePaths, std::move(cutPaths), knifeOffset, closeOffset, sink);
}
