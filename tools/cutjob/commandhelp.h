#pragma once

#include <QString>

class QCommandLineParser;

// The help of "cutjob <command>" as the parser gives it, with the usage line naming the
// command as it is typed: "Usage: cutjob save [options] DOC.svg". Qt's own line names the
// program by the path it was started with and leaves the command out; the drawing helper
// would show the same path, as cutjob passes it its arguments unchanged.
QString commandHelpText(const QCommandLineParser &parser, const char *command);

// Whether the command was asked for its help, by -h, --help or --help-all. Qt's own options
// mean nothing to cutjob's commands, so --help-all gives the same help.
bool asksForHelp(const QCommandLineParser &parser);
