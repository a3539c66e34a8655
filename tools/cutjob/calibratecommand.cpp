/*
 * Shows or changes four calibration values in a settings file and prints the correction that
 * results. One table ties each command-line option to its settings key, permitted range and member
 * of SettingsValues, and both the reset and the option loop walk it. Control runs from parsing
 * through loading and changing the values in memory to a single save, so a bad argument returns
 * before anything is written. The printed line comes from the values in memory, whether or not a
 * save took place.
 */
#include "tools/cutjob/calibratecommand.h"

#include "app/commandreport.h"
#include "app/datapaths.h"
#include "app/settingsfile.h"
#include "app/settingsvalues.h"
#include "fileio/shownname.h"
#include "tools/cutjob/commandhelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kUsageError = 2;
constexpr int kNotWritten = 1;

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CalibrateCommand)
};

// Hands the exit code back so that a caller can report and leave in one return statement; bad
// arguments are the default case.
int fail(const QString &message, int code = kUsageError)
{
    std::fprintf(stderr, "cutjob calibrate: %s\n", message.toLocal8Bit().constData());
    return code;
}

struct Setting
{
    const char *option;
    SettingsValues::Key key;
    // Held by reference, so the range named here has to outlive the table.
    const SettingsValues::Range &range;
    // A pointer to member lets one loop read and write any of the four values through
    // values.*setting.value.
    double SettingsValues::*value;
};

const Setting kSettings[] = {
    { "x", SettingsValues::Key::CalibrationX, SettingsValues::kCalibrationShiftRange,
        &SettingsValues::calibrationX },
    { "y", SettingsValues::Key::CalibrationY, SettingsValues::kCalibrationShiftRange,
        &SettingsValues::calibrationY },
    { "scale-x", SettingsValues::Key::CalibrationScaleX, SettingsValues::kCalibrationScaleRange,
        &SettingsValues::calibrationScaleX },
    { "scale-y", SettingsValues::Key::CalibrationScaleY, SettingsValues::kCalibrationScaleRange,
        &SettingsValues::calibrationScaleY },
};

// The four value options declared here must keep the spelling used in kSettings, since the loop in
// runCalibrate looks them up by that name.
void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        Text::tr("Show or set the calibration correction that every job applies: the cut moved "
                 "across (x, right positive) and down (y) the sheet in millimetres and scaled "
                 "per axis about the first mark. Read it off a cut calibration sheet (cutjob "
                 "calibration-sheet). Without options it shows the correction."));
    parser.addHelpOption();
    const auto range = [](const SettingsValues::Range &r) {
        return QStringLiteral("%1 to %2").arg(r.minimum).arg(r.maximum);
    };
    parser.addOptions({
        { QStringLiteral("x"),
            Text::tr("Move across in millimetres, %1.")
                .arg(range(SettingsValues::kCalibrationShiftRange)),
            QStringLiteral("MM") },
        { QStringLiteral("y"),
            Text::tr("Move down in millimetres, %1.")
                .arg(range(SettingsValues::kCalibrationShiftRange)),
            QStringLiteral("MM") },
        { QStringLiteral("scale-x"),
            Text::tr("Scale across, %1.").arg(range(SettingsValues::kCalibrationScaleRange)),
            QStringLiteral("F") },
        { QStringLiteral("scale-y"),
            Text::tr("Scale down, %1.").arg(range(SettingsValues::kCalibrationScaleRange)),
            QStringLiteral("F") },
        { QStringLiteral("reset"), Text::tr("No correction: move 0, scale 1.") },
        { QStringLiteral("settings"),
            Text::tr("Use FILE instead of the window's config.ini (%1).")
                .arg(shownName(DataPaths::standard().configPath)),
            QStringLiteral("FILE") },
    });
}

} // namespace

int runCalibrate(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // parse() neither prints nor exits, unlike process(), so errors and help get their exit codes
    // here. It skips the first argument as the program name.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (asksForHelp(parser)) {
        std::fputs(commandHelpText(parser, "calibrate").toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(Text::tr("no file name is taken"));
    const QString config = parser.isSet(QStringLiteral("settings"))
        ? parser.value(QStringLiteral("settings"))
        : DataPaths::standard().configPath;
    if (SettingsFile::isNotPlainFile(config))
        return fail(SettingsFile::notPlainFileMessage(config), kNotWritten);

    SettingsValues values = SettingsValues::load(config);
    QList<SettingsValues::Key> changed;
    // Runs before the single options, so they win over it: "--reset --x 0.5" leaves x at 0.5 and
    // the other three at their defaults.
    if (parser.isSet(QStringLiteral("reset"))) {
        const SettingsValues defaults;
        for (const Setting &setting : kSettings) {
            values.*setting.value = defaults.*setting.value;
            changed << setting.key;
        }
    }
    for (const Setting &setting : kSettings) {
        const QString name = QLatin1String(setting.option);
        if (!parser.isSet(name))
            continue;
        bool ok = false;
        const double value = parser.value(name).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < setting.range.minimum
            || value > setting.range.maximum)
            return fail(Text::tr("--%1 takes a number from %2 to %3")
                            .arg(name)
                            .arg(setting.range.minimum)
                            .arg(setting.range.maximum));
        values.*setting.value = SettingsValues::shown(value, setting.range);
        // After a reset the key is already listed; the test keeps it from being added twice.
        if (!changed.contains(setting.key))
            changed << setting.key;
    }
    // With nothing changed the save is skipped, so merely showing the correction leaves the file
    // untouched.
    if (!changed.isEmpty() && !values.save(config, changed))
        return fail(Text::tr("%1 could not be written").arg(shownName(config)), kNotWritten);
    const CalibrationCorrection correction = values.calibration();
    const QString shown = correction.isIdentity() ? Text::tr("no calibration correction")
                                                  : CommandReport::calibrationInForce(correction);
    std::printf("%s\n", shown.toLocal8Bit().constData());
    return 0;
}
