#include "host/svg/svgdocumentfile.h"

#include "fileio/drawinglock.h"
#include "fileio/inputfile.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "host/svg/compressedsvg.h"
#include "host/svg/readback.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>


namespace {

// Large enough for any drawing, small enough that a wrong file is refused at once.
constexpr qint64 maximumFileSize = 256 * 1024 * 1024;
// How long a save waits for another program of ours to finish with the file: the window
// must not stop answering for long. A cutjob command holds the lock already.
constexpr int lockWaitMs = 2000;

QString tr(const char *text)
{
    return QCoreApplication::translate("SvgDocumentFile", text);
}

} // namespace

std::unique_ptr<SvgDocumentFile> SvgDocumentFile::open(const QString &path,
    std::shared_ptr<HostDocument> *document, QString *error, const QString &imageFolder)
{
    const auto failed = [&](const QString &reason) {
        if (error)
            *error = tr("%1 cannot be opened. %2").arg(shownName(path), reason);
        return nullptr;
    };
    const QFileInfo info(path);
    const InputFile input = readInputFile(path, maximumFileSize);
    if (!input.bytes)
        return failed(input.error);
    const QByteArray &bytes = *input.bytes;
    // A compressed file (.svgz) is read as its text and written back compressed.
    QString reason;
    const bool compressed = isGzipped(bytes);
    const std::optional<QByteArray> text
        = compressed ? unpackGzip(bytes, maximumFileSize, &reason) : bytes;
    if (!text)
        return failed(reason);

    std::optional<SvgReader::Result> read = SvgReader::read(
        *text, &reason, imageFolder.isEmpty() ? info.absolutePath() : imageFolder);
    if (!read)
        return failed(reason);
    std::unique_ptr<SvgDocumentFile> opened(new SvgDocumentFile);
    opened->m_path = info.absoluteFilePath();
    opened->m_source = std::move(read->source);
    opened->m_compressed = compressed;
    opened->m_savedText = *text;
    opened->m_openedText = *text;
    opened->m_savedBytes = bytes;
    // A UTF-8 text the reader took went through its XML parse, which found all a strict
    // parser does but a prefix declared twice, which it notes: no second parse is needed.
    opened->m_sourceWellFormed = !read->source.asciiMarkup && read->repeatedPrefixLine == 0;
    if (opened->m_sourceWellFormed)
        opened->m_savedTextWellFormed = true;
    opened->m_document = read->document;
    opened->m_skippedSummary = read->skippedSummary();
    opened->m_refusedImagesSummary = read->refusedImagesSummary();
    if (document)
        *document = read->document;
    return opened;
}

QString SvgDocumentFile::backupPath() const
{
    const QString canonical = QFileInfo(m_path).canonicalFilePath();
    return (canonical.isEmpty() ? m_path : canonical) + QStringLiteral(".orig");
}

QByteArray SvgDocumentFile::composedText(SvgWriter::Report *report) const
{
    if (report)
        *report = SvgWriter::Report();
    const std::shared_ptr<HostDocument> owner = document();
    if (!owner)
        return m_savedText;
    // The source's text encodes to the bytes it was read from, as the reader checked.
    return SvgWriter::writeUtf8(*owner, m_source, m_openedText, report);
}

// What the writer made anew where it stands: after the source's prolog and the outermost
// element's start tag, and before its end tag.
QByteArray SvgDocumentFile::writtenInContext(const QString &written) const
{
    const QString &text = m_source.text;
    QString wrapped = m_source.rootIsEmptyElement
        ? text.left(m_source.rootEndTag - 2) + QLatin1Char('>')
        : text.left(m_source.rootStartTagEnd);
    wrapped += written;
    wrapped += QStringLiteral("</%1>").arg(m_source.rootQualifiedName);
    return wrapped.toUtf8();
}

