#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/cutprocessor.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

class CdrControl;

// What the job commands read from the form: the mode, the sort and the compensation
// distances in plotter units (0 when the option is off).
struct JobSettings
{
    bool blankCut = false;
    bool autoSort = false;
    double knifeOffset = 0.0;
    double closeOffset = 0.0;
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

    // The job text, its header numbers read from the drawing program now.
    QString composeJob(std::optional<int> continuousSendCount) const;

    // What the job preview shows: the crease paths, then the cut paths.
    CutPathList previewPaths() const;

    const CutPathList &cutPaths() const { return m_cutPaths; }
    const CutPathList &creasePaths() const { return m_creasePaths; }
    const QVector<QPoint> &marks() const { return m_marks; }

private:
    QString readScratch() const;

    CdrControl &m_control;
    const CutProcessor m_processor;
    QString m_scratchPath;
    JobSettings m_settings;
    QVector<QPoint> m_marks;
    CutPathList m_creasePaths;
    CutPathList m_cutPaths;
};
