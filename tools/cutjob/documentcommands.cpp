// The document commands: each parses its options over the settings, opens the document in the
// embedded host, runs the controller operation the window's button runs, and says what came
// of it. Everything that can be refused without the document is refused before it is opened,
// so a refused call leaves the document and every output as they were.
#include "tools/cutjob/documentcommands.h"

#include "app/calibrationsheet.h"
#include "app/commandreport.h"
#include "app/cutjobpipeline.h"
#include "app/cutoptions.h"
#include "app/datapaths.h"
#include "app/jobhistory.h"
#include "app/settingsfile.h"
#include "app/settingsvalues.h"
#include "corel/cdrcontrol.h"
#include "cutdata/units.h"
#include "fileio/drawinglock.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "host/drawinghost.h"
#include "host/output/cupsprinter.h"
#include "host/output/hostprintsettings.h"
#include "tools/cutjob/commandhelp.h"
#include "tools/cutjob/deadlinewatch.h"
#include "tools/cutjob/documentarguments.h"
#include "tools/cutjob/documentsession.h"
#include "tools/cutjob/sendcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// The exit codes: 1 when an output was not produced, 2 when the arguments or the job are refused,
// 5 when the drawing cannot be locked, opened or written back.
constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;
constexpr int kDocumentError = 5;

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)
};

// What a print that the host could not carry out leaves in its warning.

QString option(const char *name)
{
    return QString::fromLatin1(name);
}

// Whether the command adds --no-wait itself: the send has the cutter's, which then covers
// the drawing too.
enum class NoWait
{
    Own,
    Send,
};

// The frame of one command: its name in every message, the parser, the document and its
// lock, held from before the document is read until after it is written back.
class Command
{
public:
    // The order of use is fixed: construct, add the command's own options through parser(), then
    // parse(), then read those options over settings(), then open(), and end with finish() or
    // fail().
    Command(const char *name, const QString &description, NoWait noWait = NoWait::Own)
        : m_name(name)
    {
        m_parser.setApplicationDescription(description);
        m_parser.addHelpOption();
        m_parser.addPositionalArgument(
            QStringLiteral("DOC.svg"), Text::tr("The drawing; it is written back changed."));
        m_parser.addOption({ option("settings"),
            Text::tr("Read the settings from FILE instead of the window's config.ini (%1).")
                .arg(shownName(DataPaths::standard().configPath)),
            QStringLiteral("FILE") });
        // parse() asks for "no-wait" in both cases, so with NoWait::Send the caller has to add it
        // before parsing. Adding it here as well would define the same name twice, which the
        // parser refuses.
        if (noWait == NoWait::Own)
            m_parser.addOption({ option("no-wait"),
                Text::tr("When another program is changing the drawing, fail at once (exit "
                         "5) instead of waiting until it has finished.") });
        addImageFolderOption(m_parser);
    }

    QCommandLineParser &parser() { return m_parser; }
    const QString &document() const { return m_document; }
    SettingsValues &settings() { return m_settings; }
    const CutOptions &options() const { return m_options; }

    // Parses the arguments and reads the settings; the exit code when the command ends here
    // (help printed or arguments refused), else nothing.
    std::optional<int> parse(const QStringList &arguments)
    {
        if (!m_parser.parse(arguments))
            return fail(m_parser.errorText(), kBadInput);
        // Tested before the files are counted, so that --help works without naming a drawing.
        if (asksForHelp(m_parser)) {
            std::fputs(commandHelpText(m_parser, m_name).toLocal8Bit().constData(), stdout);
            return kDone;
        }
        const QStringList positional = m_parser.positionalArguments();
        if (positional.size() != 1)
            return fail(positional.isEmpty() ? Text::tr("no DOC.svg given")
                                             : Text::tr("exactly one DOC.svg expected"),
                kBadInput);
        m_document = positional.first();
        m_wait = !m_parser.isSet(option("no-wait"));
        QString settingsFile = DataPaths::standard().configPath;
        if (m_parser.isSet(option("settings"))) {
            settingsFile = m_parser.value(option("settings"));
            // A mistyped name must not quietly give the defaults.
            if (!QFileInfo(settingsFile).isFile())
                return fail(
                    Text::tr("cannot read the settings file %1").arg(shownName(settingsFile)),
                    kBadInput);
        } else if (SettingsFile::isNotPlainFile(settingsFile)) {
            // Read as missing, never opened: a pipe there would hold the command for ever.
            std::fprintf(stderr, "cutjob %s: %s\n", m_name,
                SettingsFile::notPlainFileMessage(settingsFile).toLocal8Bit().constData());
        }
        // Loaded before any option of the command is read: the run functions write their options
        // over m_settings in place, so loading later would undo them.
        m_settings = SettingsValues::load(settingsFile);
        m_options = CutOptions::load(settingsFile);
        QString error;
        const std::optional<QString> folder = imageFolder(m_parser, &error);
        // No value is a refusal; an empty folder is the normal case of an option not given.
        if (!folder)
            return fail(error, kBadInput);
        m_imageFolder = *folder;
        return std::nullopt;
    }