// Whether the text the writer made opens again. None of the shapes it wrote may lie out of
// any page; the rest of what the reader's walk refuses lies in what it kept as it was read.
// Its XML: the source parsed whole when it was opened, and the writer replaced whole elements
// of it and added others before its end, so what it wrote, parsed where it stands, is all
// there is to parse. Any doubt and the whole text is parsed.
bool SvgDocumentFile::readsBackAsWritten(
    const QByteArray &text, const SvgWriter::Report &report, QString *reason) const
{
    if (report.outOfReach > 0) {
        *reason = report.outOfReach == 1
            ? tr("A shape it would write lies out of any page.")
            : tr("%1 shapes it would write lie out of any page.").arg(report.outOfReach);
        return false;
    }
    if (m_sourceWellFormed && parsesBack(writtenInContext(report.written), nullptr))
        return true;
    return parsesBack(text, reason);
}

bool SvgDocumentFile::savedTextWellFormed()
{
    if (!m_savedTextWellFormed)
        m_savedTextWellFormed = xmlWellFormednessError(m_savedText).isEmpty();
    return *m_savedTextWellFormed;
}

bool SvgDocumentFile::saveIfChanged(QString *error, bool *written)
{
    if (written)
        *written = false;
    if (!document())
        return true;
    SvgWriter::Report report;
    const QByteArray text = composedText(&report);
    if (text == m_savedText)
        return true;
    const auto failed = [&](const QString &reason) {
        if (error)
            *error = tr("The drawing could not be saved to %1. %2").arg(shownName(m_path), reason);
        return false;
    };
    // What the program could not read again never reaches the file or its copy.
    QString broken;
    if (!readsBackAsWritten(text, report, &broken)) {
        if (!savedTextWellFormed())
            return failed(tr("It was not well-formed XML when it was opened and the program "
                             "could not mend it, so nothing was written and the file was left "
                             "as it is. %1")
                              .arg(broken));
        return failed(tr("The program produced a broken file, so nothing was written and the "
                         "file was left as it is. %1")
                          .arg(broken));
    }
    const std::optional<QByteArray> bytes = m_compressed ? packGzip(text) : text;
    if (!bytes)
        return failed(tr("It could not be compressed."));

    // From the check to the rename no other program of ours may change the file.
    DrawingLock lock(m_path);
    switch (lock.acquire(lockWaitMs)) {
    case DrawingLock::Outcome::Acquired:
        break;
    case DrawingLock::Outcome::Busy:
        return failed(tr("Another program is changing the file; it was left as it is. Try "
                         "again when that program has finished."));
    case DrawingLock::Outcome::Failed:
        return failed(lock.error() + QLatin1Char(' ') + tr("The file was left as it is."));
    }
    // A file that is gone can be written anew; one that changed holds someone's work.
    QFile current(m_path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return failed(current.errorString() + QLatin1Char('.'));
        if (current.read(m_savedBytes.size() + 1) != m_savedBytes)
            return failed(tr("The file was changed by another program since it was opened; it "
                             "was left as it is. Open it again to go on."));
        current.close();
        if (!QFileInfo(m_path).isWritable())
            return failed(tr("The file is read-only."));
    }
    // The first write after opening keeps the file as the user left it, unless it was not
    // well-formed XML (as an older version could write): the copy there stays.
    if (!m_backedUp && current.exists() && savedTextWellFormed()) {
        const QString backup = saveFile(backupPath(), m_savedBytes);
        if (!backup.isEmpty())
            return failed(tr("Its copy as it was opened could not be kept as %1: %2 The file "
                             "was left as it is.")
                              .arg(shownName(backupPath()), backup));
    }
    m_backedUp = true;
    // A drawing opened through a link is written at the link's target; the link stays.
    const QString reason = saveFile(m_path, *bytes, Links::Followed);
    if (!reason.isEmpty())
        return failed(reason);
    m_savedBytes = *bytes;
    m_savedText = text;
    m_savedTextWellFormed = true; // it read back
    if (written)
        *written = true;
    return true;
}
