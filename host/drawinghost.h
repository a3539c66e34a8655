#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class HostDocument;
class QPrinter;
class SvgDocumentFile;

// The process-wide state of the embedded drawing host: the open documents and the active
// one, and the application's own flags. It lives as long as the process, as a running
// drawing program outlives the commands that talk to it; every application handle created
// for a ProgID works on this one instance. GUI thread only.
//
// Seams for tests and callers:
// - reset() closes every document and clears the flags (a fresh start of the program).
// - setPrintDialogAnswer() replaces the print dialog: the function gets the printer the
//   dialog would edit (a test may point it at a PDF file) and returns the operator's answer.
//   An empty function restores the real dialog.
// - documents()/activeDocument() give the model itself, for fixtures and checks.
// - setSaveFailureHandler() receives the message when a document opened from a file cannot
//   be written back; without one the message goes to the warning log.
//
// Documents opened from SVG files are written back, if their text changed (see
// svgdocumentfile.h), once the command that refreshed the application is over: a command
// refreshes after each of its steps, and its drawing is written once, at its end.
class DrawingHost
{
public:
    using PrintDialogAnswer = std::function<bool(QPrinter &printer)>;
    using SaveFailureHandler = std::function<void(const QString &message)>;

    static DrawingHost &instance();

    // "CorelDraw.Application.14" to "CorelDraw.Application.21".
    static bool acceptsProgId(const QString &progId);
    // The ProgID's version (14 to 21); 0 for a ProgID the host does not accept.
    static int versionOf(const QString &progId);

    ~DrawingHost();
    DrawingHost(const DrawingHost &) = delete;
    DrawingHost &operator=(const DrawingHost &) = delete;

    void reset();

    const QVector<std::shared_ptr<HostDocument>> &documents() const { return m_documents; }
    std::shared_ptr<HostDocument> activeDocument() const;
    // A new A4 portrait document with one layer, made the active document.
    std::shared_ptr<HostDocument> createDocument();
    // The drawing of an SVG file as a new document, made the active document; null with the
    // reason in `error` when the file cannot be read (the documents stay as they were). A
    // file that is open already is read anew: its new document takes the old one's place.
    // What the reader could not turn into shapes goes to the warning log, once per opening.
    // Images linked by a relative name are looked up in `imageFolder`, or beside the file.
    std::shared_ptr<HostDocument> openDocument(
        const QString &path, QString *error = nullptr, const QString &imageFolder = QString());
    // The file a document was opened from; empty for a document created here.
    QString filePathOf(const std::shared_ptr<HostDocument> &document) const;
    // The file a document was opened from; null for a document created here.
    const SvgDocumentFile *fileOf(const HostDocument &document) const;
    // What the reader could not take from the file a document was opened from: the images
    // it refused, then the elements that gave no shapes; empty when it took everything, and
    // for a document created here.
    QStringList readerNotes(const HostDocument &document) const;
    // Writes back every document opened from a file whose text changed. False when one
    // could not be written; each failure goes to the save failure handler and to `errors`.
    bool saveChangedDocuments(QStringList *errors = nullptr);
    void setSaveFailureHandler(SaveFailureHandler handler);
    // A step of a command is done: its changes reach the files when control returns to the
    // event loop, that is when the command is over, or at once where there is no
    // application object. A caller that runs commands without returning to the event loop
    // saves at their end itself (saveChangedDocuments).
    void refreshed();
    // How many times a drawing file was written since the process started.
    int filesWritten() const { return m_filesWritten; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isOptimizing() const { return m_optimizing; }
    void setOptimizing(bool optimizing) { m_optimizing = optimizing; }

    void setPrintDialogAnswer(PrintDialogAnswer answer);
    // The seam's answer when set; otherwise Qt's print dialog, except on a platform without
    // a screen (offscreen, minimal), where no one could answer it: there it is cancelled.
    // The printer carries the document's name; the dialog's file output starts at
    // `startFile` (see preparePrintDialog).
    bool answerPrintDialog(QPrinter &printer, const QString &startFile = QString()) const;

private:
    DrawingHost();

    QVector<std::shared_ptr<HostDocument>> m_documents;
    std::vector<std::unique_ptr<SvgDocumentFile>> m_files;
    SaveFailureHandler m_saveFailureHandler;
    std::weak_ptr<HostDocument> m_activeDocument;
    bool m_visible = false;
    bool m_optimizing = false;
    bool m_saveScheduled = false;
    int m_filesWritten = 0;
    PrintDialogAnswer m_printDialogAnswer;
};
