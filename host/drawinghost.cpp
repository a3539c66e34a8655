/*
 * Keeps the open documents in one list and, for those read from disk, their SVG files in a second
 * one; a document created here appears in the first list alone. Opening or creating a document
 * also makes it active, through a weak pointer that does not own it. Commands call refreshed()
 * after their steps, which schedules a single pass of saveChangedDocuments() over the files. The
 * flag m_saveScheduled ties the two together: it merges repeated refreshes and lets a direct save
 * cancel the pending one.
 */
#include "host/drawinghost.h"

#include "fileio/shownname.h"
#include "host/model/hostdocument.h"
#include "host/output/printdialogsetup.h"
#include "host/svg/svgdocumentfile.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

namespace {

const double mmPerInch = 25.4;
// Page sizes are in inches, so A4 becomes about 8.27 by 11.69.
const QSizeF a4Portrait(210.0 / mmPerInch, 297.0 / mmPerInch);
const char firstLayerName[] = "Layer 1";

QStringList readerNotesOf(const SvgDocumentFile &file)
{
    QStringList notes;
    for (const QString &summary : { file.refusedImagesSummary(), file.skippedSummary() }) {
        if (!summary.isEmpty())
            notes << summary;
    }
    return notes;
}

} // namespace

DrawingHost::DrawingHost() = default;
DrawingHost::~DrawingHost() = default;

DrawingHost &DrawingHost::instance()
{
    static DrawingHost host;
    return host;
}

bool DrawingHost::acceptsProgId(const QString &progId)
{
    return versionOf(progId) != 0;
}

int DrawingHost::versionOf(const QString &progId)
{
    // The first alternative covers 14 to 19, the second 20 and 21. "CorelDraw.Application.17"
    // gives 17; a ProgID ending in 22, or one without a number, gives 0.
    static const QRegularExpression pattern(
        QStringLiteral("^CorelDraw\\.Application\\.(1[4-9]|2[01])$"));
    const QRegularExpressionMatch match = pattern.match(progId);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void DrawingHost::reset()
{
    // A scheduled save needs the files, so it runs before they are dropped; it also clears the
    // flag, which leaves the timer nothing to do. The handlers and the count of written files
    // survive a reset.
    if (m_saveScheduled)
        saveChangedDocuments();
    m_files.clear();
    m_documents.clear();
    // A caller may still hold the document, in which case the weak pointer would not expire by
    // itself.
    m_activeDocument.reset();
    m_visible = false;
    m_optimizing = false;
}

std::shared_ptr<HostDocument> DrawingHost::activeDocument() const
{
    return m_activeDocument.lock();
}

std::shared_ptr<HostDocument> DrawingHost::createDocument()
{
    std::shared_ptr<HostDocument> document
        = HostDocument::create(a4Portrait, QString::fromLatin1(firstLayerName));
    m_documents.append(document);
    m_activeDocument = document;
    return document;
}

std::shared_ptr<HostDocument> DrawingHost::openDocument(
    const QString &path, QString *error, const QString &imageFolder)
{
    std::shared_ptr<HostDocument> document;
    std::unique_ptr<SvgDocumentFile> file
        = SvgDocumentFile::open(path, &document, error, imageFolder);
    // Nothing has been changed up to here, which is why a failed opening leaves the documents and
    // the active one as they were.
    if (!file)
        return nullptr;
    for (const QString &summary : readerNotesOf(*file))
        qWarning("%s: %s", qPrintable(shownName(file->path())), qPrintable(summary));
    // A file opened again replaces its document: what is on disk now is what the commands
    // work on, and a change made by another program is no longer in the way.
    const QString canonical = QFileInfo(file->path()).canonicalFilePath();
    // Canonical paths resolve links and relative parts, so two spellings of one path find the same
    // entry.
    for (auto open = m_files.begin(); open != m_files.end(); ++open) {
        if (QFileInfo((*open)->path()).canonicalFilePath() != canonical)
            continue;
        const std::shared_ptr<HostDocument> stale = (*open)->document();
        // The new document takes over the old position, so the other documents keep their indexes.
        const int index = m_documents.indexOf(stale);
        if (index >= 0)
            m_documents[index] = document;
        else
            m_documents.append(document);
        *open = std::move(file);
        m_activeDocument = document;
        return document;
    }
    m_files.push_back(std::move(file));
    m_documents.append(document);
    m_activeDocument = document;
    return document;
}

QString DrawingHost::filePathOf(const std::shared_ptr<HostDocument> &document) const
{
    for (const std::unique_ptr<SvgDocumentFile> &file : m_files) {
        if (document && file->document() == document)
            return file->path();
    }
    return QString();
}

// Matches by address. The result belongs to m_files and becomes invalid on reset() or when the
// same file is opened again.
const SvgDocumentFile *DrawingHost::fileOf(const HostDocument &document) const
{
    for (const std::unique_ptr<SvgDocumentFile> &file : m_files) {
        if (file->document().get() == &document)
            return file.get();
    }
    return nullptr;
}

QStringList DrawingHost::readerNotes(const HostDocument &document) const
{
    const SvgDocumentFile *file = fileOf(document);
    return file ? readerNotesOf(*file) : QStringList();
}

bool DrawingHost::saveChangedDocuments(QStringList *errors)
{
    // Cleared first, so that a timer still waiting finds nothing to do.
    m_saveScheduled = false;
    bool saved = true;
    for (const std::unique_ptr<SvgDocumentFile> &file : m_files) {
        QString error;
        bool written = false;
        // Success includes a file that needed no writing; `written` tells the two apart for the
        // counter. After a failure the loop goes on with the remaining files.
        if (file->saveIfChanged(&error, &written)) {
            m_filesWritten += written ? 1 : 0;
            continue;
        }
        saved = false;
        if (errors)
            errors->append(error);
        // Called while m_files is being walked, so a handler must not open documents or reset the
        // host.
        if (m_saveFailureHandler)
            m_saveFailureHandler(error);
        else
            qWarning("%s", qPrintable(error));
    }
    return saved;
}

void DrawingHost::refreshed()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        saveChangedDocuments();
        return;
    }
    // Ten refreshes within one command lead to one timer and one save.
    if (m_saveScheduled)
        return;
    m_saveScheduled = true;
    // With the application as context object, the timer does not fire once the application is
    // destroyed.
    QTimer::singleShot(0, application, [this] {
        if (m_saveScheduled)
            saveChangedDocuments();
    });
}

void DrawingHost::setSaveFailureHandler(SaveFailureHandler handler)
{
    m_saveFailureHandler = std::move(handler);
}

void DrawingHost::setPrintDialogAnswer(PrintDialogAnswer answer)
{
    m_printDialogAnswer = std::move(answer);
}

bool DrawingHost::answerPrintDialog(QPrinter &printer, const QString &startFile) const
{
    // Set before the seam is asked, so a replacement answer sees the name too. Only the last
    // suffix goes: "plan.v2.svg" becomes "plan.v2".
    if (!startFile.isEmpty())
        printer.setDocName(QFileInfo(startFile).completeBaseName());
    if (m_printDialogAnswer)
        return m_printDialogAnswer(printer);
    // A widget dialog needs a QApplication; under a plain core application, or none, the answer is
    // a cancel.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    preparePrintDialog(dialog, startFile);
    return dialog.exec() == QDialog::Accepted;
}
