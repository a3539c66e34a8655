#pragma once

#include <QByteArray>
#include <QtGlobal>

// What librsvg would have to do to draw an SVG text, counted before it is handed the text: a
// small file can ask, through clones of clones, markers on markers' paths or masks of masks,
// for more elements than a render can take in seconds, or nest references deeper than its
// stack holds. Each element counts every time it is drawn; elements in another vocabulary,
// hidden ones (display:none) and definitions that nothing draws count nothing.
struct RenderCost
{
    qint64 elements = 0; // elements drawn
    // Elements drawn through a filter or a mask: librsvg paints each into an image the size
    // of the whole page at the device resolution, and cairo's PDF keeps every such image
    // until the page is written.
    qint64 pageImages = 0;
    int referenceDepth = 0; // the longest chain of clones, markers, masks, clips and patterns
    bool readable = true; // false when the text is not well-formed XML
};

RenderCost estimateRenderCost(const QByteArray &svg);