    // Locks and opens the document and connects the controller; the exit code when that
    // fails.
    std::optional<int> open()
    {
        // First of all, so that the drawing read below is the one no other program holding the
        // lock is still changing.
        if (const std::optional<int> code = lockDocument())
            return code;
        QString message;
        if (!m_session.open(m_document, &message, m_imageFolder))
            return fail(message, kDocumentError);
        // Made only once the session holds the document, with the version the settings name.
        m_control = std::make_unique<CdrControl>(m_settings.cdrVersion);
        if (!m_control->connected)
            return fail(CommandReport::notConnected(), kNotWritten);
        return std::nullopt;
    }

    // Valid only after open() has returned nothing; before that the pointer is empty.
    CdrControl &control() { return *m_control; }
    DocumentSession &session() { return m_session; }
    // Lets other programs at the drawing once it is written back for the last time.
    void releaseDocument() { m_lock.reset(); }

    // The end of a command that did its work: the document must be on disk as it now is.
    int finish(const QString &status, int code = kDone)
    {
        // A drawing that could not be written outranks the command's own result: if no marks were
        // drawn and the write failed too, the exit code is 5, not 1. Only the first failure is
        // printed.
        const QStringList failures = m_session.saveFailures();
        if (!failures.isEmpty())
            return fail(failures.first(), kDocumentError);
        // A failure is printed with the command's name in front, through fail(); a success below
        // is printed bare.
        if (code != kDone)
            return fail(status, code);
        std::fprintf(stderr, "%s\n", status.toLocal8Bit().constData());
        return kDone;
    }

    // Prints and hands the code back, so that a caller can refuse in one return statement.
    int fail(const QString &message, int code) const
    {
        std::fprintf(stderr, "cutjob %s: %s\n", m_name, message.toLocal8Bit().constData());
        return code;
    }

private:
    // Another program's change between our reading the drawing and writing it back would be
    // lost: the lock is taken first, waiting (and saying so) unless --no-wait.
    std::optional<int> lockDocument()
    {
        // Kept in a member because the lock must outlast this function: it is held until
        // releaseDocument() or the end of the command.
        m_lock = std::make_unique<DrawingLock>(m_document);
        const QString shown = shownName(m_document);
        const auto waiting = [this, &shown] {
            std::fprintf(stderr, "cutjob %s: %s\n", m_name,
                Text::tr("waiting for %1: another program is changing it")
                    .arg(shown)
                    .toLocal8Bit()
                    .constData());
        };
        // With --no-wait the time allowed is 0, so a lock held elsewhere comes back as Busy;
        // otherwise the wait has no limit and the callback tells the user what the command is
        // waiting for.
        switch (m_lock->acquire(m_wait ? DrawingLock::waitForEver : 0, waiting)) {
        case DrawingLock::Outcome::Acquired:
            return std::nullopt;
        case DrawingLock::Outcome::Busy:
            return fail(Text::tr("%1 is in use: another program is changing it").arg(shown),
                kDocumentError);
        // Leaves the switch for the message below, which adds the lock's own reason.
        case DrawingLock::Outcome::Failed:
            break;
        }
        return fail(
            Text::tr("%1 cannot be locked: %2").arg(shown, m_lock->error()), kDocumentError);
    }

    // Only the pointer is kept, so the text must outlive the command; the run functions pass
    // literals.
    const char *m_name;
    QCommandLineParser m_parser;
    QString m_document;
    bool m_wait = true;
    // Empty when --base-folder is not given: linked images are then looked up in the drawing's own
    // folder.
    QString m_imageFolder;
    SettingsValues m_settings;
    CutOptions m_options;
    // Members are destroyed from the last to the first, so the lock goes first, then the
    // controller, and the session that holds the document after both. Keep m_control below this
    // line.
    DocumentSession m_session;
    std::unique_ptr<CdrControl> m_control;
    std::unique_ptr<DrawingLock> m_lock; // last: let go before the host closes the document
};

// A flag and its opposite, for settings the file may have switched on.
void addSwitch(QCommandLineParser &parser, const char *on, const QString &onText, const char *off,
    const QString &offText)
{
    // Two options rather than one with a value: leaving both out can then mean "as the settings
    // say".
    parser.addOption({ option(on), onText });
    parser.addOption({ option(off), offText });
}

// The switch's value over the setting; false with the message when both are given.
bool readSwitch(
    const QCommandLineParser &parser, const char *on, const char *off, bool *value, QString *error)
{
    const bool setOn = parser.isSet(option(on));
    const bool setOff = parser.isSet(option(off));
    if (setOn && setOff) {
        *error = Text::tr("--%1 and --%2 exclude each other")
                     .arg(QLatin1String(on), QLatin1String(off));
        return false;
    }
    // With neither given the setting stays. With a setting of true and --no-sort, setOn is false
    // and setOff true, so the value becomes false.
    if (setOn || setOff)
        *value = setOn;
    return true;
}

// A length in millimetres within the form's range; false with the message otherwise.
bool readMm(const QCommandLineParser &parser, const char *name, const SettingsValues::Range &range,
    double *value, QString *error)
{
    // The value from the settings stays as it is and is not checked against the range here.
    if (!parser.isSet(option(name)))
        return true;
    bool ok = false;
    const double mm = parser.value(option(name)).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mm) || mm < range.minimum || mm > range.maximum) {
        *error
            = Text::tr("--%1 takes millimetres from %2").arg(QLatin1String(name), mmRange(range));
        return false;
    }
    *value = mm;
    return true;
}

