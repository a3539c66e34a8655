/*
 * Opens drawings and gives the file dialogs their starting places, by way of service callbacks
 * that may be unset. open() runs the service under a progress text and then adds the path to the
 * recent list, which openFolder() falls back on when no document is active. chooseOutput()
 * remembers the chosen folder, where suggestedFile() starts the next dialog without a document.
 */
#include "app/windowdocuments.h"

#include "app/busycursor.h"
#include "app/dialogs.h"
#include "app/recentdocuments.h"
#include "app/statusprogress.h"

#include <QDir>
#include <QFileInfo>

// The services and the status line are held by reference, so both must outlive this object.
WindowDocuments::WindowDocuments(
    const WindowServices &services, QString configPath, StatusLine &statusLine)
    : m_services(services)
    , m_configPath(std::move(configPath))
    , m_statusLine(statusLine)
{ }

bool WindowDocuments::open(const QString &path, QString *error, QStringList *notes) const
{
    if (!canOpen()) {
        if (error)
            *error = tr("Documents cannot be opened from this window.");
        return false;
    }
    QString reason;
    bool opened = false;
    {
        // The caller says how it went; the line must not go on saying it is opening, and a
        // failure it still shows (a settings file passed by at start) comes back after.
        const StatusProgress progress(
            m_statusLine, tr("Opening %1…").arg(QFileInfo(path).fileName()));
        const BusyCursor busy;
        opened = m_services.openDocument(path, &reason);
    }
    if (!opened) {
        if (error)
            *error = reason;
        return false;
    }
    // `notes` must not be null when the service supplies notes, whereas `error` may be; without
    // the service the list stays as it was.
    if (m_services.documentNotes)
        *notes = m_services.documentNotes();
    RecentDocuments::add(m_configPath, path);
    return true;
}

QString WindowDocuments::chooseToOpen(Dialogs &dialogs, QWidget *parent) const
{
    return dialogs.openFileName(
        parent, tr("Open drawing"), openFolder(), tr("SVG drawing (*.svg *.svgz);;All files (*)"));
}

QString WindowDocuments::chooseOutput(Dialogs &dialogs, QWidget *parent, const QString &caption,
    const QString &extension, const QString &filter)
{
    const QString path = dialogs.saveFileName(parent, caption, suggestedFile(extension), filter);
    if (path.isEmpty())
        return QString();
    const QString named = withExtension(path, extension);
    // Reached only after a choice, so a cancelled dialog keeps the earlier folder.
    m_lastOutputFolder = QFileInfo(named).absolutePath();
    return named;
}

QString WindowDocuments::active() const
{
    return m_services.currentDocument ? m_services.currentDocument() : QString();
}

QString WindowDocuments::suggestedFile(const QString &extension) const
{
    const QString path = active();
    if (!path.isEmpty()) {
        // Only the last suffix is replaced: a.b.svg with the extension plt suggests a.b.plt.
        const QFileInfo document(path);
        return document.absoluteDir().filePath(
            document.completeBaseName() + QLatin1Char('.') + extension);
    }
    // Without a document this is a folder alone, with no file name.
    return m_lastOutputFolder.isEmpty() ? m_services.dataParent : m_lastOutputFolder;
}

QString WindowDocuments::openFolder() const
{
    QString path = active();
    // value(0) of an empty list is an empty string, which leads on to the data folder's parent.
    if (path.isEmpty())
        path = RecentDocuments::load(m_configPath).value(0);
    return path.isEmpty() ? m_services.dataParent : QFileInfo(path).absolutePath();
}

QString WindowDocuments::withExtension(const QString &fileName, const QString &extension)
{
    // Any suffix counts, not just the wanted one: with plt, job.txt stays, while both job and job.
    // become job.plt.
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString named = fileName;
    if (!named.endsWith(QLatin1Char('.')))
        named += QLatin1Char('.');
    return named + extension;
}
