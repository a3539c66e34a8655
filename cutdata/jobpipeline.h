#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/units.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

// The path pipelines of the two job commands, step for step, for callers that have the
// exported PLT texts at hand. The page height is a parameter of each pipeline because
// the commands read it anew before every flip.

// How the cut paths are finished: optional row sort, knife and closing offsets in
// plotter units (0 switches an offset off), and with the sort, optionally every path inside
// a closed one before it (insideFirst).
struct CutFinish
{
    bool sort = false;
    double knifeOffset = 0.0;
    double closeOffset = 0.0;
    bool insideFirst = false;
};

// Blank cut: read, scale down, flip by the page height, sort, compensate.
CutPathList blankCutPaths(const QString &pltText, double pageHeight, const CutFinish &finish);
// Registered cut, crease layer: read, flip, translate by the first mark.
CutPathList creasePaths(const QString &pltText, double pageHeight, const QPoint &firstMark);
// Registered cut, cut layer: read, scale down, flip, translate by the first mark, sort,
// compensate.
CutPathList registeredCutPaths(
    const QString &pltText, double pageHeight, const QPoint &firstMark, const CutFinish &finish);

// The pipelines from the bytes of an export (see readPlt), for a caller that writes the
// job with writeBlankCutJob or writeRegisteredCutJob: the cut paths stop short of the
// compensation, which the writer applies path by path as it writes; of `finish` only the
// order applies.
CutPathList blankCutLayout(const QByteArray &plt, double pageHeight, const CutFinish &finish);
CutPathList creasePaths(const QByteArray &plt, double pageHeight, const QPoint &firstMark);
CutPathList registeredCutLayout(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark, const CutFinish &finish);
// The same with the row sort alone, or none.
CutPathList blankCutLayout(const QByteArray &plt, double pageHeight, bool sort);
CutPathList registeredCutLayout(
    const QByteArray &plt, double pageHeight, const QPoint &firstMark, bool sort);
