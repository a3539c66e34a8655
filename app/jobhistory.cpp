/*
 * Keeps past cut jobs in one folder as pairs of files with the same stem: the job text, and a JSON
 * entry that describes it. entryFor() measures a job, record() writes the pair and prunes old
 * ones, and setOutcome() later rewrites the entry alone, found by the id that record() returned.
 * The folder is the only store: entries() reads it afresh at each call, and both setOutcome() and
 * prune() work from that listing. An entry that cannot be read, or whose job file is gone, is not
 * listed, so neither of them touches it.
 */
#include "app/jobhistory.h"

#include "app/cutjobpipeline.h"
#include "app/cutoptions.h"
#include "app/datapaths.h"
#include "cutdata/jobmeasure.h"
#include "cutdata/jobresume.h"
#include "cutdata/jobsummary.h"
#include "cutdata/pltreader.h"
#include "cutdata/units.h"
#include "fileio/savefile.h"
#include "usb/cutterport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

const char kPrefix[] = "job-";
const char kJobSuffix[] = ".plt";
const char kEntrySuffix[] = ".json";
// A JSON file beyond this is no entry the history wrote.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

// Indexed by HistoryEntry::Outcome when writing and turned back into it by position when reading,
// so the order has to match the enum. The words are stored in the entry files: renaming one makes
// the entries already written with it unreadable.
const char *const kOutcomes[] = { "saved", "sending", "sent", "stopped", "failed" };

QString tr(const char *source)
{
    return QCoreApplication::translate("JobHistory", source);
}

QJsonObject toJson(const HistoryEntry &e)
{
    QJsonObject o;
    o[QLatin1String("document")] = e.document;
    // Milliseconds are kept because entries() sorts by this time.
    o[QLatin1String("time")] = e.time.toString(Qt::ISODateWithMs);
    o[QLatin1String("cutter")] = e.cutter;
    o[QLatin1String("savedTo")] = e.savedTo;
    o[QLatin1String("paths")] = e.paths;
    o[QLatin1String("cutLengthMm")] = e.cutLengthMm;
    o[QLatin1String("penUpTravelMm")] = e.travelMm;
    // Written only when the job carries a count, so that fromJson() can tell no count from a count
    // of any value.
    if (e.copies)
        o[QLatin1String("copies")] = *e.copies;
    QJsonObject settings;
    settings[QLatin1String("blankCut")] = e.blankCut;
    settings[QLatin1String("sort")] = e.sort;
    settings[QLatin1String("insideFirst")] = e.insideFirst;
    settings[QLatin1String("knifeOffsetMm")] = e.knifeOffsetMm;
    settings[QLatin1String("closeOffsetMm")] = e.closeOffsetMm;
    settings[QLatin1String("weedBorderMm")] = e.weedBorderMm;
    o[QLatin1String("settings")] = settings;
    o[QLatin1String("outcome")] = QLatin1String(kOutcomes[int(e.outcome)]);
    o[QLatin1String("pathsWhole")] = e.pathsWhole;
    o[QLatin1String("message")] = e.message;
    return o;
}

