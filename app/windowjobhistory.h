#pragma once

#include "app/jobhistory.h"
#include "cutdata/jobsummary.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace cutterport {
struct WriteResult;
}

// The window's use of the job history: each job saved or sent kept, how a send ended, and a
// job of the history made ready to be sent again, whole or what is left of it. The limits
// are read anew from the options before a job is kept or the history shown. No widgets; the
// texts it gives are the window's own.
class WindowJobHistory
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    // A job of the history to send again to a cutter, with the question that asks the
    // operator to start it.
    struct Resend
    {
        HistoryEntry from;
        QString cutter;
        QString job;
        JobSummary summary;
        QString question;
    };

    WindowJobHistory(QString dataParent, QString configPath);

    // The history as its dialog shows it; the same object for the window's whole life.
    JobHistory &history() { return *m_history; }
    // The history with the limits of the options now.
    void reload();

    // Keeps a job saved or sent, its entry filled in by `fill`; its id, or nothing with the
    // reason in `error` (empty when the history keeps no jobs).
    std::optional<QString> keep(const QString &document, const QByteArray &text,
        const JobSettings &settings, const std::function<void(HistoryEntry &)> &fill,
        QString *error);
    // How the send of the job of that id ended.
    void setSendOutcome(const QString &id, const cutterport::WriteResult &result);

    // The job of that id to send again to `cutter`, or from the first path the cutter did
    // not get whole; nothing with the reason in `error`.
    std::optional<Resend> resend(
        const QString &id, bool resume, const QString &cutter, QString *error) const;
    // Keeps the job sent again as a new entry, sending now; its id, or nothing.
    std::optional<QString> keepResend(const Resend &resend);

private:
    QString m_dataParent;
    QString m_configPath;
    std::unique_ptr<JobHistory> m_history;
};
