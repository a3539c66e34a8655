/*
 * Turns the counts, sizes and outcomes of commands into translated texts for the user. Lengths
 * come in as plotter units and are shown in millimetres, centimetres or metres; sizes come in as
 * bytes. Longer texts are put together from shorter ones: refusal picks among the job problems,
 * and sendEnded joins the outcome, the job's figures, the state of the knife and the queue.
 * Nothing is kept between calls, so the methods can be called in any order.
 */
#include "app/commandreport.h"

#include "app/cutjobpipeline.h"
#include "cutdata/units.h"

#include <QLocale>

#include <cmath>

namespace {

// 40 units to the millimetre, so one unit is 0.025 mm. It has to agree with kUnitsPerMm, which the
// millimetre texts divide by; otherwise lengths in metres and in millimetres would contradict each
// other.
constexpr double kUnitsPerMetre = 40000.0;

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// The unit a size is shown in: the largest whose value is at least 1.
double unitOf(qint64 bytes)
{
    // Decimal steps, not powers of 1024: 999 bytes stay bytes, 1500 become 1.5 kB and 2500000
    // become 2.5 MB.
    if (bytes >= 1000 * 1000)
        return 1000.0 * 1000.0;
    if (bytes >= 1000)
        return 1000.0;
    return 1.0;
}

// Plotter units as millimetres: whole when they are, else to a tenth.
QString millimetres(double units)
{
    const double mm = units / kUnitsPerMm;
    // Less than 0.05 from a whole number would print as .0, so the decimal is dropped: 10.04 gives
    // 10, while 10.06 gives 10.1.
    return std::abs(mm - std::round(mm)) < 0.05 ? QString::number(std::lround(mm))
                                                : QString::number(mm, 'f', 1);
}

} // namespace

QString CommandReport::size(qint64 bytes)
{
    const double unit = unitOf(bytes);
    if (unit >= 1000.0 * 1000.0)
        return tr("%1 MB").arg(oneDecimal(double(bytes) / unit));
    if (unit >= 1000.0)
        return tr("%1 kB").arg(oneDecimal(double(bytes) / unit));
    return bytes == 1 ? tr("1 byte") : tr("%1 bytes").arg(bytes);
}

// The total alone picks the unit, so both figures share it and can be compared: 1200000 of 2500000
// bytes reads "1.2 of 2.5 MB". A small part of a large total can therefore read 0.0.
QString CommandReport::sizeOf(qint64 part, qint64 total)
{
    const double unit = unitOf(total);
    if (unit >= 1000.0 * 1000.0)
        return tr("%1 of %2 MB")
            .arg(oneDecimal(double(part) / unit), oneDecimal(double(total) / unit));
    if (unit >= 1000.0)
        return tr("%1 of %2 kB")
            .arg(oneDecimal(double(part) / unit), oneDecimal(double(total) / unit));
    return tr("%1 of %2 bytes").arg(part).arg(total);
}

// Adds up the segments of the paths themselves; the way from one path to the next is not counted.
// 60000 units read "1.5 m", 10000 units read "25 cm", and an empty list reads "0 cm".
QString CommandReport::cutLength(const CutPathList &paths)
{
    double units = 0.0;
    for (const CutPath &path : paths) {
        for (const QLineF &segment : path.segments)
            units += segment.length();
    }
    const double metres = units / kUnitsPerMetre;
    if (metres >= 1.0)
        return tr("%1 m").arg(oneDecimal(metres));
    return tr("%1 cm").arg(std::lround(metres * 100.0));
}

QString CommandReport::metres(double units)
{
    // 180000 units are 4.5 m and read "4.50 m"; 480000 units are 12 m and read "12.0 m".
    const double metres = units / kUnitsPerMetre;
    // Two decimals below 10 m (what rounds to 10.00 has one already).
    return tr("%1 m").arg(QString::number(metres, 'f', metres < 9.995 ? 2 : 1));
}

QString CommandReport::notConnected()
{
    return tr("Drawing program not reachable: check the version in the settings");
}

QString CommandReport::outOfMemory()
{
    return tr("Not enough memory: the command stopped");
}

