#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class HostDocument;
class QPrinter;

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
class DrawingHost
{
public:
    using PrintDialogAnswer = std::function<bool(QPrinter &printer)>;

    static DrawingHost &instance();

    // "CorelDraw.Application.14" to "CorelDraw.Application.21".
    static bool acceptsProgId(const QString &progId);
    // The ProgID's version (14 to 21); 0 for a ProgID the host does not accept.
    static int versionOf(const QString &progId);

    void reset();

    const QVector<std::shared_ptr<HostDocument>> &documents() const { return m_documents; }
    std::shared_ptr<HostDocument> activeDocument() const;
    // A new A4 portrait document with one layer, made the active document.
    std::shared_ptr<HostDocument> createDocument();

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isOptimizing() const { return m_optimizing; }
    void setOptimizing(bool optimizing) { m_optimizing = optimizing; }

    void setPrintDialogAnswer(PrintDialogAnswer answer);
    // The seam's answer when set; otherwise Qt's print dialog, except on a platform without
    // a screen (offscreen, minimal), where no one could answer it: there it is cancelled.
    bool answerPrintDialog(QPrinter &printer) const;

private:
    DrawingHost() = default;

    QVector<std::shared_ptr<HostDocument>> m_documents;
    std::weak_ptr<HostDocument> m_activeDocument;
    bool m_visible = false;
    bool m_optimizing = false;
    PrintDialogAnswer m_printDialogAnswer;
};
