#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace cutterport {
struct WriteResult;
}

struct CutOptions;
struct DataPaths;
struct JobSettings;

// One job that was saved or sent, as the history keeps it beside its text.
struct HistoryEntry
{
    enum class Outcome
    {
        Saved, // written to a file, not sent
        Sending, // handed to a cutter; the program ended before the send did
        Sent,
        Stopped, // the operator stopped it, or it was dropped from the queue
        Failed,
    };

    QString id; // the files' name: <id>.plt and <id>.json
    QString document;
    QDateTime time;
    QString cutter; // empty for a job only saved
    QString savedTo;
    int paths = 0; // as the cutter counts them: crease and cut
    double cutLengthMm = 0.0;
    double travelMm = 0.0; // pen up, from the origin to each path's start
    std::optional<int> copies;
    bool blankCut = false;
    bool sort = false;
    bool insideFirst = false;
    double knifeOffsetMm = 0.0; // 0: off
    double closeOffsetMm = 0.0;
    double weedBorderMm = 0.0;
    Outcome outcome = Outcome::Saved;
    int pathsWhole = 0; // of a job sent: the paths the cutter got whole
    QString message; // why a send failed

    void setSettings(const JobSettings &settings);
    // "sent", "stopped after path 41 of 84", "failed after path 3 of 84: …", "saved".
    QString outcomeText() const;
    // "2026-12-31 21:15  stickers.svg  SN0001  84 paths, 3.20 m  sent", as lists show it;
    // with `cuttingSpeed` (mm/s) the figures add the pen-up travel and the time it takes.
    QString line(std::optional<double> cuttingSpeed = std::nullopt) const;
    // A stopped or failed send leaves paths to cut.
    bool resumable() const;
};

// The jobs kept in the data folder's jobs folder, one job text and one JSON file each, the
// oldest pruned past a count and a size. Written with saveFile, never through a link.
class JobHistory
{
public:
    JobHistory(QString folder, int maxJobs, qint64 maxBytes);
    // The history in the data folder's jobs folder, with the limits the options name.
    static JobHistory of(const DataPaths &paths, const CutOptions &options);

    // An entry for a job text made now: its paths and length read back from the text.
    static HistoryEntry entryFor(
        const QString &document, const QByteArray &jobText, const JobSettings &settings);

    // Keeps the job and prunes; its id, or nothing with the reason in `error`. A history of
    // no jobs keeps nothing and says nothing.
    std::optional<QString> record(HistoryEntry entry, const QByteArray &jobText, QString *error);
    // The send's outcome, written to the entry's JSON file; false with the reason.
    bool setOutcome(const QString &id, HistoryEntry::Outcome outcome, int pathsWhole,
        const QString &message, QString *error);

    // How the send of the entry's job ended: sent, stopped or failed, with the paths the
    // cutter got whole read from the bytes that went out.
    bool setSendOutcome(const QString &id, const QByteArray &jobText,
        const cutterport::WriteResult &result, QString *error);

    // The newest first; entries whose files cannot be read are left out.
    QList<HistoryEntry> entries() const;
    std::optional<QByteArray> jobText(const QString &id) const;

    const QString &folder() const { return m_folder; }
    bool enabled() const { return m_maxJobs > 0; }

private:
    bool write(const HistoryEntry &entry, QString *error) const;
    void prune() const;
    QString pathOf(const QString &id, const char *suffix) const;

    QString m_folder;
    int m_maxJobs;
    qint64 m_maxBytes;
};
