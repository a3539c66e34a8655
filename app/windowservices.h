#pragma once

#include "app/sendqueue.h"
#include "translations/language.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CdrControl;
class CutterDiscovery;
class Dialogs;

// What the main window reaches outside itself. Tests replace each part; an empty member
// keeps the real one (withDefaults).
struct WindowServices
{
    using DiscoveryFactory = std::function<std::unique_ptr<CutterDiscovery>()>;
    using ControllerFactory = std::function<std::unique_ptr<CdrControl>(const QString &progId)>;
    // The hand-over of one job to the USB worker, as the send queue makes it.
    using Transfer = SendQueue::Transfer;
    // Opens a drawing as the drawing program's active document; false with the reason in
    // `error` when it cannot be opened.
    using DocumentOpener = std::function<bool(const QString &path, QString *error)>;
    // The file of the drawing program's active document; empty for a drawing with no file
    // yet, or when no document is open.
    using DocumentPath = std::function<QString()>;
    // What the drawing program could not take from the drawing it just opened ("3 elements
    // not turned into shapes: …"), one text each.
    using DocumentNotes = std::function<QStringList()>;
    // The file the last print went into when the print dialog chose printing to a file;
    // empty when it went to a printer.
    using PrintedFile = std::function<QString()>;
    // Shows a folder in the desktop's file manager; false when that failed.
    using FolderOpener = std::function<bool(const QString &folder)>;
    // Puts the program's texts in a language for the whole process; false when that failed.
    using LanguageInstaller = std::function<bool(Translations::Language language)>;

    QString dataParent; // folder that holds the data folder; empty: shared documents
    DiscoveryFactory discovery; // one discovery per refresh of the cutter list
    ControllerFactory controller; // one controller per command
    std::shared_ptr<Dialogs> dialogs; // message boxes and file dialogs
    Transfer transfer; // the send command's hand-over to the USB worker
    // Where the program is its own drawing program, the way to open an SVG file in it;
    // empty elsewhere: the window then takes no dropped files and offers no Open.
    DocumentOpener openDocument;
    // Which document the commands work on; empty: the window does not name one.
    DocumentPath currentDocument;
    // Empty: the window has nothing to add to an opening or a print.
    DocumentNotes documentNotes;
    PrintedFile printedFile;
    FolderOpener openFolder; // "Open data folder" in the window's menu
    // The stored language at start and the menu's choice later go through it; empty:
    // no translation is installed, the source texts stay and the menu offers no choice.
    LanguageInstaller installLanguage;

    // The same services with the real one in each empty member but the document ones and
    // the language: the shared documents folder, the USB (and on Linux CUPS) cutters, the
    // drawing program's controller, the widget dialogs and the file manager.
    static WindowServices withDefaults(WindowServices services);
};
