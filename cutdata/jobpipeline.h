#pragma once

#include "cutdata/cutpath.h"

#include <QPoint>
#include <QString>
#include <QVector>

// The path pipelines of the two job commands, step for step, for callers that have the
// exported PLT texts at hand. The page height is a parameter of each pipeline because
// the commands read it anew before every flip.

// How the cut paths are finished: optional row sort, knife and closing offsets in
// plotter units (0 switches an offset off).
struct CutFinish
{
    bool sort = false;
    double knifeOffset = 0.0;
    double closeOffset = 0.0;
};

// Plotter units per millimetre.
constexpr double kUnitsPerMm = 40.0;
// The drawing program exports at five times the plotter's resolution.
constexpr double kExportScale = 5.0;

// Blank cut: read, scale down, flip by the page height, sort, compensate.
CutPathList blankCutPaths(const QString &pltText, double pageHeight, const CutFinish &finish);
// Registered cut, crease layer: read, flip, translate by the first mark.
CutPathList creasePaths(const QString &pltText, double pageHeight, const QPoint &firstMark);
// Registered cut, cut layer: read, scale down, flip, translate by the first mark, sort,
// compensate.
CutPathList registeredCutPaths(
    const QString &pltText, double pageHeight, const QPoint &firstMark, const CutFinish &finish);

// Header numbers of a registered cut from the sorted marks: y then x of the last mark
// minus the first; (0, 0) without marks. The marks lie on one page, so the differences
// fit an int.
struct MarkSpacing
{
    int dy = 0;
    int dx = 0;
};
MarkSpacing markSpacing(const QVector<QPoint> &sortedMarks);
