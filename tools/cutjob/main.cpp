// cutjob: the window's commands, the cut-data pipeline and the cutter link without the window.
#include "tools/cutjob/convertcommand.h"
#include "tools/cutjob/devicescommand.h"
#include "tools/cutjob/sendcommand.h"
#include "translations/language.h"
#ifdef CUTJOB_DOCUMENT_COMMANDS
#include "tools/cutjob/documentcommands.h"
#endif

#include <QCoreApplication>
#ifdef CUTJOB_DOCUMENT_COMMANDS
#include <QGuiApplication>
#endif

#include <cstdio>
#include <memory>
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
    if (command == QLatin1String("devices")) {
        arguments.removeAt(1);
        return runDevices(arguments);
    }
#ifdef CUTJOB_DOCUMENT_COMMANDS
    using Runner = int (*)(const QStringList &);
    const QPair<const char *, Runner> documentCommands[] = { { "marks", runMarks },
        { "cut-layer", runCutLayer }, { "print", runPrint }, { "save", runSave } };
    for (const auto &entry : documentCommands) {
        if (command == QLatin1String(entry.first)) {
            arguments.removeAt(1);
            return entry.second(arguments);
        }
    }
    if (command == QLatin1String("send") && sendsDocument(arguments)) {
        arguments.removeAt(1);
        return runDocumentSend(arguments);
    }
#endif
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

// A command on a drawing gets the GUI application that the drawing host needs for text,
// printing and PDF, on the offscreen platform unless another is asked for: cutjob opens no
// window and must run without a display.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char *argv[])
{
#ifdef CUTJOB_DOCUMENT_COMMANDS
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (runsOnDocument(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cutjob"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUTCOMPANION_VERSION));
    // Chinese for a Chinese locale, English for every other, as the window does.
    Translations::install(Translations::forLocale(QLocale::system()));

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
