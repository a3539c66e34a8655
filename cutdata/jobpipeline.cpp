/*
 * Turns exported PLT data into job paths by handing one list from step to step: read, place on the
 * job, then for cuts order and perhaps compensate. The text and byte variants share the same
 * placing helpers and differ in where they stop. Cuts from text go through the compensation, while
 * cuts from bytes end after the ordering.
 */
#include "cutdata/jobpipeline.h"

#include "cutdata/insidefirst.h"
#include "cutdata/knifeoffset.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/pathsort.h"
#include "cutdata/pltreader.h"

namespace {

CutPathList sorted(CutPathList paths, const CutFinish &finish)
{
    // Without the sort, insideFirst has no effect and the paths keep the order they came in.
    if (!finish.sort)
        return paths;
    // The row sort runs first, and insideFirst then works on its result.
    if (finish.insideFirst)
        return insideFirst(sortPaths(std::move(paths)));
    return sortPaths(std::move(paths));
}

CutPathList finishCut(CutPathList paths, const CutFinish &finish)
{
    // The order is settled on the paths as placed, before the offsets change their segments.
    return compensate(sorted(std::move(paths), finish), finish.knifeOffset, finish.closeOffset);
}

// Scale down, flip (and for a blank cut a move by nothing, which changes no coordinate).
CutPathList blankCutLayoutOf(CutPathList read, double pageHeight)
{
    return placeOnJob(std::move(read), kExportScale, pageHeight, 0.0, 0.0);
}

// Flip, translate by the first mark.
CutPathList creaseLayoutOf(CutPathList read, double pageHeight, const QPoint &firstMark)
{
    // Scale 1.0: crease coordinates keep their size, unlike the cut layouts, which use
    // kExportScale.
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
    // Creases get neither sort nor offsets, so no CutFinish is taken.
    return creaseLayoutOf(readPlt(pltText), pageHeight, firstMark);
}

CutPathList registeredCutPaths(
    const QString &pltText, double pageHeight, const QPoint &firstMark, const CutFinish &finish)
{
    return finishCut(registeredCutLayoutOf(readPlt(pltText), pageHeight, firstMark), finish);
}

CutPathList blankCutLayout(const QByteArray &plt, double pageHeight, const CutFinish &finish)
{
    // The offsets in finish are left unused here; compensating at this point as well would apply
    // them twice once the writer adds its own.
    return sorted(blankCutLayoutOf(readPlt(plt), pageHeight), finish);
}

CutPathList creasePaths(const QByteArray &plt, double pageHeight, const QPoint &firstMark)
{
    return creaseLayoutOf(readPlt(plt), pageHeight, firstMark);
}

CutPathList registeredCutLayout(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark, const CutFinish &finish)
{
    return sorted(registeredCutLayoutOf(readPlt(plt), pageHeight, firstMark), finish);
}

CutPathList blankCutLayout(const QByteArray &plt, double pageHeight, bool sort)
{
    // The other fields keep their defaults, so insideFirst stays off whatever sort says.
    CutFinish finish;
    finish.sort = sort;
    return blankCutLayout(plt, pageHeight, finish);
}

CutPathList registeredCutLayout(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark, bool sort)
{
    CutFinish finish;
    finish.sort = sort;
    return registeredCutLayout(plt, pageHeight, firstMark, finish);
}
