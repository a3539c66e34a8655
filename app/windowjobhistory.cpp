/*
 * Keeps jobs in the history and makes kept ones ready to be sent again. Sending again takes two
 * steps: resend() only reads, and builds the job text, its summary and the question for the
 * operator; keepResend() then records that result as an entry of its own. keep() reloads the
 * history with the current options first, while keepResend() uses it as it stands.
 */
#include "app/windowjobhistory.h"

#include "app/commandreport.h"
#include "app/cutjobpipeline.h"
#include "app/cutoptions.h"
#include "app/datapaths.h"
#include "cutdata/jobmeasure.h"
#include "cutdata/jobresume.h"
#include "cutdata/pltreader.h"
#include "cutdata/units.h"
#include "usb/cutterport.h"

WindowJobHistory::WindowJobHistory(QString dataParent, QString configPath)
    : m_dataParent(std::move(dataParent))
    , m_configPath(std::move(configPath))
    , m_history(std::make_unique<JobHistory>(
          JobHistory::of(DataPaths::under(m_dataParent), CutOptions::load(m_configPath))))
{ }

// Assigns into the existing object instead of replacing it, so that references given out by
// history() stay valid.
void WindowJobHistory::reload()
{
    *m_history = JobHistory::of(DataPaths::under(m_dataParent), CutOptions::load(m_configPath));
}

std::optional<QString> WindowJobHistory::keep(const QString &document, const QByteArray &text,
    const JobSettings &settings, const std::function<void(HistoryEntry &)> &fill, QString *error)
{
    reload();
    HistoryEntry entry = JobHistory::entryFor(document, text, settings);
    // Runs after entryFor() and before record(), so what the caller sets here wins over the
    // derived values and is what gets stored.
    fill(entry);
    return m_history->record(entry, text, error);
}

void WindowJobHistory::setSendOutcome(const QString &id, const cutterport::WriteResult &result)
{
    QString error;
    const std::optional<QByteArray> text = m_history->jobText(id);
    // A job whose text is gone gets no outcome, since the history takes the text along with the
    // result.
    if (text)
        m_history->setSendOutcome(id, *text, result, &error);
}

std::optional<WindowJobHistory::Resend> WindowJobHistory::resend(
    const QString &id, bool resume, const QString &cutter, QString *error) const
{
    Resend resend;
    resend.cutter = cutter;
    for (const HistoryEntry &entry : m_history->entries()) {
        if (entry.id == id)
            resend.from = entry;
    }
    const std::optional<QByteArray> text = m_history->jobText(id);
    // An empty id means that the loop found no such entry; the entry and the text are both needed.
    if (resend.from.id.isEmpty() || !text) {
        *error = tr("The job is no longer in the history.");
        return std::nullopt;
    }
    const HistoryEntry &from = resend.from;
    resend.job = resume ? resumedJob(QString::fromLatin1(*text), from.pathsWhole)
                        : QString::fromLatin1(*text);
    if (resend.job.isEmpty()) {
        *error = tr("The job has no path left to cut.");
        return std::nullopt;
    }
    // Read from the text about to be sent, so after a resume it describes that text and not the
    // earlier job. The offsets are kept in millimetres and the reader is given plotter units.
    resend.summary = readJobSummary(
        resend.job, from.knifeOffsetMm * kUnitsPerMm, from.closeOffsetMm * kUnitsPerMm);
    resend.question = CommandReport::sendConfirmation(cutter, resend.summary);
    if (resume)
        resend.question += QStringLiteral("\n\n")
            + tr("From path %1 of %2: the paths before it were cut.")
                  .arg(from.pathsWhole + 1)
                  .arg(from.paths);
    return resend;
}

std::optional<QString> WindowJobHistory::keepResend(const Resend &resend)
{
    // The copy carries over the earlier job's settings, such as the knife offsets; what belonged
    // to the earlier send is reset below, and the measures are taken again because a resumed job
    // is shorter.
    HistoryEntry entry = resend.from;
    entry.time = QDateTime::currentDateTime();
    entry.cutter = resend.cutter;
    entry.outcome = HistoryEntry::Outcome::Sending;
    entry.pathsWhole = 0;
    entry.message.clear();
    entry.savedTo.clear();
    entry.paths = resend.summary.cutPaths + resend.summary.creasePaths;
    entry.cutLengthMm = resend.summary.cutLength / kUnitsPerMm;
    // Latin-1 maps each byte to one character, so this gives back the bytes that resend() decoded.
    const QByteArray text = resend.job.toLatin1();
    entry.travelMm = penUpTravel(readPlt(text)) / kUnitsPerMm;
    entry.copies = resend.summary.copies;
    QString error;
    return m_history->record(entry, text, &error);
}