// An offset in millimetres: 0 switches it off, else within the form's range.
bool readOffset(const QCommandLineParser &parser, const char *name,
    const SettingsValues::Range &range, bool *on, double *value, QString *error)
{
    if (!parser.isSet(option(name)))
        return true;
    bool ok = false;
    const double mm = parser.value(option(name)).trimmed().toDouble(&ok);
    // Taken before the range is looked at, so 0 works even where the range starts above it. Only
    // the switch changes; the stored length stays.
    if (ok && mm == 0.0) {
        *on = false;
        return true;
    }
    // The limits apply to everything but 0. A length that passes also switches the offset on, even
    // when the settings have it off.
    if (!ok || !std::isfinite(mm) || mm < range.minimum || mm > range.maximum) {
        *error = Text::tr("--%1 takes millimetres from %2, or 0 for none")
                     .arg(QLatin1String(name), mmRange(range));
        return false;
    }
    *on = true;
    *value = mm;
    return true;
}

// A factor within the range.
bool readFactor(const QCommandLineParser &parser, const char *name,
    const SettingsValues::Range &range, double *value, QString *error)
{
    if (!parser.isSet(option(name)))
        return true;
    bool ok = false;
    const double factor = parser.value(option(name)).trimmed().toDouble(&ok);
    // The same tests as in readMm(), with "nan" caught by the finite check. The value is a plain
    // factor, not a percentage: 1.01 makes 100 mm into 101 mm.
    if (!ok || !std::isfinite(factor) || factor < range.minimum || factor > range.maximum) {
        *error = Text::tr("--%1 takes a factor from %2 to %3")
                     .arg(QLatin1String(name), QString::number(range.minimum),
                         QString::number(range.maximum));
        return false;
    }
    *value = factor;
    return true;
}

// First the reset, then the single options over it. So "--no-calibration --calibration-x 0.5"
// gives a shift of 0.5 mm to the right and the defaults for the other three, whatever the settings
// hold.
bool readCalibrationOptions(
    const QCommandLineParser &parser, SettingsValues &values, QString *error)
{
    if (parser.isSet(option("no-calibration"))) {
        // A fresh object supplies the default values, so they are not repeated here as numbers.
        const SettingsValues defaults;
        values.calibrationX = defaults.calibrationX;
        values.calibrationY = defaults.calibrationY;
        values.calibrationScaleX = defaults.calibrationScaleX;
        values.calibrationScaleY = defaults.calibrationScaleY;
    }
    // The chain stops at the first refused option, so the error holds that option's message.
    // Options read before it have already changed the values; the caller must end the command, not
    // go on with them.
    return readMm(parser, "calibration-x", SettingsValues::kCalibrationShiftRange,
               &values.calibrationX, error)
        && readMm(parser, "calibration-y", SettingsValues::kCalibrationShiftRange,
            &values.calibrationY, error)
        && readFactor(parser, "calibration-scale-x", SettingsValues::kCalibrationScaleRange,
            &values.calibrationScaleX, error)
        && readFactor(parser, "calibration-scale-y", SettingsValues::kCalibrationScaleRange,
            &values.calibrationScaleY, error);
}

// Lays the job options over the loaded settings, in place. As above, false means the values are
// only partly updated and the command has to end. The option names must match those
// addJobOptions() registers.
bool readJobOptions(const QCommandLineParser &parser, SettingsValues &values, QString *error)
{
    return readCalibrationOptions(parser, values, error)
        && readSwitch(parser, "blank", "no-blank", &values.blankCut, error)
        && readSwitch(parser, "sort", "no-sort", &values.autoSort, error)
        && readOffset(parser, "knife-offset", SettingsValues::kKnifeOffsetRange,
            &values.knifeOffsetOn, &values.knifeOffset, error)
        && readOffset(parser, "close-offset", SettingsValues::kCloseOffsetRange,
            &values.closeOffsetOn, &values.closeOffset, error);
}

// The two permissions come from this command line alone: they are assigned whether given or not,
// so leaving one out switches it off for this job.
JobSettings jobSettings(
    const QCommandLineParser &parser, const SettingsValues &values, const CutOptions &options)
{
    JobSettings settings = JobSettings::from(values, options);
    settings.allowOffPage = parser.isSet(option("allow-off-page"));
    settings.ignoreUnsupported = parser.isSet(option("ignore-unsupported"));
    return settings;
}

// Keeps the job in the history; a job that cannot be kept is said, and goes on all the same.
std::optional<QString> recordJob(const char *name, const Command &command, const QByteArray &text,
    const JobSettings &settings, const std::function<void(HistoryEntry &)> &fill)
{
    // Built from the options of the command's settings file, so --settings also governs how the
    // history is kept.
    JobHistory history = JobHistory::of(DataPaths::standard(), command.options());
    // The absolute path keeps the entry meaningful when it is read later from another working
    // folder.
    HistoryEntry entry
        = JobHistory::entryFor(QFileInfo(command.document()).absoluteFilePath(), text, settings);
    // Adds what differs between the callers, the saved file or the cutter and its state. It has to
    // run before record(), which stores the entry.
    fill(entry);
    QString error;
    const std::optional<QString> id = history.record(entry, text, &error);
    // No id and no reason is not reported: only a failure that comes with a message is worth a
    // line.
    if (!id && !error.isEmpty())
        std::fprintf(stderr, "cutjob %s: %s\n", name,
            Text::tr("the job was not kept in the history: %1")
                .arg(error)
                .toLocal8Bit()
                .constData());
    // The send uses the id to add its outcome later; without one there is no entry to update.
    return id;
}

