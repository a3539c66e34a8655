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
    // What a write made anew, for the check that its text opens again.
    struct Report
    {
        // The shapes it wrote that lie farther out than the reader takes.
        int outOfReach = 0;
        // Every layer group it rewrote or added, one after another: all the text that is not
        // the source's as it was read, but for the elements it left out.
        QString written;
        // It made no edit: the text is the source's as it was read.
        bool unchanged = false;
    };
    static QString write(
        const HostDocument &document, const SvgSource &source, Report *report = nullptr);
    // The same text as UTF-8, from `read`, the bytes the source's text was read from (its
    // byte order mark, if any, then the text's UTF-8): what it keeps is copied from those
    // bytes rather than encoded anew.
    static QByteArray writeUtf8(const HostDocument &document, const SvgSource &source,
        const QByteArray &read, Report *report = nullptr);
    // The same text for a renderer that shows what prints: every layer that is not printed is
    // hidden (the elements outside every layer are left out when their layer is not), and
    // images are as the reader took them (svgimages.h): linked files named for
    // embedPrintImages, refused images left out.
    static QString writeForPrint(const HostDocument &document, const SvgSource &source);
};
