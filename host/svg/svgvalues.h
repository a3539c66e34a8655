#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <optional>

// SVG attribute values read with svgpp: path data, transform lists, lengths, point lists,
// view boxes, paints and style declarations. Each gives no value for text it cannot read.

// Path data with every command in absolute form; arcs and quadratic curves become cubics.
// Values that are not finite or lie beyond any drawing's size make it unreadable. Data with
// an error part-way gives its path up to the error, as SVG renders it, with `complete` (if
// given) false.
std::optional<QPainterPath> parseSvgPathData(const QString &text, bool *complete = nullptr);
// One command of path data as it is written, in absolute form: where it ends and, for a curve
// or an arc, the control points it leaves its start and reaches its end towards (an arc is
// one command, whatever number of curves draws it; one that ends where it starts is none).
struct SvgPathCommand
{
    enum Kind
    {
        Move,
        Line,
        Curve,
        Close
    };
    Kind kind = Move;
    QPointF control1;
    QPointF control2;
    QPointF end;
};
// The commands up to an error part-way, as the path is read.
std::optional<QVector<SvgPathCommand>> parseSvgPathCommands(const QString &text);
// A transform list as one matrix (empty text: the identity).
std::optional<QTransform> parseSvgTransform(const QString &text);
// A point list ("x,y x,y ..."); an odd count of numbers is refused.
std::optional<QPolygonF> parseSvgPoints(const QString &text);
// "min-x min-y width height".
std::optional<QRectF> parseSvgViewBox(const QString &text);

// How a view box fits its viewport: scaled alike on both axes (meet: all of it shows; slice:
// it fills the viewport) and aligned, or stretched to fill it (none).
struct SvgAspectRatio
{
    enum Align
    {
        Min,
        Mid,
        Max
    };
    bool none = false;
    Align x = Mid;
    Align y = Mid;
    bool slice = false;
};
std::optional<SvgAspectRatio> parseSvgAspectRatio(const QString &text);
// The transform from view box coordinates to viewport coordinates.
QTransform svgViewBoxTransform(
    const QRectF &viewBox, const QRectF &viewport, const SvgAspectRatio &aspectRatio);

// Which way a percentage of a length refers to.
enum class SvgLengthAxis
{
    Horizontal,
    Vertical,
    Other
};

// The font size of an element that sets none, as librsvg takes it: 12 px.
constexpr double kSvgDefaultFontSize = 12.0;

// A length in user units (px at 96 per inch; absolute units converted at that rate,
// percentages of the viewport, em the font size given and ex half of it).
std::optional<double> parseSvgLength(const QString &text, SvgLengthAxis axis,
    const QSizeF &viewport = QSizeF(100, 100), double fontSize = kSvgDefaultFontSize);
// A length of the outermost element in inches, em and ex of its font size in px;
// percentages are refused.
std::optional<double> parseSvgLengthInches(
    const QString &text, double fontSize = kSvgDefaultFontSize);

// A fill or stroke paint.
struct SvgPaint
{
    enum Kind
    {
        None,
        Color,
        CurrentColor,
        Inherit,
        PaintServer // a gradient or pattern reference
    };
    Kind kind = None;
    QColor color;
    QString text; // a paint server's reference as the file writes it
};
std::optional<SvgPaint> parseSvgPaint(const QString &text);

// The declarations of a style attribute as name and value, in order.
QVector<QPair<QString, QString>> parseSvgStyle(const QString &text);
