#pragma once

#include "host/model/hostdocument.h"
#include "host/svg/svgsource.h"

#include <QString>

// The text of an SVG file opened into the document, brought up to date with the document.
// Every element the host did not create stays exactly as it was read. A layer whose shapes,
// lock and visibility the commands left as they were read keeps its markup whole; a layer
// whose shapes changed (some deleted, some drawn) or whose flags changed gets a start tag
// with its lock (sodipodi:insensitive) and visibility (display:none when not visible; the
// printable state is the drawing program's own and is not written), loses the elements
// whose shapes are all gone and gains the new shapes as paths. Layers the host created are
// written as Inkscape layer groups after the last element of the drawing. What the writer
// adds takes the file's line end (CRLF or LF), and each namespace prefix it uses is declared
// once, on the tag, only where the elements around it do not bind it already.
// Geometry and style changes of shapes read from the file are not written: the commands
// change those only for the length of an export.
class SvgWriter
{
public:
    // `outOfReach`, when given, counts the shapes it writes that lie farther out than the
    // reader takes (a file that would not open again).
    static QString write(
        const HostDocument &document, const SvgSource &source, int *outOfReach = nullptr);
    // The same text for a renderer that shows what prints: every layer that is not printed is
    // hidden (the elements outside every layer are left out when their layer is not), and
    // images are as the reader took them (svgimages.h): linked files named for
    // embedPrintImages, refused images left out.
    static QString writeForPrint(const HostDocument &document, const SvgSource &source);
};