// A job composed as the window's save and send compose it.
struct ComposedJob
{
    // The exact bytes: the same array goes to the file or the cutter and into the history.
    QByteArray text;
    CutPathList cutPaths;
    CutPathList creasePaths;
};

// Runs the pipeline of the settings' mode on the open document; the exit code when the job
// is refused.
std::optional<int> composeJob(Command &command, const JobSettings &settings,
    std::optional<int> continuousSendCount, ComposedJob *job)
{
    // A scratch file of its own: two commands at once must not read each other's export.
    QTemporaryDir scratch;
    // The folder and the export in it are deleted when this function returns, so whatever is
    // needed later is copied into the job before that.
    if (!scratch.isValid())
        return command.fail(
            Text::tr("no folder for the export: %1").arg(scratch.errorString()), kNotWritten);
    // The file name can be fixed because the folder is new for each call.
    CutJobPipeline pipeline(
        command.control(), scratch.filePath(QStringLiteral("ABDOPQR.plt")), settings);
    pipeline.run();
    // Asked after run() and before anything is composed, so a refused job leaves the result
    // untouched. The refusal's text also depends on whether the cut is a blank one.
    if (const std::optional<JobRefusal> refusal = pipeline.refusal())
        return command.fail(CommandReport::refusal(*refusal, settings.blankCut), kBadInput);
    // The count is absent for a saved job and comes from the settings for a send. Latin-1 gives
    // one byte for each character, so the array's size is the job's length in bytes.
    job->text = pipeline.composeJob(continuousSendCount).toLatin1();
    job->cutPaths = pipeline.cutPaths();
    job->creasePaths = pipeline.creasePaths();
    return std::nullopt;
}

// Compares the paths with links and ".." resolved, so "./a.svg" and a link to a.svg are the same
// file. A path that does not exist has an empty canonical form; without the check two missing
// files would count as one.
bool isSameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Qt's warnings during a command, as cutjob's own lines.
QtMessageHandler previousHandler = nullptr;
// Kept at file level, like the handler above, because Qt takes a plain function that can carry no
// data of its own.
const char *messageCommand = "";

// Debug and info messages are dropped, warnings and critical ones printed under the command's
// name. A fatal one goes to the handler that was there before, if there was one.
void commandMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (type == QtFatalMsg && previousHandler) {
        previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "cutjob %s: %s\n", messageCommand, message.toLocal8Bit().constData());
}

// Puts the message handler in place for the length of one command. Each run function declares it
// before its Command, so it is destroyed after it and messages during the closing of the document
// still carry the name. It keeps its state in the two variables above, so two must not overlap.
class MessagesOf
{
public:
    explicit MessagesOf(const char *command)
    {
        // Set before the handler is installed, so that its first message already has the right
        // name.
        messageCommand = command;
        previousHandler = qInstallMessageHandler(commandMessage);
    }
    ~MessagesOf() { qInstallMessageHandler(previousHandler); }
    // A copy would put the previous handler back a second time, and too early.
    MessagesOf(const MessagesOf &) = delete;
    MessagesOf &operator=(const MessagesOf &) = delete;
};

} // namespace

// Used by both marks and calibration-sheet. The names here and in readMarkOptions() have to agree,
// as do the ranges: the help prints the limits that the reader enforces.
void addMarkOptions(QCommandLineParser &parser)
{
    addSwitch(parser, "horizontal",
        Text::tr("Orientation mark in the row of the top marks, 8.5 mm margins."), "vertical",
        Text::tr("Orientation mark below the top-right mark, 22.5 mm top and 38.5 mm bottom "
                 "margin."));
    // Left and right share one range, as do the width and height of a mark.
    const struct
    {
        const char *name;
        QString text;
    } lengths[] = {
        { "top", Text::tr("Top margin, %1 mm.").arg(mmRange(SettingsValues::kTopRange)) },
        { "bottom", Text::tr("Bottom margin, %1 mm.").arg(mmRange(SettingsValues::kBottomRange)) },
        { "left", Text::tr("Left margin, %1 mm.").arg(mmRange(SettingsValues::kSideRange)) },
        { "right", Text::tr("Right margin, %1 mm.").arg(mmRange(SettingsValues::kSideRange)) },
        { "mark-width",
            Text::tr("Width of a mark, %1 mm.").arg(mmRange(SettingsValues::kMarkSizeRange)) },
        { "mark-height",
            Text::tr("Height of a mark, %1 mm.").arg(mmRange(SettingsValues::kMarkSizeRange)) },
        { "mark-stroke",
            Text::tr("Stroke width of the marks, %1 mm.")
                .arg(mmRange(SettingsValues::kMarkWeightRange)) },
    };
    for (const auto &length : lengths)
        parser.addOption({ option(length.name), length.text, QStringLiteral("MM") });
}

