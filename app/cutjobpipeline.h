#pragma once

#include "cutdata/calibration.h"
#include "cutdata/cutpath.h"
#include "cutdata/cutprocessor.h"
#include "cutdata/jobcheck.h"

#include <QByteArray>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>

#include <optional>

class CdrControl;
struct CutOptions;
struct SettingsValues;

// What the job commands read from the settings: the mode, the sort and the compensation
// distances in plotter units (0 when the option is off).
struct JobSettings
{
    bool blankCut = false;
    bool autoSort = false;
    bool insideFirst = false; // with autoSort
    double knifeOffset = 0.0;
    double closeOffset = 0.0;
    // Applied to the crease and cut paths once they are placed, before the compensation.
    CalibrationCorrection calibration;
    double weedMargin = 0.0; // 0: no weed border
    bool weedLines = false;
    // The command line's way past two checks, for a job known to be right.
    bool allowOffPage = false;
    bool ignoreUnsupported = false;

    static JobSettings from(const SettingsValues &values);
    static JobSettings from(const SettingsValues &values, const CutOptions &options);
};

// Why the pipeline gives no job to save or send, in the order the commands check.
struct JobRefusal
{
    enum class Reason
    {
        NoMarks, // a registered cut finds no mark to place the job by
        TooManyMarks,
        MarksWithoutArea, // they coincide or lie on one line (findMarkProblem)
        UnsupportedInstructions, // the exports hold what the reader skips or misreads
        NothingToCut,
        OffPage,
    };
    Reason reason = Reason::NoMarks;
    int markCount = 0;
    QVector<UnsupportedInstruction> unsupported;
    OffPage offPage;
    MarkProblem markProblem;
};

// The save and send commands' way from the drawing program's page to a job text: the
// exports into the scratch file, the readouts and the cut-data steps, in the order the
// drawing program is asked (the page height is read anew before every flip). One pipeline
// serves one command, with the processor that command's cut data goes through.
class CutJobPipeline
{
public:
    CutJobPipeline(CdrControl &control, QString scratchPath, const JobSettings &settings);

    // Exports and processes the paths. False when a registered cut finds no mark to place
    // the job by; nothing else is read then.
    bool run();

    // A blank cut always; a registered cut when its marks make one registration.
    bool hasValidRegistration() const;

    // Why the job that run() made cannot be saved or sent; nothing when it can. Reads the
    // page size from the drawing program for the check against the page.
    std::optional<JobRefusal> refusal() const;

    // The job text, its header numbers read from the drawing program now.
    QString composeJob(std::optional<int> continuousSendCount) const;

    // What the job preview shows: the crease paths, then the cut paths, and the sheet they
    // are cut from in job coordinates: the page of a blank cut, the rectangle of a registered
    // cut's marks (read from the drawing program for a blank cut).
    CutPathList previewPaths() const;
    QRectF previewSheet() const;

    const CutPathList &cutPaths() const { return m_cutPaths; }
    const CutPathList &creasePaths() const { return m_creasePaths; }
    const QVector<QPoint> &marks() const { return m_marks; }
    const JobSettings &settings() const { return m_settings; }

private:
    // The export's text, its unsupported instructions noted.
    QByteArray readScratch();

    CdrControl &m_control;
    const CutProcessor m_processor;
    QString m_scratchPath;
    JobSettings m_settings;
    bool m_ran = false;
    QVector<UnsupportedInstruction> m_unsupported; // of the exports read so far
    QVector<QPoint> m_marks;
    CutPathList m_creasePaths;
    CutPathList m_cutPaths;
};
