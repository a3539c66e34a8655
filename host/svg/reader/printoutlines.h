#pragma once

#include "host/svg/reader/elementtree.h"
#include "host/svg/reader/stylecascade.h"

#include <QString>
#include <QXmlStreamAttributes>

// The glyph outlines of text set along a path go into the print as paths of their own (the
// renderer that prints leaves such text out): how they are painted, and the effects of the
// element they follow.
namespace svgreader {

// The style declarations that paint the outlines as the text is painted. Stroke widths
// scale from the text's user space (`toPageScale`) to that of the element the outlines
// follow (`fileElementScale`).
QString printOutlineStyle(const Style &style, double toPageScale, double fileElementScale);
// The element's opacity, clip path, mask and filter, as written.
QXmlStreamAttributes printOutlineEffects(const Node &element);

} // namespace svgreader
