#include "cutdata/jobpipeline.h"

#include "cutdata/knifeoffset.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/pathsort.h"
#include "cutdata/pltreader.h"

namespace {

CutPathList finishCut(CutPathList paths, const CutFinish &finish)
{
    if (finish.sort)
        paths = sortPaths(std::move(paths));
    return compensate(std::move(paths), finish.knifeOffset, finish.closeOffset);
}

} // namespace

CutPathList blankCutPaths(const QString &pltText, double pageHeight, const CutFinish &finish)
{
    CutPathList paths = scaleDown(readPlt(pltText), kExportScale);
    paths = flipY(std::move(paths), pageHeight);
    return finishCut(std::move(paths), finish);
}

CutPathList creasePaths(const QString &pltText, double pageHeight, const QPoint &firstMark)
{
    CutPathList paths = flipY(readPlt(pltText), pageHeight);
    return translate(std::move(paths), firstMark.x(), firstMark.y());
}

CutPathList registeredCutPaths(
    const QString &pltText, double pageHeight, const QPoint &firstMark, const CutFinish &finish)
{
    CutPathList paths = scaleDown(readPlt(pltText), kExportScale);
    paths = flipY(std::move(paths), pageHeight);
    paths = translate(std::move(paths), firstMark.x(), firstMark.y());
    return finishCut(std::move(paths), finish);
}