// Missing or mistyped values come back as empty, zero or false. Only an unknown outcome or an
// invalid time makes the whole entry be refused.
std::optional<HistoryEntry> fromJson(const QString &id, const QJsonObject &o)
{
    HistoryEntry e;
    e.id = id;
    e.document = o.value(QLatin1String("document")).toString();
    e.time = QDateTime::fromString(o.value(QLatin1String("time")).toString(), Qt::ISODateWithMs);
    e.cutter = o.value(QLatin1String("cutter")).toString();
    e.savedTo = o.value(QLatin1String("savedTo")).toString();
    // Raised to at least 0, because it is the upper bound when pathsWhole is clamped below, and
    // std::clamp is undefined when the upper bound is under the lower one.
    e.paths = std::max(0, o.value(QLatin1String("paths")).toInt());
    e.cutLengthMm = o.value(QLatin1String("cutLengthMm")).toDouble();
    e.travelMm = o.value(QLatin1String("penUpTravelMm")).toDouble();
    if (o.contains(QLatin1String("copies")))
        e.copies = o.value(QLatin1String("copies")).toInt();
    const QJsonObject s = o.value(QLatin1String("settings")).toObject();
    e.blankCut = s.value(QLatin1String("blankCut")).toBool();
    e.sort = s.value(QLatin1String("sort")).toBool();
    e.insideFirst = s.value(QLatin1String("insideFirst")).toBool();
    e.knifeOffsetMm = s.value(QLatin1String("knifeOffsetMm")).toDouble();
    e.closeOffsetMm = s.value(QLatin1String("closeOffsetMm")).toDouble();
    e.weedBorderMm = s.value(QLatin1String("weedBorderMm")).toDouble();
    const QString outcome = o.value(QLatin1String("outcome")).toString();
    const auto found = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
        [&outcome](const char *name) { return outcome == QLatin1String(name); });
    // This has to come before the cast below: the end position would give a value that stands for
    // no outcome.
    if (found == std::end(kOutcomes) || !e.time.isValid())
        return std::nullopt;
    e.outcome = HistoryEntry::Outcome(found - std::begin(kOutcomes));
    e.pathsWhole = std::clamp(o.value(QLatin1String("pathsWhole")).toInt(), 0, e.paths);
    e.message = o.value(QLatin1String("message")).toString();
    return e;
}

} // namespace

void HistoryEntry::setSettings(const JobSettings &settings)
{
    blankCut = settings.blankCut;
    sort = settings.autoSort;
    // Inside first counts only together with sorting, so with autoSort off it is recorded as false
    // even when the setting is on.
    insideFirst = settings.autoSort && settings.insideFirst;
    knifeOffsetMm = settings.knifeOffset / kUnitsPerMm;
    closeOffsetMm = settings.closeOffset / kUnitsPerMm;
    weedBorderMm = settings.weedMargin / kUnitsPerMm;
}

QString HistoryEntry::outcomeText() const
{
    switch (outcome) {
    case Outcome::Saved:
        return tr("saved");
    case Outcome::Sending:
        return tr("sending (not known how it ended)");
    case Outcome::Sent:
        return tr("sent");
    case Outcome::Stopped:
        return tr("stopped after path %1 of %2").arg(pathsWhole).arg(paths);
    case Outcome::Failed:
        break;
    }
    const QString text = tr("failed after path %1 of %2").arg(pathsWhole).arg(paths);
    // The two-argument arg() fills both places in one pass, so a %1 or %2 that happens to be in
    // the first text is not taken for a place to fill.
    return message.isEmpty() ? text : tr("%1: %2").arg(text, message);
}

QString HistoryEntry::line(std::optional<double> cuttingSpeed) const
{
    // Singular and plural are separate source texts, so that English reads correctly even without
    // a translation loaded. %n takes the path count and %1 the length: 12345.6 mm is shown as
    // 12.35 m.
    QString figures
        = (paths == 1 ? QCoreApplication::translate("JobHistory", "%n path, %1 m", nullptr, paths)
                      : QCoreApplication::translate("JobHistory", "%n paths, %1 m", nullptr, paths))
              .arg(cutLengthMm / 1000.0, 0, 'f', 2);
    if (copies)
        figures += tr(", %1 copies").arg(*copies);
    // Travel and time appear only when a speed is given, and the time is left out as well when
    // cuttingSeconds() has no answer.
    if (cuttingSpeed) {
        figures += tr(", %1 m pen-up travel").arg(travelMm / 1000.0, 0, 'f', 2);
        if (const std::optional<double> seconds
            = cuttingSeconds(cutLengthMm, travelMm, *cuttingSpeed))
            figures += tr(", about %1 s").arg(std::llround(*seconds));
    }
    // An empty document or cutter becomes a dash, so that a line always has the same five parts in
    // the same order.
    const QString none = QStringLiteral("-");
    return QStringList{ time.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
        document.isEmpty() ? none : QFileInfo(document).fileName(),
        cutter.isEmpty() ? none : cutter, figures, outcomeText() }
        .join(QStringLiteral("  "));
}