QString CommandReport::marksDrawn(int count)
{
    if (count <= 0)
        return tr("No marks drawn: the page could not be reached");
    // Singular and plural are separate source texts because tr() without a loaded translation
    // fills in %n but does not choose a plural form.
    return count == 1 ? tr("%n mark drawn", nullptr, count) : tr("%n marks drawn", nullptr, count);
}

QString CommandReport::cutLayerAdded(int contours)
{
    if (contours > 0)
        return tr("Cut layer kept: %n contours", nullptr, contours);
    return tr("Cut layer ready: draw the cut lines on it");
}

// Zero means that nothing was found to trace. A negative number falls through to the last text,
// which reports the trace without giving a count.
QString CommandReport::boundaryTraced(int contours)
{
    if (contours == 0)
        return tr("Nothing traced: no artwork on the page");
    if (contours > 0)
        return tr("Cut layer: %n contours traced", nullptr, contours);
    return tr("Cut layer: boundary traced around the artwork");
}

// Adds the vanished contours to the plain report; with none vanished the text is the same as that
// of the overload with one argument.
QString CommandReport::boundaryTraced(int contours, int vanished)
{
    if (vanished <= 0)
        return boundaryTraced(contours);
    return tr("%1; %2").arg(boundaryTraced(contours), contoursVanished(vanished));
}

QString CommandReport::contoursVanished(int count)
{
    return tr("%n contours vanished with the inward offset", nullptr, count);
}

// An identity correction changes nothing in the cut, so the status is returned as it came;
// otherwise the correction follows after a semicolon.
QString CommandReport::withCalibration(
    const QString &status, const CalibrationCorrection &correction)
{
    if (correction.isIdentity())
        return status;
    return tr("%1; %2").arg(status, calibrationInForce(correction));
}

QString CommandReport::calibrationInForce(const CalibrationCorrection &correction)
{
    // The plus sign is printed too, since the sign tells the direction of the shift. The scales
    // below keep four decimals because a correction such as 1.0005 would read as 1.00 with two.
    const auto mm = [](double units) { return QString::asprintf("%+.2f", units / kUnitsPerMm); };
    return tr("calibration correction in force: x %1 mm, y %2 mm, scale %3 x %4")
        .arg(mm(correction.dx), mm(correction.dy), QString::number(correction.scaleX, 'f', 4),
            QString::number(correction.scaleY, 'f', 4));
}

// tr() fills in %n before arg() inserts the file name, so a name that happens to contain %n stays
// as it is.
QString CommandReport::calibrationSheetWritten(const QString &fileName, int targets)
{
    return tr("Calibration sheet %1 written: %n targets; print it, cut it and read the rulers",
        nullptr, targets)
        .arg(fileName);
}

QString CommandReport::printPrepared()
{
    return tr("Layers set for printing: guide, crease and cut layers do not print");
}

QString CommandReport::notPrinted(const QString &reason)
{
    return reason.isEmpty() ? tr("The page was not printed")
                            : tr("The page was not printed: %1").arg(reason);
}

QString CommandReport::pdfSaved(const QString &path)
{
    return tr("PDF written to %1").arg(path);
}

QString CommandReport::pdfNotWritten(const QString &fileName, const QString &reason)
{
    if (!reason.isEmpty())
        return tr("PDF not written to %1: %2").arg(fileName, reason);
    return tr("PDF not written: %1 could not be saved").arg(fileName);
}

QString CommandReport::pdfNotChosen()
{
    return tr("No PDF saved: no file chosen");
}

QString CommandReport::noMarks()
{
    return tr("No registration marks: add marks or choose blank cut");
}

QString CommandReport::tooManyMarks(int count)
{
    return tr("%n marks on the page: at most four", nullptr, count);
}

QString CommandReport::nothingToCut(bool blankCut)
{
    return blankCut ? tr("Nothing to cut: the page is empty")
                    : tr("Nothing to cut: the cut layer is empty");
}

