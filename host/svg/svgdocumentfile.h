#pragma once

#include "host/svg/svgsource.h"
#include "host/svg/svgwriter.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class HostDocument;

// A document opened from an SVG file, plain or compressed (.svgz, written back compressed),
// and the file it goes back to. Saving writes the
// document's text beside the file and renames it over the file (fileio/savefile.h), so a failed
// write leaves the file as it was; it writes only when the text differs from what the
// file holds, and it refuses when the file was changed by someone else since it was
// opened or last saved, so that their work is not overwritten; from that check to the
// rename it holds the drawing's lock (fileio/drawinglock.h), waiting a moment at most for
// another program of ours. Before the first write after opening, the file as it was opened
// is kept beside it as "<name>.orig" (replacing an older one, never written through a link);
// when that copy cannot be made, nothing is written. A drawing opened through a link is
// written at its target and the link stays.
class SvgDocumentFile
{
public:
    // The file, with the document it holds in `document`; null, with the reason in
    // `error`, when it cannot be read. The caller keeps the document alive. Images linked by
    // a relative name are looked up in `imageFolder`, or beside the file without one.
    static std::unique_ptr<SvgDocumentFile> open(const QString &path,
        std::shared_ptr<HostDocument> *document, QString *error,
        const QString &imageFolder = QString());

    const QString &path() const { return m_path; }
    // Where the file as it was opened is kept: beside the drawing itself, also when it was
    // opened through a link, as the copy belongs with the file whose content it keeps.
    QString backupPath() const;
    // "3 elements not turned into shapes: 2 text, 1 image" for the file as read; empty
    // when everything drawn became shapes.
    const QString &skippedSummary() const { return m_skippedSummary; }
    // "1 image not printed and not cut: photo.png: There is no such file."; empty when
    // every image was taken.
    const QString &refusedImagesSummary() const { return m_refusedImagesSummary; }
    // What the file held when it was opened, for writers other than the save.
    const SvgSource &source() const { return m_source; }
    std::shared_ptr<HostDocument> document() const { return m_document.lock(); }

    // The text the document would be written as now, before any compression, and what the
    // writer made anew in it (`report`, when given).
    QByteArray composedText(SvgWriter::Report *report = nullptr) const;
    // Writes the document when its text changed; false with the reason when the file
    // cannot be written or was changed on disk. A closed document has nothing to save.
    // `written` tells whether the file was written.
    bool saveIfChanged(QString *error, bool *written = nullptr);

private:
    SvgDocumentFile() = default;
    // Whether the text last read or written is well-formed XML, found out once.
    bool savedTextWellFormed();
    bool readsBackAsWritten(
        const QByteArray &text, const SvgWriter::Report &report, QString *reason) const;
    QByteArray writtenInContext(const QString &written) const;

    QString m_path;
    SvgSource m_source;
    QByteArray m_savedBytes; // what the file holds as far as this object knows
    QByteArray m_savedText; // the same unpacked
    QByteArray m_openedText; // the text as it was opened, unpacked
    bool m_compressed = false;
    bool m_backedUp = false;
    std::optional<bool> m_savedTextWellFormed;
    bool m_sourceWellFormed = false; // the text as opened, by the parse that opened it
    QString m_skippedSummary;
    QString m_refusedImagesSummary;
    std::weak_ptr<HostDocument> m_document;
};
