/*
 * Builds the options that the commands on a drawing share, and tells from the bare argument list
 * what kind of command a line holds. The classifiers take the whole list, program first and
 * command second; a list without a command gives an empty name, which matches nothing. For send
 * the name does not settle it, so the line is parsed with the option set of the real document
 * send, and an option added there has to be added here too.
 */
#include "tools/cutjob/documentarguments.h"

#include "fileio/shownname.h"
#include "tools/cutjob/commandhelp.h"
#include "tools/cutjob/sendcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// The texts belong to the document commands' help and keep their translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)
};

QString option(const char *name)
{
    return QString::fromLatin1(name);
}

// Send is left out: its name alone does not tell a drawing from a job file, so callers add
// sendsDocument() for it.
bool isCommandOnDrawing(const QString &command)
{
    return command == QLatin1String("marks") || command == QLatin1String("cut-layer")
        || command == QLatin1String("print") || command == QLatin1String("save")
        || command == QLatin1String("calibration-sheet");
}

} // namespace

QString mmRange(const SettingsValues::Range &range)
{
    return Text::tr("%1 to %2").arg(range.minimum).arg(range.maximum);
}

void addJobOptions(QCommandLineParser &parser)
{
    const auto addSwitch = [&parser](const char *on, const QString &onText, const char *off,
                               const QString &offText) {
        parser.addOption({ option(on), onText });
        parser.addOption({ option(off), offText });
    };
    addSwitch("blank", Text::tr("Blank cut: the page without marks, placed by its size."),
        "no-blank", Text::tr("Registered cut, placed by the first registration mark."));
    addSwitch("sort", Text::tr("Sort the cut paths in rows."), "no-sort",
        Text::tr("Keep the cut paths in the drawing's order."));
    // 0 is named apart from the range because readOffset() takes it as "off" before it looks at
    // the limits.
    parser.addOption({ option("knife-offset"),
        Text::tr("Knife offset in millimetres, %1; 0: off.")
            .arg(mmRange(SettingsValues::kKnifeOffsetRange)),
        QStringLiteral("MM") });
    parser.addOption({ option("close-offset"),
        Text::tr("Closing overcut in millimetres, %1; 0: off.")
            .arg(mmRange(SettingsValues::kCloseOffsetRange)),
        QStringLiteral("MM") });
    parser.addOption({ option("calibration-x"),
        Text::tr("Calibration correction: move the cut this far right, in millimetres, %1.")
            .arg(mmRange(SettingsValues::kCalibrationShiftRange)),
        QStringLiteral("MM") });
    parser.addOption({ option("calibration-y"),
        Text::tr("Calibration correction: move the cut this far down, in millimetres, %1.")
            .arg(mmRange(SettingsValues::kCalibrationShiftRange)),
        QStringLiteral("MM") });
    parser.addOption({ option("calibration-scale-x"),
        Text::tr("Calibration correction: scale the cut across by this factor, from %1 to %2.")
            .arg(SettingsValues::kCalibrationScaleRange.minimum)
            .arg(SettingsValues::kCalibrationScaleRange.maximum),
        QStringLiteral("F") });
    parser.addOption({ option("calibration-scale-y"),
        Text::tr("Calibration correction: scale the cut down the sheet by this factor, from %1 "
                 "to %2.")
            .arg(SettingsValues::kCalibrationScaleRange.minimum)
            .arg(SettingsValues::kCalibrationScaleRange.maximum),
        QStringLiteral("F") });
    parser.addOption({ option("no-calibration"),
        Text::tr("No calibration correction, whatever the settings hold.") });
    parser.addOption({ option("allow-off-page"),
        Text::tr("Cut a job that reaches more than 10 mm beyond the page all the same.") });
    parser.addOption({ option("ignore-unsupported"),
        Text::tr("Go on when the exported PLT holds instructions the reader skips.") });
}

void addImageFolderOption(QCommandLineParser &parser)
{
    parser.addOption({ option("base-folder"),
        Text::tr("Look up images linked by a relative name in DIR instead of the drawing's "
                 "folder."),
        QStringLiteral("DIR") });
}

std::optional<QString> imageFolder(const QCommandLineParser &parser, QString *error)
{
    // An empty string means "not given", no value means "refused": callers test the optional, not
    // the text.
    if (!parser.isSet(option("base-folder")))
        return QString();
    const QFileInfo folder(parser.value(option("base-folder")));
    // False for a missing path as well as for a plain file, so both get the same message.
    if (!folder.isDir()) {
        *error = Text::tr("--base-folder names no folder: %1").arg(shownName(folder.filePath()));
        return std::nullopt;
    }
    return folder.absoluteFilePath();
}

bool usesPrintServer(const QStringList &arguments)
{
    const QString command = arguments.value(1);
    if (command == QLatin1String("queue"))
        return true;
    if (command != QLatin1String("send"))
        return false;
    // The command matched, so the list has at least two entries and the start is within it. Both
    // spellings count, "--queue NAME" and "--queue=NAME".
    return std::any_of(arguments.cbegin() + 2, arguments.cend(), [](const QString &argument) {
        return argument == QLatin1String("--queue")
            || argument.startsWith(QLatin1String("--queue="));
    });
}

bool isDocumentCommand(const QStringList &arguments)
{
    const QString command = arguments.value(1);
    return isCommandOnDrawing(command)
        || (command == QLatin1String("send") && sendsDocument(arguments))
        || usesPrintServer(arguments);
}

bool sendsDocument(const QStringList &arguments)
{
    // Parsed as the document send parses, so that option values are not taken for files.
    QCommandLineParser parser;
    parser.addHelpOption();
    addSendOptions(parser);
    addJobOptions(parser);
    addImageFolderOption(parser);
    // The descriptions stay empty, as this parser prints no help, but the value names matter: they
    // make the parser take the next argument as a value. In "send --settings a.svg job.plt" the
    // only file is job.plt, so the answer is no.
    parser.addOptions({ { option("settings"), QString(), QStringLiteral("FILE") },
        { option("copies"), QString(), QStringLiteral("N") }, { option("no-copies"), QString() } });
    QStringList rest = arguments;
    // The parser skips the first entry as the program's name; the command would count as a file if
    // it stayed. The list must hold a command, which both callers have checked.
    rest.removeAt(1);
    if (!parser.parse(rest))
        return false;
    if (asksForHelp(parser))
        return true;
    const QStringList positional = parser.positionalArguments();
    // Exactly one file, in either case of letters: "Sheet.SVGZ" is a drawing, two drawings are
    // not.
    return positional.size() == 1
        && (positional.first().endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
            || positional.first().endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive));
}

bool runsOnDocument(const QStringList &arguments)
{
    // Help is printed without opening anything.
    const QStringList options = arguments.mid(2);
    const bool help = std::any_of(options.cbegin(), options.cend(), [](const QString &argument) {
        return argument == QLatin1String("-h") || argument == QLatin1String("--help")
            || argument == QLatin1String("--help-all");
    });
    const QString command = arguments.value(1);
    // Unlike isDocumentCommand(), this leaves out help and the commands that only talk to the
    // print server.
    return !help
        && (isCommandOnDrawing(command)
            || (command == QLatin1String("send") && sendsDocument(arguments)));
}