bool readMarkOptions(const QCommandLineParser &parser, SettingsValues &values, QString *error)
{
    // Read first, since the margins below depend on the orientation.
    if (!readSwitch(parser, "horizontal", "vertical", &values.horizontalMark, error))
        return false;
    // The margins of the layout replace those from the settings file every time, even when neither
    // switch is given; the options that follow then change single ones. By the figures in the
    // help, "--vertical --top 30" gives 30 mm at the top and keeps 38.5 mm at the bottom.
    values.setMargins(SettingsValues::marginsFor(values.horizontalMark));
    return readMm(parser, "top", SettingsValues::kTopRange, &values.top, error)
        && readMm(parser, "bottom", SettingsValues::kBottomRange, &values.bottom, error)
        && readMm(parser, "left", SettingsValues::kSideRange, &values.left, error)
        && readMm(parser, "right", SettingsValues::kSideRange, &values.right, error)
        && readMm(parser, "mark-width", SettingsValues::kMarkSizeRange, &values.markWidth, error)
        && readMm(parser, "mark-height", SettingsValues::kMarkSizeRange, &values.markHeight, error)
        && readMm(
            parser, "mark-stroke", SettingsValues::kMarkWeightRange, &values.markWeight, error);
}

// Draws the marks of the settings on the open document; gives how many the page holds.
int drawMarks(CdrControl &control, const SettingsValues &values)
{
    // As the window passes them: inches, and the marks in pure black.
    const double top = values.top / kMmPerInch;
    // The settings are in millimetres: a margin of 8.5 mm becomes about 0.335 inch.
    const double left = values.left / kMmPerInch;
    const double right = values.right / kMmPerInch;
    const double bottom = values.bottom / kMmPerInch;
    const double width = values.markWidth / kMmPerInch;
    const double height = values.markHeight / kMmPerInch;
    const double weight = values.markWeight / kMmPerInch;
    // Both calls take top, left, right, bottom, which is not the order of the options. All are
    // plain doubles, so a swapped pair would compile without a word.
    if (values.horizontalMark)
        control.drawMarksHorizontal(top, left, right, bottom, width, height, weight, 0, 0, 0, 100);
    else
        control.drawMarksVertical(top, left, right, bottom, width, height, weight, 0, 0, 0, 100);
    // Read back from the page rather than assumed, so the callers can take 0 as a failure.
    return control.readMarkCentres().size();
}

int runMarks(const QStringList &arguments)
{
    const MessagesOf messages("marks");
    Command command("marks",
        Text::tr("Draw the registration marks, the orientation mark and the guide outline on "
                 "the page, each on its layer, as the window's Registration marks button does. "
                 "The margins are those of the layout; the options below change them."));
    // Has to come before parse(), which refuses options it does not know.
    addMarkOptions(command.parser());
    if (const std::optional<int> code = command.parse(arguments))
        return *code;
    QString error;
    // After parse(), which loads the settings these options change, and before open(), so that a
    // bad value ends the command with the drawing unread.
    if (!readMarkOptions(command.parser(), command.settings(), &error))
        return command.fail(error, kBadInput);
    if (const std::optional<int> code = command.open())
        return *code;
    const int drawn = drawMarks(command.control(), command.settings());
    // Even with no marks drawn the command ends through finish(), so a drawing that could not be
    // written is still reported, with its own code.
    return command.finish(CommandReport::marksDrawn(drawn), drawn == 0 ? kNotWritten : kDone);
}

// Here DOC.svg is an output: the sheet is written as a new file first, then opened like any other
// drawing so that drawMarks() can add the marks to it.
int runCalibrationSheet(const QStringList &arguments)
{
    const MessagesOf messages("calibration-sheet");
    Command command("calibration-sheet",
        Text::tr("Write a calibration sheet to DOC.svg: the registration marks of the settings "
                 "(the options below change them), five targets with rulers and the cut layer "
                 "with a square around each. Print it, cut it (cutjob save or send), read at "
                 "each target where the cut edge crosses the rulers, and enter the opposite of "
                 "the mean as the correction (cutjob calibrate)."));
    addMarkOptions(command.parser());
    command.parser().addOption({ option("force"), Text::tr("Replace a file that exists.") });
    if (const std::optional<int> code = command.parse(arguments))
        return *code;
    QString error;
    if (!readMarkOptions(command.parser(), command.settings(), &error))
        return command.fail(error, kBadInput);
    const QString path = command.document();
    const QFileInfo info(path);
    // The link is tested by itself because exists() follows it: for a link to nowhere exists() is
    // false, and the second test alone would let it through. A folder or a pipe is caught by the
    // second.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return command.fail(
            Text::tr("%1 is no plain file; no sheet is written there").arg(shownName(path)),
            kBadInput);
    // Only a plain file gets this far, so --force can replace a file but does not lift the refusal
    // above.
    if (info.exists() && !command.parser().isSet(option("force")))
        return command.fail(
            Text::tr("%1 exists; --force replaces it").arg(shownName(path)), kBadInput);
    // An empty reason means the file was written. This must come before open(), which reads the
    // sheet from disk.
    const QString reason = saveFile(path, CalibrationSheet::svgText(command.settings()));
    if (!reason.isEmpty())
        return command.fail(reason, kNotWritten);
    if (const std::optional<int> code = command.open())
        return *code;
    const int drawn = drawMarks(command.control(), command.settings());
    // The sheet file itself is already on disk at this point; the exit code 1 says that it has no
    // marks.
    if (drawn == 0)
        return command.finish(CommandReport::marksDrawn(drawn), kNotWritten);
    return command.finish(CommandReport::calibrationSheetWritten(
        info.fileName(), int(CalibrationSheet::targets(command.settings()).size())));
}