// Sending is included because the end of such a job is not known. Stopped after 3 of 10 paths can
// be resumed; failed after 10 of 10 cannot, as nothing is left to cut, and neither can a job
// without paths.
bool HistoryEntry::resumable() const
{
    return (outcome == Outcome::Stopped || outcome == Outcome::Failed
               || outcome == Outcome::Sending)
        && pathsWhole < paths;
}

JobHistory::JobHistory(QString folder, int maxJobs, qint64 maxBytes)
    : m_folder(std::move(folder))
    , m_maxJobs(maxJobs)
    , m_maxBytes(maxBytes)
{ }

JobHistory JobHistory::of(const DataPaths &paths, const CutOptions &options)
{
    // The shift turns megabytes into bytes, 20 becoming 20971520. The cast comes first, since 2048
    // megabytes would already overflow a 32-bit int.
    return JobHistory(paths.jobsDir, options.historyJobs, qint64(options.historyMegabytes) << 20);
}

// The figures are measured from the job text itself, with cut and crease paths counted as one
// total. The id is left for record() to give, and the cutter, savedTo and the outcome are not set
// here.
HistoryEntry JobHistory::entryFor(
    const QString &document, const QByteArray &jobText, const JobSettings &settings)
{
    HistoryEntry entry;
    entry.document = document;
    entry.time = QDateTime::currentDateTime();
    const JobSummary summary = readJobSummary(QString::fromLatin1(jobText));
    entry.paths = summary.cutPaths + summary.creasePaths;
    entry.cutLengthMm = summary.cutLength / kUnitsPerMm;
    entry.travelMm = penUpTravel(readPlt(jobText)) / kUnitsPerMm;
    entry.copies = summary.copies;
    entry.setSettings(settings);
    return entry;
}

QString JobHistory::pathOf(const QString &id, const char *suffix) const
{
    return QDir(m_folder).filePath(id + QLatin1String(suffix));
}

// The job file is written before the entry. As entries() goes by the entry files, a failure
// between the two leaves nothing in the list that lacks its job.
std::optional<QString> JobHistory::record(
    HistoryEntry entry, const QByteArray &jobText, QString *error)
{
    // A history that is switched off is no failure: error keeps its value, which is how a caller
    // can tell this from the failures below.
    if (!enabled())
        return std::nullopt;
    if (!QDir().mkpath(m_folder)) {
        *error = tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_folder));
        return std::nullopt;
    }
    // The time names the files; a second job within the same millisecond takes a number.
    const QString stem
        = QLatin1String(kPrefix) + entry.time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    entry.id = stem;
    // Both names must be free, so that a file left alone from an earlier pair is not overwritten.
    // A stem ending in -123 is tried first, then -123-2, then -123-3.
    for (int n = 2; QFileInfo::exists(pathOf(entry.id, kJobSuffix))
         || QFileInfo::exists(pathOf(entry.id, kEntrySuffix));
         ++n)
        entry.id = stem + QLatin1Char('-') + QString::number(n);
    const QString reason = saveFile(pathOf(entry.id, kJobSuffix), jobText);
    if (!reason.isEmpty()) {
        *error = reason;
        return std::nullopt;
    }
    if (!write(entry, error))
        return std::nullopt;
    // Runs once the new pair is in place, so that the new job counts towards both limits.
    prune();
    return entry.id;
}

bool JobHistory::write(const HistoryEntry &entry, QString *error) const
{
    // saveFile() answers with the reason for a failure, and an empty text means that the file was
    // written.
    const QString reason = saveFile(pathOf(entry.id, kEntrySuffix),
        QJsonDocument(toJson(entry)).toJson(QJsonDocument::Indented));
    if (reason.isEmpty())
        return true;
    *error = reason;
    return false;
}

