// cutjob: the cut-data pipeline and the cutter link without the window.
#include "tools/cutjob/convertcommand.h"
#include "tools/cutjob/devicescommand.h"
#include "tools/cutjob/sendcommand.h"

#include <QCoreApplication>

#include <cstdio>
#include <new>

namespace {

const char kUsage[]
    = "Usage: cutjob <command> [options]\n"
      "\n"
      "Commands:\n"
      "  convert   turn PLT files exported by the drawing program into a cutter job\n"
      "  devices   list the instance ids of the attached cutters\n"
      "  send      write a cutter job file to a cutter\n"
      "\n"
      "Run 'cutjob <command> --help' for the options of a command.\n";

int run(QStringList arguments)
{
    const QString command = arguments.value(1);
    if (command == QLatin1String("convert")) {
        arguments.removeAt(1);
        return runConvert(arguments);
    }
    if (command == QLatin1String("devices")) {
        arguments.removeAt(1);
        return runDevices(arguments);
    }
    if (command == QLatin1String("send")) {
        arguments.removeAt(1);
        return runSend(arguments);
    }
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        std::printf("cutjob %s\n", CUTCOMPANION_VERSION);
        return 0;
    }
    std::fputs(
        command.isEmpty() ? "cutjob: no command given\n" : "cutjob: unknown command\n", stderr);
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cutjob"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUTCOMPANION_VERSION));

    // A job too large for the memory ends the command with a message, not an abort; an
    // output file is replaced only by a whole job, so nothing is left half written.
    try {
        return run(QCoreApplication::arguments());
    } catch (const std::bad_alloc &) {
        std::fputs("cutjob: not enough memory for this job\n", stderr);
        return 1;
    }
}