int runCutLayer(const QStringList &arguments)
{
    const MessagesOf messages("cut-layer");
    Command command("cut-layer",
        Text::tr("Make the cut layer, as the window's Cut layer button does: empty for cut "
                 "lines drawn by hand, or with --trace filled with the contours traced around "
                 "the artwork."));
    // Overrides the setting createEdge: with neither switch the settings decide whether contours
    // are traced.
    addSwitch(command.parser(), "trace",
        Text::tr("Trace the contours around all artwork into the cut layer, replacing what it "
                 "held."),
        "no-trace", Text::tr("Only make sure the cut layer exists."));
    command.parser().addOption({ option("contour-offset"),
        Text::tr("Trace the contours this far outside the printed edge, in millimetres, %1 "
                 "(negative: inside it, the print bleeding past the cut); 0: on the edge.")
            .arg(mmRange(SettingsValues::kContourOffsetRange)),
        QStringLiteral("MM") });
    if (const std::optional<int> code = command.parse(arguments))
        return *code;
    QString error;
    SettingsValues &values = command.settings();
    // The offset is read with readMm(), not readOffset(), because 0 is a real value here, a
    // contour on the edge, and not "off". The first refused option ends the chain and leaves its
    // message.
    if (!readSwitch(command.parser(), "trace", "no-trace", &values.createEdge, &error)
        || !readMm(command.parser(), "contour-offset", SettingsValues::kContourOffsetRange,
            &values.contourOffset, &error))
        return command.fail(error, kBadInput);

    if (const std::optional<int> code = command.open())
        return *code;
    if (values.createEdge) {
        // The trace takes inches, while the option and the setting are in millimetres. The shapes
        // are counted after it, so the report gives what the layer holds now.
        const int vanished = command.control().createCutBoundary(values.contourOffsetInches());
        return command.finish(
            CommandReport::boundaryTraced(command.control().cutLayerShapeCount(), vanished));
    }
    // Nothing is traced here; the count tells the user how many shapes the layer holds.
    command.control().addCutLayer();
    return command.finish(CommandReport::cutLayerAdded(command.control().cutLayerShapeCount()));
}

// Goes from the cheap checks to the costly ones: the options, then the print server, then the
// drawing. The PDF branch returns on its own, so everything after it concerns the printer only.
int runPrint(const QStringList &arguments)
{
    const MessagesOf messages("print");
    Command command("print",
        Text::tr("Make the guide, crease and cut layers non-printing and every other layer "
                 "printing, as the window's print button does, then publish the page as PDF or "
                 "print it."));
    QCommandLineParser &parser = command.parser();
    parser.addOption(
        { option("pdf"), Text::tr("Publish the page to OUT.pdf."), QStringLiteral("OUT.pdf") });
    parser.addOption({ option("printer"),
        Text::tr("Print the page on the printer NAME (a CUPS queue)."), QStringLiteral("NAME") });
    if (const std::optional<int> code = command.parse(arguments))
        return *code;
    const bool toPdf = parser.isSet(option("pdf"));
    const bool toPrinter = parser.isSet(option("printer"));
    // Equal means both or neither, and one message answers both cases.
    if (toPdf == toPrinter)
        return command.fail(Text::tr("takes either --pdf OUT.pdf or --printer NAME"), kBadInput);
    const QString pdf = parser.value(option("pdf"));
    const QString printerName = parser.value(option("printer"));
    // An option given with an empty value, as in "--pdf=", still counts as set, so the names are
    // checked separately.
    if ((toPdf && pdf.isEmpty()) || (toPrinter && printerName.isEmpty()))
        return command.fail(Text::tr("--pdf and --printer need a name"), kBadInput);
    // Otherwise the PDF would replace the drawing it is made from. An output that does not exist
    // yet never matches.
    if (toPdf && isSameFile(pdf, command.document()))
        return command.fail(
            Text::tr("--pdf %1 names the drawing itself").arg(shownName(pdf)), kBadInput);
    // The print server is asked, within the print's time, before Qt's print support looks the
    // printer up with no time limit of its own; a print that cannot go out opens no drawing.
    const int serverMs = HostPrintSettings::printServerTimeoutMs();
    // Runs on through the opening of the drawing, including a wait for its lock, and the second
    // lookup gets what is left. If the limit were 10000 ms and 4000 had passed, it would get 6000;
    // with 9800 gone it would get the floor of 1000 instead of 200.
    QElapsedTimer asked;
    asked.start();
    if (toPrinter) {
        QString reason;
        const CupsQueue queue = findCupsQueue(printerName, serverMs, &reason);
        // Missing is the server's clear answer that there is no such queue. Any other result
        // except Found is reported with its reason.
        if (queue == CupsQueue::Missing)
            return command.fail(Text::tr("no printer named %1").arg(printerName), kNotWritten);
        if (queue != CupsQueue::Found)
            return command.fail(CommandReport::notPrinted(reason), kNotWritten);
    }

    if (const std::optional<int> code = command.open())
        return *code;
    if (toPdf) {
        QString reason;
        if (command.control().publishPdf(pdf, &reason))
            return command.finish(CommandReport::pdfSaved(shownName(pdf)));
        // Through finish() as well, so that a drawing that could not be written back is not hidden
        // by the PDF's failure.
        return command.finish(CommandReport::pdfNotWritten(shownName(pdf), reason), kNotWritten);
    }

    // Qt's print support looks the printer up again as the print begins, on a connection of
    // its own that waits for ever: a server that answered above and then falls silent would
    // hold the print. What is left of the print server's time bounds that lookup; past it the
    // print ends with the drawing unwritten (it is written only as the command ends).
    DeadlineWatch lookup(int(std::max<qint64>(1000, serverMs - asked.elapsed())),
        QByteArray("cutjob print: ")
            + CommandReport::notPrinted(silentPrintServer(serverMs)).toLocal8Bit() + '\n',
        kNotWritten);
    // The print dialog is answered as the operator would: this printer, everything else as
    // it comes.
    bool known = true;
    // Only registered here. The answer is given while preparePrint() runs and works on this
    // function's variables, so the name, the watch and the flag have to live until that call is
    // over.
    DrawingHost::instance().setPrintDialogAnswer([&](QPrinter &printer) {
        printer.setPrinterName(printerName);
        // Right after the name is set, since that is the lookup being timed; left armed, the watch
        // could end the program in the middle of a print that is going well.
        lookup.disarm();
        // setPrinterName() returns nothing, and a name it does not know leaves the printer as it
        // was. So the format and the name are read back to see whether it was taken.
        known = printer.outputFormat() == QPrinter::NativeFormat
            && printer.printerName() == printerName;
        return known;
    });
    const CdrControl::PrintOutcome outcome = command.control().preparePrint();
    // Covers a print that ended before the dialog was answered; otherwise the watch could still
    // end the program while the command finishes. A second disarm() only sets the same flag again.
    lookup.disarm();
    // Tested before the outcome, so that an unknown printer is named as the cause instead of the
    // general reason for a print that did not happen.
    if (!known)
        return command.finish(Text::tr("no printer named %1").arg(printerName), kNotWritten);
    if (outcome.status == CdrControl::PrintOutcome::Status::NotPrinted)
        return command.finish(CommandReport::notPrinted(outcome.reason), kNotWritten);
    return command.finish(CommandReport::printPrepared());
}

