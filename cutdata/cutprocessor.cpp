/*
 * Gathers the cut data functions behind one object: each method hands its arguments to the global
 * function of the same name and returns its result unchanged. Two routes lead from an exported PLT
 * to a job text. The paths pipelines yield finished paths for the compose methods, while the
 * layout pipelines stop before compensation, which the write methods then apply as they send text
 * to a sink. No call changes the object, so the methods need no order beyond that of the data.
 */
#include "cutdata/cutprocessor.h"

#include "cutdata/jobcomposition.h"
#include "cutdata/knifeoffset.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/pathsort.h"
#include "cutdata/pltreader.h"

#include <cmath>

CutProcessor::CutProcessor()
    : m_pi(4.0 * std::atan(1.0))
{ }

// The leading :: is essential in these methods: inside the class the bare name finds the member
// first, and the call would recurse without end.
CutPathList CutProcessor::readPlt(const QString &text) const
{
    return ::readPlt(text);
}

CutPathList CutProcessor::readPlt(const QByteArray &bytes) const
{
    return ::readPlt(bytes);
}

QPointF CutProcessor::minCorner(const CutPathList &paths) const
{
    return ::minCorner(paths);
}

QPointF CutProcessor::pathMinCorner(const CutPath &path) const
{
    return ::pathMinCorner(path);
}

QPointF CutProcessor::pathMaxCorner(const CutPath &path) const
{
    return ::pathMaxCorner(path);
}

// The list is taken by value and moved on. A caller that gives up its list this way spares a deep
// copy, as the QVector data then has a single owner and can be changed in place; a caller that
// passes a named list keeps it unchanged.
CutPathList CutProcessor::scaleDown(CutPathList paths, double factor) const
{
    return ::scaleDown(std::move(paths), factor);
}

CutPathList CutProcessor::flipY(CutPathList paths, double height) const
{
    return ::flipY(std::move(paths), height);
}

CutPathList CutProcessor::translate(CutPathList paths, double dx, double dy) const
{
    return ::translate(std::move(paths), dx, dy);
}

CutPathList CutProcessor::sortPaths(CutPathList paths) const
{
    return ::sortPaths(std::move(paths));
}

CutPathList CutProcessor::compensate(
    CutPathList paths, double knifeOffset, double closeOffset) const
{
    return ::compensate(std::move(paths), knifeOffset, closeOffset);
}

QVector<QLineF> CutProcessor::cornerArc(const QLineF &j, const QLineF &q, int steps) const
{
    return ::cornerArc(j, q, steps);
}

QString CutProcessor::writeCreaseSection(const CutPathList &paths) const
{
    return ::writeCreaseSection(paths);
}

QString CutProcessor::writeCutSection(const CutPathList &paths) const
{
    return ::writeCutSection(paths);
}

QString CutProcessor::composeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const QString &creaseSection,
    const QString &cutSection) const
{
    return ::composeJob(mode, firstNumber, secondNumber, modeNumber, continuousSendCount,
        creaseSection, cutSection);
}

// The finish is applied within this pipeline, so the result goes to composeBlankCutJob rather than
// to a writer that would compensate it again.
CutPathList CutProcessor::blankCutPaths(
    const QString &pltText, double pageHeight, const CutFinish &finish) const
{
    return ::blankCutPaths(pltText, pageHeight, finish);
}

CutPathList CutProcessor::creasePaths(
    const QString &pltText, double pageHeight, const QPoint &firstMark) const
{
    return ::creasePaths(pltText, pageHeight, firstMark);
}

CutPathList CutProcessor::registeredCutPaths(const QString &pltText, double pageHeight,
    const QPoint &firstMark, const CutFinish &finish) const
{
    return ::registeredCutPaths(pltText, pageHeight, firstMark, finish);
}

// Takes only the sort choice; the knife and closing offsets are left for writeBlankCutJob.
CutPathList CutProcessor::blankCutLayout(const QByteArray &plt, double pageHeight, bool sort) const
{
    return ::blankCutLayout(plt, pageHeight, sort);
}

CutPathList CutProcessor::creasePaths(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark) const
{
    return ::creasePaths(plt, pageHeight, firstMark);
}

CutPathList CutProcessor::registeredCutLayout(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark, bool sort) const
{
    return ::registeredCutLayout(plt, pageHeight, firstMark, sort);
}

CutPathList CutProcessor::blankCutLayout(
    const QByteArray &plt, double pageHeight, const CutFinish &finish) const
{
    return ::blankCutLayout(plt, pageHeight, finish);
}

CutPathList CutProcessor::registeredCutLayout(const QByteArray &plt, double pageHeight,
    const QPoint &firstMark, const CutFinish &finish) const
{
    return ::registeredCutLayout(plt, pageHeight, firstMark, finish);
}

// Height comes before width. Both are plain ints, so swapped arguments would compile unnoticed.
QString CutProcessor::composeBlankCutJob(int pageHeight, int pageWidth,
    std::optional<int> continuousSendCount, const CutPathList &cutPaths) const
{
    return ::composeBlankCutJob(pageHeight, pageWidth, continuousSendCount, cutPaths);
}

// Takes no offsets, so the cut paths must already be compensated; crease paths go in as a separate
// list.
QString CutProcessor::composeRegisteredCutJob(const QVector<QPoint> &sortedMarks,
    int orientationCode, std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths) const
{
    return ::composeRegisteredCutJob(
        sortedMarks, orientationCode, continuousSendCount, creasePaths, cutPaths);
}

// Expects paths that are not yet compensated, as the offsets are applied during writing. The const
// reference leaves the caller's list whole, for example for a preview or a second copy.
bool CutProcessor::writeBlankCutJob(int pageHeight, int pageWidth,
    std::optional<int> continuousSendCount, const CutPathList &cutPaths, double knifeOffset,
    double closeOffset, const JobTextSink &sink) const
{
    return ::writeBlankCutJob(
        pageHeight, pageWidth, continuousSendCount, cutPaths, knifeOffset, closeOffset, sink);
}

bool CutProcessor::writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset,
    const JobTextSink &sink) const
{
    return ::writeRegisteredCutJob(sortedMarks, orientationCode, continuousSendCount, creasePaths,
        cutPaths, knifeOffset, closeOffset, sink);
}

// A named rvalue reference is itself an lvalue, so without std::move the call would pick the const
// overload and the paths would stay in memory until the end. The caller must not rely on the
// list's contents afterwards.
bool CutProcessor::writeBlankCutJob(int pageHeight, int pageWidth,
    std::optional<int> continuousSendCount, CutPathList &&cutPaths, double knifeOffset,
    double closeOffset, const JobTextSink &sink) const
{
    return ::writeBlankCutJob(pageHeight, pageWidth, continuousSendCount, std::move(cutPaths),
        knifeOffset, closeOffset, sink);
}

// Only the cut paths are given up; the crease paths are still borrowed and stay usable by the
// caller.
bool CutProcessor::writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths, CutPathList &&cutPaths,
    double knifeOffset, double closeOffset, const JobTextSink &sink) const
{
    return ::writeRegisteredCutJob(sortedMarks, orientationCode, continuousSendCount, creasePaths,
        std::move(cutPaths), knifeOffset, closeOffset, sink);
}