// Lists the instructions in the order they were found, each with what kept it from being read; a
// kind of NotRead gives the bare mnemonic. Repeated entries in the list are repeated in the text.
QString CommandReport::unsupportedInstructions(const QVector<UnsupportedInstruction> &found)
{
    QStringList names;
    for (const UnsupportedInstruction &instruction : found) {
        switch (instruction.kind) {
        case UnsupportedInstruction::Kind::NotRead:
            names << instruction.mnemonic;
            break;
        case UnsupportedInstruction::Kind::DecimalCoordinates:
            names << tr("%1 with decimal coordinates").arg(instruction.mnemonic);
            break;
        case UnsupportedInstruction::Kind::BlankSeparatedPairs:
            names << tr("%1 with blank-separated pairs").arg(instruction.mnemonic);
            break;
        case UnsupportedInstruction::Kind::NotEnded:
            names << tr("%1 not ended by ;").arg(instruction.mnemonic);
            break;
        }
    }
    return tr("unsupported HPGL instructions: %1").arg(names.join(QStringLiteral(", ")));
}

QString CommandReport::offPage(const OffPage &extent)
{
    // Whole millimetres with thousands grouped: a misread file reaches kilometres away.
    const QLocale grouped(QLocale::English, QLocale::UnitedStates);
    // The locale is fixed, so 1234567 reads "1,234,567" whatever the language of the system. The
    // 64-bit rounding leaves room for the very large distances of a misread file.
    const QString reach = grouped.toString(qlonglong(std::llround(extent.reach / kUnitsPerMm)));
    const auto pageSide = [](int units) { return millimetres(units); };
    const QString text = extent.axis == OffPage::Axis::X
        ? tr("the job reaches x = %1 mm; the page is %2 x %3 mm")
        : tr("the job reaches y = %1 mm; the page is %2 x %3 mm");
    return text.arg(reach, pageSide(extent.pageWidth), pageSide(extent.pageHeight));
}

// The order of the tests matters: coinciding marks are named first, then a single mark, and what
// is left are several marks on one line. Axis X then means that they share their x, so the line is
// given as x = a value.
QString CommandReport::markProblem(const MarkProblem &problem)
{
    const QString x = millimetres(problem.at.x());
    const QString y = millimetres(problem.at.y());
    if (problem.kind == MarkProblem::Kind::Coincide)
        return tr("the marks coincide: two are at x = %1, y = %2 mm").arg(x, y);
    if (problem.count == 1)
        return tr("the marks span no area: one mark alone, at x = %1, y = %2 mm").arg(x, y);
    return problem.axis == OffPage::Axis::X
        ? tr("the marks span no area: all lie on the line x = %1 mm").arg(x)
        : tr("the marks span no area: all lie on the line y = %1 mm").arg(y);
}

QString CommandReport::noCutPaths(const QString &fileName)
{
    return tr("no cut paths in %1").arg(fileName);
}

// Each reason reads just the part of the refusal that belongs to it, such as markCount for too
// many marks, so the other fields need not be filled. blankCut matters for NothingToCut alone,
// where it decides whether the page or the cut layer is called empty.
QString CommandReport::refusal(const JobRefusal &refusal, bool blankCut)
{
    switch (refusal.reason) {
    case JobRefusal::Reason::NoMarks:
        return noMarks();
    case JobRefusal::Reason::TooManyMarks:
        return tooManyMarks(refusal.markCount);
    case JobRefusal::Reason::MarksWithoutArea:
        return tr("Not cut: %1").arg(markProblem(refusal.markProblem));
    case JobRefusal::Reason::UnsupportedInstructions:
        return tr("Not cut: %1").arg(unsupportedInstructions(refusal.unsupported));
    case JobRefusal::Reason::NothingToCut:
        return nothingToCut(blankCut);
    case JobRefusal::Reason::OffPage:
        return tr("Not cut: %1").arg(offPage(refusal.offPage));
    }
    // Reached when no case matched; the caller then gets an empty text.
    return QString();
}

QString CommandReport::saved(const QString &fileName, const CutPathList &cutPaths,
    const CutPathList &creasePaths, qint64 bytes)
{
    const int paths = cutPaths.size();
    QString text = paths == 1 ? tr("Saved %1 — %n path, %2 of cut", nullptr, paths)
                              : tr("Saved %1 — %n paths, %2 of cut", nullptr, paths);
    // Both values go in with one arg() call, which replaces the markers in a single pass, so a
    // file name containing %2 is not mistaken for a marker. The creases and the size are added
    // afterwards for the same reason.
    text = text.arg(fileName, cutLength(cutPaths));
    const int creases = creasePaths.size();
    if (creases > 0)
        text += creases == 1 ? tr(", %n crease", nullptr, creases)
                             : tr(", %n creases", nullptr, creases);
    return text + tr(", %1").arg(size(bytes));
}

