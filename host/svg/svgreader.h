#pragma once

#include "host/model/hostdocument.h"
#include "host/svg/svgsource.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reads an SVG file into a document of the embedded host. The page takes the size of the
// outermost element (width and height in mm, cm, in, pt, pc or px at 96 per inch; the
// viewBox maps user units onto it). Each top-level group with inkscape:groupmode="layer"
// becomes a layer named by its inkscape:label, locked by sodipodi:insensitive and not
// printable when hidden (display:none); the elements outside every layer make a layer
// "图层 1". Paths, rectangles, circles, ellipses, lines, polylines and polygons become
// shapes, with the transforms of their groups, their fill and their stroke. Text, images,
// references (use), definitions and hidden elements give no shapes; they stay in the file.
// The topmost layer is active, nothing is selected.
class SvgReader
{
public:
    struct Result
    {
        std::shared_ptr<HostDocument> document;
        SvgSource source;
    };

    // The document in the file's bytes (UTF-8); no value and the reason in `error` when the
    // bytes are not SVG, are cut short, or hold a value that cannot be read.
    static std::optional<Result> read(const QByteArray &bytes, QString *error);
};
