/*
 * Runs the pipeline once on construction, then turns its result into job text, a summary read back
 * from that text and a confirmation question; compose() must come before confirmation(), which
 * uses the summary stored there.
 */
#include "app/preparedsend.h"

#include "app/commandreport.h"

PreparedSend::PreparedSend(CdrControl &control, const QString &pltPath, const JobSettings &settings)
    : m_pipeline(control, pltPath, settings)
{
    m_pipeline.run();
}

void PreparedSend::compose(std::optional<int> continuousSendCount)
{
    const JobSettings &settings = m_pipeline.settings();
    m_job = m_pipeline.composeJob(continuousSendCount);
    m_summary = readJobSummary(m_job, settings.knifeOffset, settings.closeOffset);
}

QString PreparedSend::confirmation(const QString &cutter) const
{
    QStringList lines{ tr("Ensure the effect what you see is what you want."),
        tr("Click 'OK' to start, or"), tr("Click 'Cancel' to adjust the parameters.") };
    // An identity calibration adds no line, so the question mentions calibration only when it
    // changes something.
    if (!m_pipeline.settings().calibration.isIdentity())
        lines << CommandReport::calibrationInForce(m_pipeline.settings().calibration);
    return CommandReport::sendConfirmation(cutter, m_summary) + QStringLiteral("\n\n")
        + lines.join(QLatin1Char('\n'));
}
