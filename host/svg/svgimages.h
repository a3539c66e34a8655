#pragma once

#include <QByteArray>
#include <QHash>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The pictures of one drawing's image elements, as the tracer cuts around them and as the
// print shows them: the same pictures for both. A picture is an embedded data: URI or a file
// of this computer (relative names against the drawing's folder, or the folder given for
// it), read through the checked reader: plain files the user can read only, within the
// limits below, its size in pixels read from its header before anything is decoded. The
// print copy gets a linked file as its bytes, read again through the same checks when it
// prints, so the renderer never opens a path itself; an image refused here is neither traced
// nor printed, and the summary names it.
namespace SvgImageLimits {
// What a desktop survives: a picture of 100 million pixels (a 300 dpi photograph of 85 x
// 85 cm) decodes to 400 MB, and the renderer and the tracer each hold a copy or two of what
// they decode; 400 million pixels a drawing (1.6 GB decoded), counted for every image
// element as the renderer decodes each one, keeps a print or a trace of the whole under a
// few gigabytes. Linked files go into the print copy as base64 for every element, which the
// renderer's parser copies again: 512 MB of them keeps that copy near 1.4 GB.
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
constexpr qint64 kMaxImagePixels = 100 * 1000 * 1000;
constexpr qint64 kMaxDrawingPixels = 400 * 1000 * 1000;
constexpr qint64 kMaxLinkedBytes = 512 * 1024 * 1024;
} // namespace SvgImageLimits

// A picture an href names, read and checked but not decoded.
struct ImageFile
{
    QByteArray bytes; // as encoded
    QSize size; // in pixels, from the header
    // The header tells it has no alpha channel and the file ends whole: it prints as its
    // rectangle.
    bool opaque = false;
    QString path; // the linked file, absolute; empty for a data: URI
    QString error; // why it is refused, a sentence; empty when it may be decoded
    QByteArray drawing; // an SVG image (or SVGZ) as its text: a drawing, not a picture
    bool headerOnly = false; // `bytes` are the start of an embedded picture, enough for its header
};
// With `headerOnly`, an embedded picture is decoded from base64 only as far as its header
// needs (the whole when the start does not tell its size and kind).
ImageFile readImageFile(
    const QString &reference, const QString &baseDirectory, bool headerOnly = false);
// The text of an SVG drawing, unpacked from gzip when packed; none for any other bytes.
std::optional<QByteArray> svgDrawingText(const QByteArray &bytes);

class SvgImages
{
public:
    // Without `linkedFiles`, only embedded images are taken, as in a drawing that is itself
    // shown as an image.
    explicit SvgImages(QString baseDirectory, bool linkedFiles = true)
        : m_baseDirectory(std::move(baseDirectory))
        , m_linkedFiles(linkedFiles)
    { }

    struct Picture
    {
        QSize size;
        QPainterPath outline; // of its opaque pixels, in pixels; empty when not traced
        QByteArray drawing; // for an SVG image, its text: the drawing it shows
    };
    // The picture of an image element (numbered as the caller tells the file's elements
    // apart) whose href is `reference`, decoded and traced when `traced`; null when it is
    // refused. Each reference is read and traced once, clones and repeats of it included.
    const Picture *picture(int element, const QString &reference, bool traced);
    // Whether the element was taken, and the linked file the print copy gets for it (empty
    // for an embedded picture). An element never asked for is not known.
    bool isKnown(int element) const { return m_elements.contains(element); }
    bool isTaken(int element) const { return m_elements.value(element).taken; }
    QString linkedFile(int element) const { return m_elements.value(element).file; }
    // "photo.png: It is not a plain file (...)." for each refused picture, once each.
    const QStringList &refusals() const { return m_refusals; }

private:
    struct Entry
    {
        ImageFile file; // its bytes are let go once the picture is traced
        Picture picture;
        bool traced = false;
    };
    struct Element
    {
        bool taken = false;
        QString file;
    };
    Entry &entry(const QString &reference);
    // Why the element's picture would take the drawing past its limits; empty when it fits,
    // and then it is counted.
    QString admit(const ImageFile &file);
    bool refuse(int element, const QString &reference, const QString &reason);

    const QString m_baseDirectory;
    const bool m_linkedFiles = true;
    QHash<QString, Entry> m_entries;
    QHash<int, Element> m_elements;
    QStringList m_refusals;
    qint64 m_drawingPixels = 0;
    qint64 m_linkedBytes = 0;
};

// The href of an image element in the print copy: the linked file of that number in the
// list that goes with the copy. embedPrintImages puts the file's bytes in its place.
QString printImageReference(int file);
// The print copy (UTF-8) with each printImageReference replaced by a data: URI of its file,
// read again through the checked reader; a file that no longer passes (changed since the
// drawing was read) is left out of the print, an empty data: URI, and the warning log says
// why. `takePhoto`, when given, may take a file's bytes for itself and give the href that
// goes in their place instead.
using PhotoTaker = std::function<QByteArray(const QByteArray &bytes)>;
QByteArray embedPrintImages(
    const QByteArray &printText, const QStringList &files, const PhotoTaker &takePhoto = {});

// The start tag `startTag` as written, with every attribute of the qualified names `hrefs`
// taken out and href="`reference`" put in after the element's name.
QString startTagWithHref(
    const QString &startTag, const QStringList &hrefs, const QString &reference);
