#pragma once

#include <QByteArray>
#include <QSizeF>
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
    // The most primitives of one filter drawn: while it is drawn, each primitive's result is
    // another image of the page.
    int filterPrimitives = 0;
    int referenceDepth = 0; // the longest chain of clones, markers, masks, clips and patterns
    bool readable = true; // false when the text is not well-formed XML
};

RenderCost estimateRenderCost(const QByteArray &svg);

// The resolution at which a print draws filters and masks, which librsvg draws into images of
// the whole page: print resolution (300 dpi, at most 6,000 pixels along the page, never under
// 72 dpi), lowered where the page's images (one kept for each element drawn through them, and
// while one is drawn two more and one for each primitive of its filter) would take more than
// a print may, all told some 80 million pixels (about 3 s and 350 MB), down to a floor of
// 72 dpi or a quarter of a megapixel on the page, whichever is less. Past the floor the
// effects do not fit.
struct EffectsResolution
{
    double pixelsPerPoint = 0; // the device scale from PDF points; 0 when they do not fit
    double floorDpi = 0;
    bool lowered = false; // below print resolution so that the print fits

    bool fits() const { return pixelsPerPoint > 0; }
    double dpi() const { return pixelsPerPoint * 72.0; }
};

EffectsResolution effectsResolution(const QSizeF &pageInches, const RenderCost &cost);