// The entry is read back through entries() and written again whole, so its other fields are
// carried over and only a listed job can be changed. The path count is held between 0 and the
// entry's own total.
bool JobHistory::setOutcome(const QString &id, HistoryEntry::Outcome outcome, int pathsWhole,
    const QString &message, QString *error)
{
    for (HistoryEntry entry : entries()) {
        if (entry.id != id)
            continue;
        entry.outcome = outcome;
        entry.pathsWhole = std::clamp(pathsWhole, 0, entry.paths);
        entry.message = message;
        return write(entry, error);
    }
    *error = tr("The job is no longer in the history.");
    return false;
}

bool JobHistory::setSendOutcome(const QString &id, const QByteArray &jobText,
    const cutterport::WriteResult &result, QString *error)
{
    // Latin-1 makes exactly one character of each byte, so the number of bytes written is also a
    // position in this text.
    const int whole = wholePathsSent(QString::fromLatin1(jobText), qint64(result.bytesWritten));
    switch (result.status) {
    case cutterport::Status::Ok:
        return setOutcome(id, HistoryEntry::Outcome::Sent, whole, QString(), error);
    case cutterport::Status::Cancelled:
        return setOutcome(id, HistoryEntry::Outcome::Stopped, whole, QString(), error);
    // Every status other than Ok and Cancelled counts as failed, and only then is the transfer's
    // message kept.
    default:
        return setOutcome(id, HistoryEntry::Outcome::Failed, whole,
            QString::fromStdString(result.message), error);
    }
}

QList<HistoryEntry> JobHistory::entries() const
{
    const QStringList names = QDir(m_folder).entryList(
        { QLatin1String(kPrefix) + QLatin1String("*") + QLatin1String(kEntrySuffix) }, QDir::Files,
        QDir::Name | QDir::Reversed);
    QList<HistoryEntry> found;
    for (const QString &name : names) {
        // Without its suffix the file name is the id that record() returned, and the same id leads
        // to the job file.
        const QString id = name.chopped(int(qstrlen(kEntrySuffix)));
        QFile file(pathOf(id, kEntrySuffix));
        // Links and oversized files are not the history's own.
        if (QFileInfo(file.fileName()).isSymLink() || file.size() > kMaxEntryBytes
            || !QFileInfo(pathOf(id, kJobSuffix)).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        // Text that is not JSON gives a null document with an empty object, which fromJson() then
        // refuses for want of a known outcome.
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (const std::optional<HistoryEntry> entry = fromJson(id, document.object()))
            found.append(*entry);
    }
    // The time inside the entry decides, newest first, not the file name. Entries with equal times
    // stay in the order of the listing above.
    std::stable_sort(found.begin(), found.end(),
        [](const HistoryEntry &a, const HistoryEntry &b) { return a.time > b.time; });
    return found;
}

// Goes by the id alone, without looking at the entry. An empty job file gives an empty array,
// which is different from the missing value for a link or a file that cannot be opened.
std::optional<QByteArray> JobHistory::jobText(const QString &id) const
{
    QFile file(pathOf(id, kJobSuffix));
    if (QFileInfo(file.fileName()).isSymLink() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void JobHistory::prune() const
{
    const QList<HistoryEntry> all = entries();
    qint64 bytes = 0;
    for (int i = 0; i < all.size(); ++i) {
        const QString job = pathOf(all[i].id, kJobSuffix);
        const QString entry = pathOf(all[i].id, kEntrySuffix);
        // Counted before any removal, and removed jobs stay in the total, so once the size is
        // passed every older job goes too. With a limit of 10 MB and pairs of 4, 5, 3 and 1 MB,
        // the totals are 4, 9, 12 and 13: the first two stay and the last two go.
        bytes += QFileInfo(job).size() + QFileInfo(entry).size();
        // The newest job stays even when it alone is over the size.
        if (i > 0 && (i >= m_maxJobs || bytes > m_maxBytes)) {
            QFile::remove(job);
            QFile::remove(entry);
        }
    }
}