QString CommandReport::saveFailed(const QString &fileName)
{
    return tr("Not saved: %1 could not be written").arg(fileName);
}

QString CommandReport::saveNotChosen()
{
    return tr("Not saved: no file chosen");
}

QString CommandReport::noCutter()
{
    return tr("No cutter listed: connect a cutter and wait for it in the list");
}

QString CommandReport::noPermissionMark(const QString &cutter)
{
    return tr("%1 — no permission").arg(cutter);
}

QString CommandReport::sendNotConfirmed()
{
    return tr("Not sent: cancelled");
}

// The text for the question before sending, one fact to a line. The line for copies appears when
// the job has a number of copies, but the offsets are listed even when they are zero, as "off", so
// the user can see that they are not applied.
QString CommandReport::sendConfirmation(const QString &cutter, const JobSummary &job)
{
    QStringList lines{ tr("Cutter: %1").arg(cutter), tr("Cut: %1").arg(cutFigures(job)) };
    if (job.copies)
        lines << tr("Copies: %1 (continuous sending)").arg(*job.copies);
    const auto distance = [](double units) {
        return units > 0.0 ? tr("%1 mm").arg(millimetres(units)) : tr("off");
    };
    lines << tr("Knife offset: %1, overcut: %2")
                 .arg(distance(job.knifeOffset), distance(job.closeOffset));
    return lines.join(QLatin1Char('\n'));
}

// The same job on one line, for the status after sending. Unlike sendConfirmation it leaves out
// offsets that are zero: "3 paths, 4.50 m of cut, 2 copies, overcut 1 mm".
QString CommandReport::jobFigures(const JobSummary &job)
{
    QString text = cutFigures(job);
    if (job.copies)
        text += *job.copies == 1 ? tr(", %n copy", nullptr, *job.copies)
                                 : tr(", %n copies", nullptr, *job.copies);
    if (job.knifeOffset > 0.0)
        text += tr(", knife offset %1 mm").arg(millimetres(job.knifeOffset));
    if (job.closeOffset > 0.0)
        text += tr(", overcut %1 mm").arg(millimetres(job.closeOffset));
    return text;
}

QString CommandReport::sending(qint64 bytes, const QString &cutter)
{
    return tr("Sending %1 to %2").arg(size(bytes), cutter);
}

QString CommandReport::queued(const QString &cutter, int ahead)
{
    return tr("Queued for %1 behind %2").arg(cutter, jobs(ahead));
}

QString CommandReport::waitingForOtherProgram(const QString &cutter)
{
    return tr("Waiting for %1: another program is sending to it").arg(cutter);
}

QString CommandReport::stopping(const QString &cutter)
{
    return tr("Stopping the send to %1").arg(cutter);
}

// Builds the closing message in a fixed order: the outcome, how the job was left on the cutter,
// the dropped jobs, then what the queue does next. A cancelled send can read "Stopped after 3 of
// 12 paths; the knife was lifted and the job closed; 2 jobs dropped".
QString CommandReport::sendEnded(const QString &cutter, qint64 total,
    const cutterport::WriteResult &result, int dropped, int stillQueued,
    const std::optional<JobSummary> &job)
{
    const qint64 sent = qint64(result.bytesWritten);
    // Sent against total, for the outcomes that can happen partway; a complete send names the
    // total alone.
    const QString amount = sizeOf(sent, total);
    QString text;
    switch (result.status) {
    case cutterport::Status::Ok:
        text = tr("Sent %1 to %2").arg(size(total), cutter);
        if (job)
            text += tr(" — %1").arg(jobFigures(*job));
        break;
    case cutterport::Status::Cancelled:
        // Nothing sent is tested first, so that a stop before the first byte does not read as 0 of
        // 12 paths. After that the path count is preferred, and bytes serve when the number of
        // paths is not known.
        if (sent == 0)
            text = tr("Stopped: nothing sent to %1").arg(cutter);
        else if (result.pathsTotal > 0)
            text = tr("Stopped after %1 of %2 paths")
                       .arg(qulonglong(result.pathsSent))
                       .arg(qulonglong(result.pathsTotal));
        else
            text = tr("Stopped: %1 sent to %2").arg(amount, cutter);
        break;
    case cutterport::Status::Unplugged:
        text = tr("Send failed after %1: cutter unplugged").arg(amount);
        break;
    case cutterport::Status::NotAttached:
        text = tr("Send failed: %1 is not attached").arg(cutter);
        break;
    case cutterport::Status::AccessDenied:
        text = tr("Send failed: no permission to open %1").arg(cutter);
        break;
    case cutterport::Status::Busy:
        text = tr("Send failed: another program is sending to %1").arg(cutter);
        break;
    case cutterport::Status::Stalled:
        text = tr("Send stopped after %1: %2 took no data").arg(amount, cutter);
        break;
    case cutterport::Status::Failed:
        text = tr("Send failed after %1: %2").arg(amount, QString::fromStdString(result.message));
        break;
    }
    // Empty when no closing was needed, and then no semicolon is added.
    const QString left = jobLeft(result);
    if (!left.isEmpty())
        text += QStringLiteral("; ") + left;
    if (dropped > 0)
        text += tr("; %1 dropped").arg(jobs(dropped));
    // The next queued job takes the cutter as this one ends.
    if (stillQueued == 1)
        text += tr(". Sending the queued job");
    else if (stillQueued > 1)
        text += tr(". Sending the next of %n queued jobs", nullptr, stillQueued);
    return text;
}

