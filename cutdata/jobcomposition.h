#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/jobwriter.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

// The rules that turn finished paths into a job text: what a header holds in each mode
// and how many marks make a registration.

// A blank cut's header carries 3 where a registered cut carries its orientation code.
constexpr int kBlankCutModeNumber = 3;
// The crosses at the page's four corners; more marks than that are not one registration.
constexpr int kMaxRegistrationMarks = 4;

// At least one mark to place the job by and no more than kMaxRegistrationMarks.
bool isRegistration(const QVector<QPoint> &marks);

// Header numbers of a registered cut from the sorted marks: y then x of the last mark
// minus the first; (0, 0) without marks. The marks lie on one page, so the differences
// fit an int.
struct MarkSpacing
{
    int dy = 0;
    int dx = 0;
};
MarkSpacing markSpacing(const QVector<QPoint> &sortedMarks);

// A blank cut, placed by the page: header H, W, 3, the optional continuous-send count,
// then the cut section alone. Page sizes in plotter units.
QString composeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
    const CutPathList &cutPaths);
// A registered cut, placed by the first mark: header dy, dx (markSpacing of the sorted
// marks) and the orientation code, the optional continuous-send count, the crease section
// and the cut section.
QString composeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths);

// The same two jobs from cut paths that are not yet compensated, written to `sink` piece
// by piece with each cut path compensated on the way (writeJob): the text is that of
// composing the compensated paths. False when the sink refused a piece.
bool writeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink);
bool writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink);
// The same with the cut paths handed over, each let go of once written (see writeJob).
bool writeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
    CutPathList &&cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink);
bool writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths, CutPathList &&cutPaths,
    double knifeOffset, double closeOffset, const JobTextSink &sink);
