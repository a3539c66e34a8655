#pragma once

#include "cutdata/calibration.h"
#include "cutdata/cutpath.h"
#include "cutdata/jobcheck.h"
#include "cutdata/jobsummary.h"
#include "usb/cutterport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct JobRefusal;

// What the operator is told after a command, in a few words: the window's status line shows
// these texts, and a front end without the window can print the same. English source texts
// in the translation context "CommandReport"; sizes are decimal (1 kB = 1000 bytes), as
// file managers show them. Needs Qt Core only.
class CommandReport
{
    Q_DECLARE_TR_FUNCTIONS(CommandReport)

public:
    // "812 bytes", "1.6 kB", "12.7 MB".
    static QString size(qint64 bytes);
    // "3.1 of 12.7 kB": the part in the unit of the total.
    static QString sizeOf(qint64 part, qint64 total);
    // The length of every segment of the paths, plotter units summed: "1.3 m", "24 cm".
    static QString cutLength(const CutPathList &paths);
    // Plotter units in metres, as a job's cut length is given: "0.32 m", "12.4 m".
    static QString metres(double units);

    static QString notConnected();
    static QString outOfMemory();

    static QString marksDrawn(int count);
    // The cut layer made to exist, with the contours it already holds (0: none, -1: unknown).
    static QString cutLayerAdded(int contours = -1);
    // The contours traced into the cut layer (0: no artwork to trace, -1: unknown).
    static QString boundaryTraced(int contours = -1);
    // The same, and how many contours an inward contour offset dropped, when it dropped any.
    static QString boundaryTraced(int contours, int vanished);
    // "2 contours vanished with the inward offset".
    static QString contoursVanished(int count);
    // A job's status with the calibration correction in force said after it; the status as
    // it is without one.
    static QString withCalibration(const QString &status, const CalibrationCorrection &correction);
    // "calibration correction in force: x +0.30 mm, y -0.20 mm, scale 1.0010 x 0.9990".
    static QString calibrationInForce(const CalibrationCorrection &correction);
    static QString printPrepared();
    // "Calibration sheet calib.svg written: 5 targets; print it, cut it and read the rulers".
    static QString calibrationSheetWritten(const QString &fileName, int targets);
    // The drawing program's reason, when it gives one.
    static QString notPrinted(const QString &reason);
    // "PDF written to /home/ana/stickers.pdf": where the file went, as the message shows it.
    static QString pdfSaved(const QString &path);
    // With the reason when the drawing program gives one.
    static QString pdfNotWritten(const QString &fileName, const QString &reason = QString());
    static QString pdfNotChosen();

    // Why a job command made no job.
    static QString noMarks();
    static QString tooManyMarks(int count);
    // "the marks coincide: two are at x = 8.5, y = 22.5 mm", "the marks span no area: ...".
    static QString markProblem(const MarkProblem &problem);
    static QString nothingToCut(bool blankCut);
    // What the reader would skip or misread: "unsupported HPGL instructions: PR, AA".
    static QString unsupportedInstructions(const QVector<UnsupportedInstruction> &found);
    // "the job reaches x = 1,389,851 mm; the page is 210 x 297 mm".
    static QString offPage(const OffPage &extent);
    static QString noCutPaths(const QString &fileName);
    // The status line of a job refused for any of these reasons.
    static QString refusal(const JobRefusal &refusal, bool blankCut);

    static QString saved(const QString &fileName, const CutPathList &cutPaths,
        const CutPathList &creasePaths, qint64 bytes);
    static QString saveFailed(const QString &fileName);
    static QString saveNotChosen();

    static QString noCutter();
    // A cutter this user may not open, as the cutter lists show it: "SN0001 — no permission".
    static QString noPermissionMark(const QString &cutter);
    // Why such a cutter cannot be used and what to do about it, in the platform's terms, in
    // full (a message, cutjob's line) and short (the status line's two lines).
    static QString noPermission(const QString &cutter);
    static QString notSentNoPermission(const QString &cutter);
    static QString sendNotConfirmed();
    // What the send's confirmation says of the job, a line each: the cutter, the paths and
    // the cut length, the copies (with continuous sending alone) and the offsets.
    static QString sendConfirmation(const QString &cutter, const JobSummary &job);
    // The job's figures in one line: "2 paths, 0.32 m of cut, 12 copies, knife offset
    // 0.3 mm, overcut 0.5 mm"; what is off is left out.
    static QString jobFigures(const JobSummary &job);
    static QString sending(qint64 bytes, const QString &cutter);
    static QString queued(const QString &cutter, int ahead);
    static QString waitingForOtherProgram(const QString &cutter);
    static QString stopping(const QString &cutter);
    // How a transfer of `total` bytes ended, with the job's figures when it was sent, and how
    // many jobs queued behind it were dropped with it or are still to go (the next of which
    // starts now).
    static QString sendEnded(const QString &cutter, qint64 total,
        const cutterport::WriteResult &result, int dropped = 0, int stillQueued = 0,
        const std::optional<JobSummary> &job = std::nullopt);
    // How a job that ended early (stopped, stalled) was left on the cutter: "the knife was
    // lifted and the job closed", "the job's closing could not be sent", ...; empty when
    // there is nothing to say.
    static QString jobLeft(const cutterport::WriteResult &result);
    // The send button's tooltip while transfers run: one line per cutter.
    static QString transferLine(
        const QString &cutter, qint64 sent, qint64 total, bool waiting, int queuedBehind);

    static QString opened(const QString &fileName);
    // The drawing opened, with what the drawing program could not take from it.
    static QString openedWithNotes(const QString &fileName, const QStringList &notes);
    static QString notOpened(const QString &fileName);
    static QString folderNotOpened(const QString &folder);

private:
    static QString jobs(int count);
    // "2 paths, 0.32 m of cut", with the creases when there are any.
    static QString cutFigures(const JobSummary &job);
};
