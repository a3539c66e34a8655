// cutjob-documents: cutjob's commands on a drawing (marks, cut-layer, print, save, send
// DOC.svg) with the embedded drawing host, and those that talk to the print server (queue,
// send --queue). cutjob replaces itself with this program for them,
// with its arguments unchanged, so that its help and messages read as cutjob's own.
#include "tools/cutjob/documentarguments.h"
#include "tools/cutjob/documentcommands.h"
#include "tools/cutjob/queuecommand.h"
#include "tools/cutjob/sendcommand.h"
#include "translations/language.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <new>

namespace {

// A text of the context "Cutjob" in the installed language, in the terminal's encoding.
void print(const char *text, std::FILE *stream)
{
    std::fputs(QCoreApplication::translate("Cutjob", text).toLocal8Bit().constData(), stream);
}

int run(QStringList arguments)
{
    using Runner = int (*)(const QStringList &);
    const QPair<const char *, Runner> commands[]
        = { { "marks", runMarks }, { "cut-layer", runCutLayer }, { "print", runPrint },
              { "save", runSave }, { "calibration-sheet", runCalibrationSheet } };
    const QString command = arguments.value(1);
    for (const auto &entry : commands) {
        if (command == QLatin1String(entry.first)) {
            arguments.removeAt(1);
            return entry.second(arguments);
        }
    }
    if (command == QLatin1String("send") && sendsDocument(arguments)) {
        arguments.removeAt(1);
        return runDocumentSend(arguments);
    }
    if (command == QLatin1String("queue")) {
        arguments.removeAt(1);
        return runQueue(arguments);
    }
    // A job file for a CUPS queue.
    if (command == QLatin1String("send") && usesPrintServer(arguments)) {
        arguments.removeAt(1);
        return runSend(arguments);
    }
    // cutjob runs the other commands itself.
    print(command.isEmpty() ? QT_TRANSLATE_NOOP("Cutjob", "cutjob: no command given\n")
                            : QT_TRANSLATE_NOOP("Cutjob", "cutjob: unknown command\n"),
        stderr);
    return 2;
}

// Without a login session (cron, ssh as root) Qt warns about the runtime folder it makes up
// or finds for itself; cutjob takes nothing from Qt's (the cutter locks find their own
// folder). Every other message goes on as Qt writes it.
QtMessageHandler qtHandler = nullptr;

void withoutSessionNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: "))
        && (message.contains(QLatin1String("XDG_RUNTIME_DIR"))
            || message.contains(QLatin1String("runtime directory"))))
        return;
    if (qtHandler)
        qtHandler(type, context, message);
}

// A command on a drawing gets the GUI application that the drawing host needs for text,
// printing and PDF, on the offscreen platform unless another is asked for: cutjob opens no
// window and must run without a display. Help needs no more than Qt Core.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (runsOnDocument(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    qtHandler = qInstallMessageHandler(withoutSessionNoise);
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cutjob"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUTCOMPANION_VERSION));
    Translations::install(Translations::forLocale(QLocale::system()));

    // As in cutjob: a job too large for the memory ends the command with a message, not an
    // abort, and leaves every output as it was.
    try {
        return run(QCoreApplication::arguments());
    } catch (const std::bad_alloc &) {
        print(QT_TRANSLATE_NOOP("Cutjob", "cutjob: not enough memory for this job\n"), stderr);
        return 1;
    }
}
