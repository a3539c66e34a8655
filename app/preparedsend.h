#pragma once

#include "app/cutjobpipeline.h"
#include "cutdata/jobsummary.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The send command's steps from the drawing up to the queue: the job the pipeline makes of
// the cut layer, its text with the continuous-send count, what it cuts as read back from that
// text, and the question that asks the operator to start it. No widgets; the texts are the
// window's own.
class PreparedSend
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    // Runs the pipeline on the drawing.
    PreparedSend(CdrControl &control, const QString &pltPath, const JobSettings &settings);

    // Why the pipeline, the refusal and the preview are as they are.
    const CutJobPipeline &pipeline() const { return m_pipeline; }
    // The job text with that count for cutters that cut it on many sheets; the figures the
    // operator is told are read back from it.
    void compose(std::optional<int> continuousSendCount);
    const QString &job() const { return m_job; }
    const JobSummary &summary() const { return m_summary; }
    // The question before the job goes to `cutter`: what it cuts, the calibration in force,
    // and how to go on.
    QString confirmation(const QString &cutter) const;

private:
    CutJobPipeline m_pipeline;
    QString m_job;
    JobSummary m_summary;
};
