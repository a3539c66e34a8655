// cutcompanion [DOCUMENT.svg]: the window. This is the one place that chooses the drawing
// program: the drawing program itself over COM on Windows, the embedded drawing host
// elsewhere. With a document, the host opens it first, and a document that cannot be opened
// ends the program with a message.
#include "app/pluginmw.h"
#include "app/widgetdialogs.h"
#include "corel/automationobject.h"
#include "translations/language.h"

#include <QtGlobal>
#ifdef Q_OS_WIN
#include "corel/axapplication.h"
#else
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/output/hostprintsettings.h"
#endif

#include <QApplication>

#include <cstdio>
#include <new>

namespace {

int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The system's language for what is said before the window exists; the window then
    // installs the language chosen in its menu.
    Translations::install(Translations::forLocale(QLocale::system()));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "%s\n",
            qPrintable(QCoreApplication::translate("main", "usage: cutcompanion [DOCUMENT.svg]")));
        return 2;
    }
    PluginMW::Services services;
    services.installLanguage = Translations::install;
#ifdef Q_OS_WIN
    setApplicationFactory(createAxApplication);
#else
    setApplicationFactory(createHostApplication);
    services.openDocument = [](const QString &path, QString *error) {
        return DrawingHost::instance().openDocument(path, error) != nullptr;
    };
    services.currentDocument = [] {
        DrawingHost &host = DrawingHost::instance();
        const std::shared_ptr<HostDocument> document = host.activeDocument();
        return document ? host.filePathOf(document) : QString();
    };
    services.documentNotes = [] {
        DrawingHost &host = DrawingHost::instance();
        const std::shared_ptr<HostDocument> document = host.activeDocument();
        return document ? host.readerNotes(*document) : QStringList();
    };
    services.printedFile = [] {
        const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
        return document ? document->printSettings()->printedFile() : QString();
    };
#endif
    PluginMW window(std::move(services));
#ifndef Q_OS_WIN
    WidgetDialogs dialogs;
    // A drawing that cannot be written back after a command is reported at once; the
    // document keeps the changes, and the next command tries again.
    DrawingHost::instance().setSaveFailureHandler([&window, &dialogs](const QString &message) {
        std::fprintf(stderr, "cutcompanion: %s\n", qPrintable(message));
        dialogs.warning(&window, QObject::tr("警告"), message);
    });
    if (arguments.size() == 2) {
        QString error;
        // Through the window, so that the document counts among the recent ones.
        if (!window.openDocument(arguments.at(1), &error)) {
            std::fprintf(stderr, "cutcompanion: %s\n", qPrintable(error));
            dialogs.warning(nullptr, QObject::tr("警告"), error);
            return 1;
        }
    }
#endif
    window.show();
    const int status = app.exec();
#ifndef Q_OS_WIN
    // A command's changes are written once the event loop has them; none may stay behind.
    DrawingHost::instance().saveChangedDocuments();
#endif
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        return runProgram(argc, argv);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "cutcompanion: %s\n",
            qPrintable(QCoreApplication::translate("main", "out of memory")));
        return 1;
    }
}
