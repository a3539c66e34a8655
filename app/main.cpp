// cutcompanion [DOCUMENT.svg]: the window; with a document, the embedded drawing host
// opens it first, and a document that cannot be opened ends the program with a message.
#include "pluginmw.h"
#include "widgetdialogs.h"

#ifdef CUTCOMPANION_EMBEDDED_HOST
#include "drawinghost.h"
#endif

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: cutcompanion [DOCUMENT.svg]\n");
        return 2;
    }
    PluginMW window;
#ifdef CUTCOMPANION_EMBEDDED_HOST
    WidgetDialogs dialogs;
    // A drawing that cannot be written back after a command is reported at once; the
    // document keeps the changes, and the next command tries again.
    DrawingHost::instance().setSaveFailureHandler([&window, &dialogs](const QString &message) {
        std::fprintf(stderr, "cutcompanion: %s\n", qPrintable(message));
        dialogs.warning(&window, QObject::tr("警告"), message);
    });
    if (arguments.size() == 2) {
        QString error;
        if (!DrawingHost::instance().openDocument(arguments.at(1), &error)) {
            std::fprintf(stderr, "cutcompanion: %s\n", qPrintable(error));
            dialogs.warning(nullptr, QObject::tr("警告"), error);
            return 1;
        }
    }
#endif
    window.show();
    return app.exec();
}
