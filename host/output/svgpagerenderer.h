#pragma once

#include "host/output/printphotos.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QVector>

class QIODevice;

class HostDocument;
class HostPage;

// What the host prints: the document's SVG as the host would write it, with every layer that
// is not printed hidden, rendered by librsvg onto a one-page cairo PDF of the page's size. The
// printer gets the same PDF as a publication, so print, PDF and the drawing program agree.

// The SVG text to render, and the file its relative links (linked images) resolve against.
struct PrintedSvg
{
    QByteArray text;
    QString baseFile; // empty for a document that did not come from a file
    // The reader left out clones or markers past its budget: a print would not match the cut.
    bool repeatsCutShort = false;
    // Large JPEG photos, each named in the text by its photoStandIn: drawn with their own
    // bytes where they are drawn first, else put back into the text for librsvg.
    QVector<PrintPhoto> photos;
};

struct PdfMetadata
{
    QString title;
    QString author;
    QString subject;
    QString keywords;
};

// The document as it prints now: the file's text with what the commands drew, or for a
// document created here the SVG the host writes for a new drawing of its page.
PrintedSvg printedSvg(const HostDocument &document);

// A vector PDF of one page of `pageSize` inches (text as text, images at their own resolution,
// filters and masks, which librsvg draws as images, at 300 dpi on sheets up to 50 cm, lower
// where so many would not print in seconds: see effectsResolution()) with the metadata and
// the program as its creator; empty with the reason in `error` when the SVG repeats more than
// renders in seconds or its filters would not print in seconds even at the floor's resolution
// (both told before rendering), when librsvg cannot read the SVG or cairo cannot write the
// PDF. The text is let go once librsvg has read it: hand it over moved where a photo sheet
// should print lean.
QByteArray renderSvgAsPdf(
    PrintedSvg svg, const QSizeF &pageSize, const PdfMetadata &metadata, QString *error);
// The same PDF written into `device` as cairo makes it, never held whole in memory; false
// with the reason in `error` when it is not made or a write fails (what was written is then
// the caller's to throw away).
bool renderSvgAsPdf(PrintedSvg svg, const QSizeF &pageSize, const PdfMetadata &metadata,
    QIODevice &device, QString *error);

// The document's page as it prints now, as a PDF.
QByteArray renderPrintedPdf(
    const HostDocument &document, const PdfMetadata &metadata, QString *error);
// The same written into `device` as renderSvgAsPdf() writes it.
bool renderPrintedPdf(
    const HostDocument &document, const PdfMetadata &metadata, QIODevice &device, QString *error);
// The same written to the file `path` whole or not at all (see saveFile); the reason why not
// in `error`.
bool savePrintedPdf(
    const HostDocument &document, const PdfMetadata &metadata, const QString &path, QString *error);

// After a print or a publication the drawing shows what was printed: each layer of the page
// becomes visible exactly when it is printed (guide, crease and cut layers hide).
void showOnlyPrintedLayers(HostPage &page);
