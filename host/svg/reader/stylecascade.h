#pragma once

#include "host/svg/glyphoutlines.h"
#include "host/svg/svgvalues.h"

#include <QColor>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

// The properties an element takes from its parents and sets for its children: paint,
// stroke, font, text and markers, each read by a function of its own.
namespace svgreader {

// The properties that children take from their parents.
struct Style
{
    enum Anchor
    {
        Start,
        Middle,
        End
    };

    SvgPaint fill{ SvgPaint::Color, QColor(Qt::black), QString() };
    SvgPaint stroke{ SvgPaint::None, QColor(), QString() };
    double fillOpacity = 1.0;
    double strokeOpacity = 1.0;
    double strokeWidth = 1.0; // user units of the element that set it
    QColor color = QColor(Qt::black);
    Qt::FillRule fillRule = Qt::WindingFill;
    Qt::FillRule clipRule = Qt::WindingFill;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    Qt::PenCapStyle cap = Qt::FlatCap;
    double miterLimit = 4.0;
    bool visible = true;
    SvgFont font;
    Anchor anchor = Start;
    bool preserveSpace = false;
    // The lines drawn with text, in its paint and its font's metrics, and how far its
    // baseline is raised: each element's shift adds to its parent's.
    enum Decoration
    {
        Underline = 1,
        Overline = 2,
        LineThrough = 4
    };
    int decoration = 0;
    double baselineShift = 0.0;
    // Vertical writing-mode: the angle the glyphs are turned by, 90 (clockwise) or -90; 0 for
    // horizontal text.
    int verticalTurn = 0;
    // unicode-bidi of the element, which passes to no child; direction is in the font.
    QString unicodeBidi;
    // What context-fill and context-stroke paint with: in a marker, the marked shape's paint.
    // Paint order and dashes as written; they matter only where the host writes the text's
    // outlines for printing.
    QString paintOrder;
    QString dashArray;
    QString dashOffset;
    SvgPaint contextFill{ SvgPaint::None, QColor(), QString() };
    SvgPaint contextStroke{ SvgPaint::None, QColor(), QString() };
    // The ids of the markers drawn at a shape's first, middle and last vertices.
    QString markerStart;
    QString markerMid;
    QString markerEnd;
};

// A property of the element as its style declaration, or else its presentation attribute,
// gives it; empty when neither does or it says "inherit".
using PropertyOf = std::function<QString(const char *name)>;

void cascadePaint(Style &style, const PropertyOf &property);
void cascadeStroke(Style &style, const PropertyOf &property, const QSizeF &viewport);
void cascadeFont(Style &style, const PropertyOf &property, const QSizeF &viewport);
void cascadeText(
    Style &style, const PropertyOf &property, const QStringRef &xmlSpace, const QSizeF &viewport);
// The marker shorthand is a property of style sheets only: the declarations give it as its
// three longhands.
void cascadeMarkers(Style &style, const PropertyOf &property);
void cascadeStyle(
    Style &style, const PropertyOf &property, const QStringRef &xmlSpace, const QSizeF &viewport);

// "url(#id)" or "#id" to "id"; empty for anything else.
QString referencedId(QString text);
// A number of the form SVG gives opacities, plain or in percent; no value when unreadable.
std::optional<double> fraction(const QString &text);

} // namespace svgreader
