// cutjob: the window's commands, the cut-data pipeline and the cutter link without the window.
#include "tools/cutjob/calibratecommand.h"
#include "tools/cutjob/convertcommand.h"
#include "tools/cutjob/devicescommand.h"
#include "tools/cutjob/historycommand.h"
#include "tools/cutjob/sendcommand.h"
#include "translations/language.h"
#ifdef CUTJOB_DOCUMENTS_HELPER
#include "fileio/shownname.h"
#include "tools/cutjob/documenthelper.h"
#endif

#include <QCoreApplication>
#ifdef CUTJOB_DOCUMENTS_HELPER
#include <QFile>
#endif

#include <cstdio>
#ifdef CUTJOB_DOCUMENTS_HELPER
#include <cstring>
#endif
#include <new>

namespace {

const char kUsage[] = QT_TRANSLATE_NOOP("Cutjob",
    "Usage: cutjob <command> [options]\n"
    "\n"
    "Commands:\n"
    "  marks     draw the registration marks, the orientation mark and the guide outline\n"
    "  cut-layer make the cut layer, or trace the contours around the artwork into it\n"
    "  print     make the production layers non-printing, then publish a PDF or print\n"
    "  save      compose the cutter job of a drawing and write it to a file\n"
    "  send      send the cutter job of a drawing, or a job file, to a cutter\n"
    "  convert   turn PLT files exported by the drawing program into a cutter job\n"
    "  devices   list the instance ids of the attached cutters\n"
    "  calibration-sheet  write a calibration sheet: marks, targets, a square cut around each\n"
    "  calibrate show or set the calibration correction that every job applies\n"
    "  queue     add, remove or list the cutters' CUPS queues\n"
    "  history   list the jobs saved or sent, send one again or resume a stopped one\n"
    "\n"
    "marks, cut-layer, print, save and send DOC.svg do what the window's buttons do, with\n"
    "the window's settings, and write the drawing back.\n"
    "Run 'cutjob <command> --help' for the options of a command.\n");

// A text of the context "Cutjob" in the installed language, in the terminal's encoding.
void print(const char *text, std::FILE *stream)
{
    std::fputs(QCoreApplication::translate("Cutjob", text).toLocal8Bit().constData(), stream);
}

int run(QStringList arguments)
{
    const QString command = arguments.value(1);
    if (command == QLatin1String("convert")) {
        arguments.removeAt(1);
        return runConvert(arguments);
    }
    if (command == QLatin1String("calibrate")) {
        arguments.removeAt(1);
        return runCalibrate(arguments);
    }
    if (command == QLatin1String("devices")) {
        arguments.removeAt(1);
        return runDevices(arguments);
    }
    if (command == QLatin1String("history")) {
        arguments.removeAt(1);
        return runHistory(arguments);
    }
    if (command == QLatin1String("send")) {
        arguments.removeAt(1);
        return runSend(arguments);
    }
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        print(kUsage, stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        std::printf("cutjob %s\n", CUTCOMPANION_VERSION);
        return 0;
    }
    print(command.isEmpty() ? QT_TRANSLATE_NOOP("Cutjob", "cutjob: no command given\n")
                            : QT_TRANSLATE_NOOP("Cutjob", "cutjob: unknown command\n"),
        stderr);
    print(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef CUTJOB_DOCUMENTS_HELPER
    // A command on a drawing runs in the drawing helper, which takes this process over as it
    // started; it returns here only when the helper cannot be run.
    const std::optional<HelperFailure> helperFailure = runDocumentHelper(argv);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cutjob"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUTCOMPANION_VERSION));
    // Chinese for a Chinese locale, English for every other, as the window does.
    Translations::install(Translations::forLocale(QLocale::system()));
#ifdef CUTJOB_DOCUMENTS_HELPER
    if (helperFailure) {
        const QString reason = shownName(QFile::decodeName(helperFailure->path))
            + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(helperFailure->error));
        std::fputs(QCoreApplication::translate(
                       "Cutjob", "cutjob: the drawing commands cannot be run: %1\n")
                       .arg(reason)
                       .toLocal8Bit()
                       .constData(),
            stderr);
        return 1;
    }
#endif

    // A job too large for the memory ends the command with a message, not an abort; an
    // output file is replaced only by a whole job, so nothing is left half written.
    try {
        return run(QCoreApplication::arguments());
    } catch (const std::bad_alloc &) {
        // The unwinding gave back what the job held; the message needs little.
        print(QT_TRANSLATE_NOOP("Cutjob", "cutjob: not enough memory for this job\n"), stderr);
        return 1;
    }
}