// Everything about the output file is checked before open(), so a refused name costs no wait for
// the lock and leaves the drawing alone.
int runSave(const QStringList &arguments)
{
    const MessagesOf messages("save");
    Command command("save",
        Text::tr("Compose the cutter job of the page as the window's Save job button does and "
                 "write it exactly, with no line end, to JOB.plt (DOC.plt beside the drawing "
                 "without -o). A saved job never carries the continuous-send count."));
    QCommandLineParser &parser = command.parser();
    addJobOptions(parser);
    // Two names for one option: asking for "output" also finds a value given with -o.
    parser.addOption({ { QStringLiteral("o"), option("output") },
        Text::tr("Write the job to JOB.plt."), QStringLiteral("JOB.plt") });
    parser.addOption({ option("force"), Text::tr("Replace a job file that exists.") });
    if (const std::optional<int> code = command.parse(arguments))
        return *code;
    QString error;
    if (!readJobOptions(parser, command.settings(), &error))
        return command.fail(error, kBadInput);
    const QFileInfo document(command.document());
    // The default lies beside the drawing, not in the working folder. Only the last suffix is
    // replaced: "sheet.v2.svg" gives "sheet.v2.plt".
    const QString output = parser.isSet(option("output"))
        ? parser.value(option("output"))
        : document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral(".plt"));
    if (output.isEmpty())
        return command.fail(Text::tr("-o needs a file name"), kBadInput);
    // Checked apart from the test for an existing file, because --force would lift that one and
    // the job would replace its own drawing.
    if (isSameFile(output, command.document()))
        return command.fail(
            Text::tr("-o %1 names the drawing itself").arg(shownName(output)), kBadInput);
    // A link, even one to nowhere, is never written through: it may be someone else's, in a
    // shared folder, pointing at a file of the user's.
    if (QFileInfo(output).isSymLink())
        return command.fail(Text::tr("%1 is a symbolic link; a job is not written through it")
                                .arg(shownName(output)),
            kBadInput);
    // Links have been refused by now, so this is about the named file itself.
    if (QFileInfo::exists(output) && !parser.isSet(option("force")))
        return command.fail(
            Text::tr("%1 exists; --force replaces it").arg(shownName(output)), kBadInput);

    if (const std::optional<int> code = command.open())
        return *code;
    ComposedJob job;
    // Made after the options have been read into the settings; changes to the settings past this
    // line would not reach the job.
    const JobSettings settings = jobSettings(parser, command.settings(), command.options());
    // No count is passed, whatever the settings say: a saved job goes without one.
    if (const std::optional<int> code = composeJob(command, settings, std::nullopt, &job))
        return *code;
    const QString reason = saveFile(output, job.text);
    if (!reason.isEmpty())
        return command.finish(
            CommandReport::saveFailed(shownName(output)) + QStringLiteral(": ") + reason,
            kNotWritten);
    // Only after the file is written, so the history does not name a file that was never made. The
    // id is not needed, since a saved job has no later outcome.
    recordJob("save", command, job.text, settings,
        [&output](HistoryEntry &entry) { entry.savedTo = QFileInfo(output).absoluteFilePath(); });
    return command.finish(
        CommandReport::withCalibration(CommandReport::saved(QFileInfo(output).fileName(),
                                           job.cutPaths, job.creasePaths, job.text.size()),
            command.settings().calibration()));
}

