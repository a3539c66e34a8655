#include "tools/cutjob/commandhelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Qt's own text, translated by Qt's translations. Named here rather than written into the
// call, so that lupdate leaves it out of the program's .ts files.
const char kQtContext[] = "QCommandLineParser";
const char kQtUsage[] = "Usage: %1";

} // namespace

QString commandHelpText(const QCommandLineParser &parser, const char *command)
{
    QString help = parser.helpText();
    // Qt writes its usage line from "Usage: %1", the program being the first of the
    // application's arguments: only that program is swapped, so that the rest of the line and
    // the word of the installed language stay Qt's.
    const QString program = QCoreApplication::arguments().value(0);
    const QString usage = QCoreApplication::translate(kQtContext, kQtUsage);
    const int at = usage.indexOf(QLatin1String("%1"));
    if (at >= 0 && help.startsWith(usage.left(at) + program))
        help.replace(at, program.size(), QStringLiteral("cutjob ") + QLatin1String(command));
    return help;
}

bool asksForHelp(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}
