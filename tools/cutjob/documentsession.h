#pragma once

#include <QString>
#include <QStringList>

class CdrControl;

// One document command's drawing program: the embedded host with the SVG document open as
// its active document, as the window has it after Open. The host writes the document back
// (with its .orig backup) whenever a controller operation ends, as it does for the window;
// the session gathers what could not be written. Needs a QGuiApplication.
class DocumentSession
{
public:
    DocumentSession();
    ~DocumentSession();
    DocumentSession(const DocumentSession &) = delete;
    DocumentSession &operator=(const DocumentSession &) = delete;

    // False, with the window's status text and the reason in `message`, when the file
    // cannot be read.
    // Images linked by a relative name are looked up in `imageFolder`, or beside the file.
    bool open(const QString &path, QString *message, const QString &imageFolder = QString());

    // Writes back what is still unsaved; the reasons of every failed write since open(),
    // each once.
    QStringList saveFailures();

private:
    QStringList m_failures;
};
