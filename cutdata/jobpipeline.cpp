#include "cutdata/jobpipeline.h"

#include "cutdata/knifeoffset.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/pathsort.h"
#include "cutdata/pltreader.h"

namespace {

CutPathList sorted(CutPathList paths, bool sort)
{
    if (sort)
        return sortPaths(std::move(paths));
    return paths;
}

CutPathList finishCut(CutPathList paths, const CutFinish &finish)
{
    return compensate(
        sorted(std::move(paths), finish.sort), finish.knifeOffset, finish.closeOffset);
}

// Scale down, flip (and for a blank cut a move by nothing, which changes no coordinate).
CutPathList blankCutLayoutOf(CutPathList read, double pageHeight)
{
    return placeOnJob(std::move(read), kExportScale, pageHeight, 0.0, 0.0);
}

// Flip, translate by the first mark.
CutPathList creaseLayoutOf(CutPathList read, double pageHeight, const QPoint &firstMark)
{
    return placeOnJob(std::move(read), 1.0, pageHeight, firstMark.x(), firstMark.y());
}

// Scale down, flip, translate by the first mark.
CutPathList registeredCutLayoutOf(CutPathList read, double pageHeight, const QPoint &firstMark)
{
    return placeOnJob(std::move(read), kExportScale, pageHeight, firstMark.x(), firstMark.y());
}

} // namespace

CutPathList blankCutPaths(const QString &pltText, double pageHeight, const CutFinish &finish)
{
    return finishCut(blankCutLayoutOf(readPlt(pltText), pageHeight), finish);
}

CutPathList creasePaths(const QString &pltText, double pageHeight, const QPoint &firstMark)
{
    return creaseLayoutOf(readPlt(pltText), pageHeight, firstMark);
}

CutPathList registeredCutPaths(
    const QString &pltText, double pageHeight, const QPoint &firstMark, const CutFinish &finish)
{
    return finishCut(registeredCutLayoutOf(readPlt(pltText), pageHeight, firstMark), finish);
}

CutPathList blankCutLayout(const QByteArray &plt, double pageHeight, bool sort)
{
    return sorted(blankCutLayoutOf(readPlt(plt), pageHeight), sort);
}

CutPathList creasePaths(const QByteArray &plt, double pageHeight, const QPoint &firstMark)
{
    return creaseLayoutOf(readPlt(plt), pageHeight, firstMark);
}

CutPathList registeredCutLayout(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark, bool sort)
{
    return sorted(registeredCutLayoutOf(readPlt(plt), pageHeight, firstMark), sort);
}
