#pragma once

#include "host/model/hostdocument.h"
#include "host/svg/svgsource.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Reads an SVG file into a document of the embedded host, taking from it what a renderer
// draws. The page takes the size of the outermost element (width and height in mm, cm, in,
// pt, pc or px at 96 per inch; the viewBox maps user units onto it by preserveAspectRatio).
// Each top-level group with inkscape:groupmode="layer" becomes a layer named by its
// inkscape:label, locked by sodipodi:insensitive and hidden (not visible, and so not
// printable) by display:none; the elements outside every layer make a layer "图层 1".
// Paths, rectangles, circles, ellipses, lines, polylines, polygons, text and flowed text (as
// glyph outlines) and images (as the outline of their opaque pixels, read as svgimages.h says)
// become shapes, with the
// transforms and viewports of their groups, nested svg elements and clones (use, symbol),
// their fill and stroke, and their clip paths. Nothing that is not drawn gives a shape:
// definitions, hidden elements (display:none, visibility:hidden, opacity 0), elements with
// neither fill nor stroke. The topmost layer is active, nothing is selected.
class SvgReader
{
public:
    struct Result
    {
        std::shared_ptr<HostDocument> document;
        SvgSource source;
        // Drawn elements that gave no shapes, by kind ("text", "image", "foreign object", ...).
        QMap<QString, int> skipped;
        // Faults in the data that the reader read past as librsvg does, with their counts.
        enum ReadPast
        {
            PathCutShort, // path data with an error: its path up to the error
            LengthNotGiven, // a length that cannot be read, taken as not given
            TransformNotGiven // a transform that cannot be read, taken as none
        };
        QMap<ReadPast, int> readPast;
        // "3 elements not turned into shapes: 2 text, 1 foreign object", then what was read
        // past: "1 path cut short at its error"; empty when none.
        QString skippedSummary() const;
        // The images neither traced nor printed, each with why: "photo.png: There is no
        // such file.".
        QStringList refusedImages;
        // "1 image not printed and not cut: photo.png: There is no such file."; empty when
        // every image was taken.
        QString refusedImagesSummary() const;
        // The first start tag that declares one namespace prefix twice (line 0: none), which
        // a strict XML parser refuses.
        qint64 repeatedPrefixLine = 0;
        QString repeatedPrefix;
    };

    // The document in the file's bytes (UTF-8); no value and the reason in `error` when the
    // bytes are not SVG, are cut short, or hold a value that cannot be read. Images given by
    // a relative file name are looked up in `baseDirectory`.
    static std::optional<Result> read(
        const QByteArray &bytes, QString *error, const QString &baseDirectory = QString());

    // What the reader's first pass finds in the bytes: their XML parsed into the element tree,
    // without the walk that turns it into shapes.
    struct Markup
    {
        bool asciiMarkup = false; // as SvgSource::asciiMarkup
        qint64 repeatedPrefixLine = 0; // as in Result
        QString repeatedPrefix;
    };
    // No value and the reason in `error` when the bytes are no SVG document's XML as `read`
    // takes it (not UTF-8, not well-formed, no <svg> outermost, nested too deep).
    static std::optional<Markup> readMarkup(const QByteArray &bytes, QString *error);
};