// Settles in turn the options, the cutter, the drawing and the job, and only then starts the
// transfer. The drawing is written and its lock given up before the first byte goes out, so this
// function ends with the send's own code and not through finish().
int runDocumentSend(const QStringList &arguments)
{
    const MessagesOf messages("send");
    Command command("send",
        Text::tr("Write a cutter job to a cutter and wait until it is sent; Ctrl-C stops the "
                 "transfer.\n"
                 "cutjob send [options] JOB.plt sends a cutter job text byte for byte "
                 "(--device, --timeout and --no-wait apply); cutjob send --raw FILE sends any "
                 "plain file's bytes.\n"
                 "cutjob send [options] DOC.svg first composes the job of the drawing as the "
                 "window's send does, with the continuous-send count when the settings or "
                 "--copies ask for it; --no-wait then also fails at once (exit 5) when another "
                 "program is changing the drawing."),
        NoWait::Send);
    QCommandLineParser &parser = command.parser();
    // Also brings --no-wait, which is why the command above is made with NoWait::Send.
    addSendOptions(parser);
    addJobOptions(parser);
    parser.addOption({ option("copies"),
        Text::tr("Continuous send with this count, 0 to %1.").arg(SettingsValues::kMaxSendCount),
        QStringLiteral("N") });
    parser.addOption({ option("no-copies"), Text::tr("No continuous-send count.") });
    if (const std::optional<int> code = command.parse(arguments))
        return *code;
    SendOptions send;
    // A plain exit code here, where 0 means go on, unlike the optional that parse() and open()
    // return.
    if (const int code = readSendOptions(parser, &send))
        return code;
    SettingsValues &values = command.settings();
    QString error;
    if (!readJobOptions(parser, values, &error))
        return command.fail(error, kBadInput);
    // Checked by hand, as readSwitch() only fits a pair without values and --copies takes a
    // number.
    if (parser.isSet(option("copies")) && parser.isSet(option("no-copies")))
        return command.fail(Text::tr("--copies and --no-copies exclude each other"), kBadInput);
    if (parser.isSet(option("copies"))) {
        bool ok = false;
        const int count = parser.value(option("copies")).trimmed().toInt(&ok);
        // "2.5" and an empty value fail the conversion, -1 fails the lower limit.
        if (!ok || count < 0 || count > SettingsValues::kMaxSendCount)
            return command.fail(Text::tr("--copies takes a whole number from 0 to %1")
                                    .arg(SettingsValues::kMaxSendCount),
                kBadInput);
        // Giving a count also switches the continuous send on, and 0 does so too; --no-copies is
        // the way to switch it off.
        values.conSend = true;
        values.sendCount = count;
    } else if (parser.isSet(option("no-copies"))) {
        // Only the switch changes; the count from the settings stays in place.
        values.conSend = false;
    }
    // Without a cutter the drawing is not even opened.
    if (const int code = chooseCutter(&send))
        return code;

    // From here to releaseDocument() other programs that take the lock are kept from the drawing.
    if (const std::optional<int> code = command.open())
        return *code;
    ComposedJob job;
    const JobSettings settings = jobSettings(parser, values, command.options());
    // Composed with the count from the settings as the options left them, which is the one
    // difference from the job that save writes.
    if (const std::optional<int> code
        = composeJob(command, settings, values.continuousSendCount(), &job))
        return *code;
    // The drawing is on disk before the cutter starts: a send can take many minutes.
    const QStringList failures = command.session().saveFailures();
    if (!failures.isEmpty())
        return command.fail(failures.first(), kDocumentError);
    // From here on another program may change the drawing, so nothing below may read or write it;
    // only its path is still used.
    command.releaseDocument();
    const CalibrationCorrection correction = values.calibration();
    // Said before the transfer, while the user can still stop it; a correction that changes
    // nothing is not mentioned.
    if (!correction.isIdentity())
        std::fprintf(stderr, "%s\n",
            CommandReport::calibrationInForce(correction).toLocal8Bit().constData());
    send.title = QFileInfo(command.document()).fileName();
    // Kept as "sending" before the transfer begins, so an entry is there even when the transfer is
    // cut short. The outcome is filled in under this id afterwards.
    const std::optional<QString> id
        = recordJob("send", command, job.text, settings, [&send](HistoryEntry &entry) {
              entry.outcome = HistoryEntry::Outcome::Sending;
              entry.cutter = QString::fromStdString(send.device.value_or(std::string()));
          });
    SentJob sent; // as a send that never reached the cutter, until the write says otherwise
    sent.result.status = cutterport::Status::NotAttached;
    // The very bytes that were recorded. The result goes into "sent" for the history, and the code
    // returned becomes the command's exit code.
    const int code = sendJob(job.text, send, &sent);
    QString unkept;
    // Skipped when the job was not kept. Whether the outcome can be stored makes no difference to
    // the exit code, which tells only how the send went.
    if (id)
        JobHistory::of(DataPaths::standard(), command.options())
            .setSendOutcome(*id, job.text, sent.result, &unkept);
    return code;
}