// Tells the user whether the knife may still be down, which matters before the material is
// touched. NotNeeded leaves the switch and gives an empty text, which sendEnded takes as nothing
// to add.
QString CommandReport::jobLeft(const cutterport::WriteResult &result)
{
    switch (result.close) {
    case cutterport::JobClose::NotNeeded:
        break;
    case cutterport::JobClose::Closed:
        return tr("the knife was lifted and the job closed");
    case cutterport::JobClose::Failed:
        return tr("the job's closing could not be sent: the knife may still be down");
    case cutterport::JobClose::NoClosing:
        return tr("the job was left open: its closing is not known");
    }
    return QString();
}

QString CommandReport::transferLine(
    const QString &cutter, qint64 sent, qint64 total, bool waiting, int queuedBehind)
{
    QString line;
    if (waiting) {
        line = tr("Waiting for %1: another program is sending to it").arg(cutter);
    } else {
        // Multiplying before dividing keeps the integer result from dropping to 0, and the
        // division rounds down: 999 of 1000 bytes is 99%, so 100% appears once everything is sent.
        // An empty job counts as complete, which also avoids dividing by zero.
        const int percent = total > 0 ? int(100 * sent / total) : 100;
        line = tr("Sending to %1: %2 (%3%)").arg(cutter, sizeOf(sent, total)).arg(percent);
    }
    if (queuedBehind > 0)
        line += tr(", %1 queued").arg(jobs(queuedBehind));
    return line;
}

QString CommandReport::opened(const QString &fileName)
{
    return tr("Opened %1").arg(fileName);
}

QString CommandReport::openedWithNotes(const QString &fileName, const QStringList &notes)
{
    return tr("Opened %1 — %2").arg(fileName, notes.join(QLatin1Char(' ')));
}

QString CommandReport::notOpened(const QString &fileName)
{
    return tr("Not opened: %1 could not be read").arg(fileName);
}

QString CommandReport::folderNotOpened(const QString &folder)
{
    return tr("Could not show the folder %1").arg(folder);
}

// The part that sendConfirmation and jobFigures have in common. The length comes ready from the
// summary and goes through metres(), whereas saved() measures the paths with cutLength().
QString CommandReport::cutFigures(const JobSummary &job)
{
    QString text = job.cutPaths == 1 ? tr("%n path, %1 of cut", nullptr, job.cutPaths)
                                     : tr("%n paths, %1 of cut", nullptr, job.cutPaths);
    // %n is already filled in by tr(), so %1 is the one marker left for the length.
    text = text.arg(metres(job.cutLength));
    if (job.creasePaths > 0)
        text += job.creasePaths == 1 ? tr(", %n crease", nullptr, job.creasePaths)
                                     : tr(", %n creases", nullptr, job.creasePaths);
    return text;
}

// Gives the number together with its noun, so the queue texts can insert "1 job" or "3 jobs"
// whole.
QString CommandReport::jobs(int count)
{
    return count == 1 ? tr("%n job", nullptr, count) : tr("%n jobs", nullptr, count);
}
