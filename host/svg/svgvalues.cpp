// The value parsers of svgpp used one attribute at a time: the document itself is walked
// with QXmlStreamReader, so svgpp's own document traversal is not used. svgpp reports a
// value it cannot read through the error policy, which here answers false instead of
// throwing.
#include "host/svg/svgvalues.h"

#include <svgpp/factory/unitless_length.hpp>
#include <svgpp/parser/css_style_iterator.hpp>
#include <svgpp/parser/length.hpp>
#include <svgpp/parser/list_of_points.hpp>
#include <svgpp/parser/misc.hpp>
#include <svgpp/parser/paint.hpp>
#include <svgpp/parser/path_data.hpp>
#include <svgpp/parser/transform_list.hpp>
#include <svgpp/policy/length.hpp>
#include <svgpp/policy/path.hpp>
#include <svgpp/utility/arc_endpoint_to_center.hpp>
#include <svgpp/utility/arc_to_bezier.hpp>

#include <boost/math/constants/constants.hpp>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace {

constexpr double pxPerInch = 96.0;
// No drawing needs a path value beyond this (about 260 km in pixels); below it, the squares
// the arc conversion takes stay far from overflowing.
constexpr double kMaxPathValue = 1e9;

template <class Context> struct FailQuietly
{
    using context_type = Context;
    template <class Tag, class Value> static bool parse_failed(const Context &, Tag, const Value &)
    {
        return false;
    }
    template <class Tag> static bool negative_value(const Context &, Tag) { return false; }
};

template <class Context> using ErrorPolicy = svgpp::error_policy<FailQuietly<Context>>;

using ArcToBezier = svgpp::arc_to_bezier<double>;

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// The iterator sets the points of each piece before it stands on it; optimising GCC cannot
// see that through its constructor.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void appendCurves(QPainterPath &path, const ArcToBezier &curves)
{
    for (ArcToBezier::iterator it(curves); !it.eof(); it.advance())
        path.cubicTo(it.p1x(), it.p1y(), it.p2x(), it.p2y(), it.p3x(), it.p3y());
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Path data as written, with every value checked before anything is computed from it: the
// conversion of an arc to curves squares its radii and counts its pieces from the angles it
// finds, which for values that are not finite (or overflow once squared) never ends.
struct PathValueCheck
{
    bool valid = true;

    void check(std::initializer_list<double> values)
    {
        for (const double value : values)
            valid = valid && std::isfinite(value) && std::fabs(value) <= kMaxPathValue;
    }
    void path_move_to(double x, double y, svgpp::tag::coordinate::absolute) { check({ x, y }); }
    void path_line_to(double x, double y, svgpp::tag::coordinate::absolute) { check({ x, y }); }
    void path_cubic_bezier_to(double x1, double y1, double x2, double y2, double x, double y,
        svgpp::tag::coordinate::absolute)
    {
        check({ x1, y1, x2, y2, x, y });
    }
    void path_quadratic_bezier_to(
        double x1, double y1, double x, double y, svgpp::tag::coordinate::absolute)
    {
        check({ x1, y1, x, y });
    }
    void path_elliptical_arc_to(double rx, double ry, double xAxisRotation, bool, bool, double x,
        double y, svgpp::tag::coordinate::absolute)
    {
        check({ rx, ry, xAxisRotation, x, y });
    }
    void path_close_subpath() { }
    void path_exit() { }
};

// Absolute coordinates, lines and cubic curves only, except arcs: those the context turns
// into curves itself.
struct CurvesAndArcs : svgpp::policy::path::minimal
{
    static const bool arc_as_cubic_bezier = false;
};

// A subpath drawn but of no length ("M 10 10 z", "l 0 0") keeps a piece this long across
// the x axis: a path holds no piece of no length, and round and square caps print such a
// subpath as a dot or a square.
constexpr double kZeroLengthPiece = 1e-6;

struct PathContext
{
    QPainterPath path;
    QVector<SvgPathCommand> *commands = nullptr; // the commands as written, when asked for
    bool drawnInPlace = false; // the subpath so far draws nothing but pieces of no length
    // The values as they come, when no other pass checked them first: past a value out of
    // range nothing more is computed.
    PathValueCheck *check = nullptr;

    bool refused(std::initializer_list<double> values)
    {
        if (!check)
            return false;
        check->check(values);
        return !check->valid;
    }

    void note(SvgPathCommand::Kind kind, const QPointF &control1 = QPointF(),
        const QPointF &control2 = QPointF())
    {
        if (commands)
            commands->append(SvgPathCommand{ kind, control1, control2, path.currentPosition() });
    }
    void path_move_to(double x, double y, svgpp::tag::coordinate::absolute)
    {
        if (refused({ x, y }))
            return;
        endSubpath();
        path.moveTo(x, y);
        note(SvgPathCommand::Move);
    }
    void path_line_to(double x, double y, svgpp::tag::coordinate::absolute)
    {
        if (refused({ x, y }))
            return;
        noteInPlace(QPointF(x, y));
        path.lineTo(x, y);
        note(SvgPathCommand::Line);
    }
    void path_cubic_bezier_to(double x1, double y1, double x2, double y2, double x, double y,
        svgpp::tag::coordinate::absolute)
    {
        if (refused({ x1, y1, x2, y2, x, y }))
            return;
        if (QPointF(x1, y1) == path.currentPosition() && QPointF(x2, y2) == path.currentPosition())
            noteInPlace(QPointF(x, y));
        path.cubicTo(x1, y1, x2, y2, x, y);
        note(SvgPathCommand::Curve, QPointF(x1, y1), QPointF(x2, y2));
    }
    void noteInPlace(const QPointF &to)
    {
        if (to == path.currentPosition() && subpathIsAPoint())
            drawnInPlace = true;
    }
    bool subpathIsAPoint() const
    {
        return path.elementCount() > 0 && path.elementAt(path.elementCount() - 1).isMoveTo();
    }
    void endSubpath()
    {
        if (drawnInPlace && subpathIsAPoint())
            path.lineTo(path.currentPosition() + QPointF(kZeroLengthPiece, 0.0));
        drawnInPlace = false;
    }
    // As renderers draw an arc: nothing when it ends where it starts, a straight line when a
    // radius is 0 (or so small that the centre cannot be found), otherwise curves of at most
    // a quarter turn each. (The parser refuses negative radii.)
    void path_elliptical_arc_to(double rx, double ry, double xAxisRotation, bool largeArc,
        bool sweep, double x, double y, svgpp::tag::coordinate::absolute)
    {
        using namespace boost::math::constants;
        if (refused({ rx, ry, xAxisRotation, x, y }))
            return;
        const QPointF from = path.currentPosition();
        if (from == QPointF(x, y)) {
            noteInPlace(from);
            return;
        }
        const double phi = xAxisRotation * degree<double>();
        double cx = 0.0;
        double cy = 0.0;
        double theta1 = 0.0;
        double theta2 = 0.0;
        if (rx * rx > 0.0 && ry * ry > 0.0) {
            svgpp::arc_endpoint_to_center(
                from.x(), from.y(), x, y, rx, ry, phi, largeArc, sweep, cx, cy, theta1, theta2);
        }
        const bool found = rx * rx > 0.0 && ry * ry > 0.0 && std::isfinite(rx) && std::isfinite(ry)
            && std::isfinite(cx) && std::isfinite(cy) && std::isfinite(theta1)
            && std::isfinite(theta2);
        if (!found) {
            path.lineTo(x, y);
            note(SvgPathCommand::Line);
            return;
        }
        if (sweep && theta2 < theta1)
            theta2 += two_pi<double>();
        else if (!sweep && theta2 > theta1)
            theta2 -= two_pi<double>();
        const ArcToBezier curves(cx, cy, rx, ry, phi, ArcToBezier::circle_angle_tag(), theta1,
            theta2, ArcToBezier::max_angle_tag(), half_pi<double>());
        const int first = path.elementCount();
        appendCurves(path, curves);
        // One command: it leaves its start and reaches its end as its first and last pieces do.
        if (path.elementCount() >= first + 3) {
            const QPainterPath::Element leaving = path.elementAt(first);
            const QPainterPath::Element arriving = path.elementAt(path.elementCount() - 2);
            note(SvgPathCommand::Curve, QPointF(leaving.x, leaving.y),
                QPointF(arriving.x, arriving.y));
        }
    }
    void path_close_subpath()
    {
        if (refused({}))
            return;
        noteInPlace(path.currentPosition());
        // Closed, the piece would take joins and not caps.
        const bool point = drawnInPlace && subpathIsAPoint();
        endSubpath();
        if (!point)
            path.closeSubpath();
        note(SvgPathCommand::Close);
    }
    void path_exit() { endSubpath(); }
};

struct TransformContext
{
    QTransform transform;

    void transform_matrix(const boost::array<double, 6> &m)
    {
        transform = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    }
};

using LengthFactory
    = svgpp::factory::length::unitless<double, double, svgpp::tag::length_units::in>;

struct LengthContext
{
    using length_factory_type = const LengthFactory;

    LengthFactory factory;
    double value = 0.0;

    length_factory_type &length_factory() const { return factory; }
    template <class Tag> void set(Tag, double length) { value = length; }
};

struct PointsContext
{
    QPolygonF points;

    template <class Range> void set(svgpp::tag::attribute::points, const Range &range)
    {
        for (const auto &point : range)
            points.append(QPointF(point.first, point.second));
    }
};

struct ViewBoxContext
{
    QRectF box;

    void set(svgpp::tag::attribute::viewBox, double x, double y, double width, double height)
    {
        box = QRectF(x, y, width, height);
    }
};

struct PaintContext
{
    SvgPaint paint;

    template <class Tag> void set(Tag, svgpp::tag::value::none) { paint.kind = SvgPaint::None; }
    template <class Tag> void set(Tag, svgpp::tag::value::currentColor)
    {
        paint.kind = SvgPaint::CurrentColor;
    }
    template <class Tag> void set(Tag, svgpp::tag::value::inherit)
    {
        paint.kind = SvgPaint::Inherit;
    }
    template <class Tag> void set(Tag, int rgb) { setColor(rgb); }
    template <class Tag> void set(Tag, int rgb, svgpp::tag::skip_icc_color) { setColor(rgb); }
    // References to gradients and patterns, with or without a fallback.
    template <class Tag, class... Rest> void set(Tag, const Rest &...)
    {
        paint.kind = SvgPaint::PaintServer;
    }

    void setColor(int rgb)
    {
        paint.kind = SvgPaint::Color;
        paint.color = QColor(QRgb(rgb));
    }
};

struct AspectRatioContext
{
    SvgAspectRatio value;

    static SvgAspectRatio::Align align(svgpp::tag::min_tag) { return SvgAspectRatio::Min; }
    static SvgAspectRatio::Align align(svgpp::tag::mid_tag) { return SvgAspectRatio::Mid; }
    static SvgAspectRatio::Align align(svgpp::tag::max_tag) { return SvgAspectRatio::Max; }

    void set(svgpp::tag::attribute::preserveAspectRatio, bool, svgpp::tag::value::none)
    {
        value.none = true;
    }
    template <class AlignTag, class MeetOrSlice>
    void set(svgpp::tag::attribute::preserveAspectRatio, bool, AlignTag, MeetOrSlice)
    {
        value.x = align(typename AlignTag::x());
        value.y = align(typename AlignTag::y());
        value.slice = std::is_same<MeetOrSlice, svgpp::tag::value::slice>::value;
    }
};

std::string utf8(const QString &text)
{
    return text.toStdString();
}

bool parseLengthWith(LengthContext &context, const QString &text, SvgLengthAxis axis)
{
    const std::string value = utf8(text.trimmed());
    using Parser = svgpp::value_parser<svgpp::tag::type::length,
        svgpp::length_policy<svgpp::policy::length::forward_to_method<LengthContext>>,
        ErrorPolicy<LengthContext>>;
    switch (axis) {
    case SvgLengthAxis::Horizontal:
        return Parser::parse(
            svgpp::tag::attribute::width(), context, value, svgpp::tag::source::attribute());
    case SvgLengthAxis::Vertical:
        return Parser::parse(
            svgpp::tag::attribute::height(), context, value, svgpp::tag::source::attribute());
    case SvgLengthAxis::Other:
        break;
    }
    return Parser::parse(
        svgpp::tag::attribute::r(), context, value, svgpp::tag::source::attribute());
}

// Path data, and the commands as written when asked for.
std::optional<QPainterPath> parsePathData(
    const QString &text, QVector<SvgPathCommand> *commands, bool *complete)
{
    // The parser passes on each segment as it reads it: on an error, those before it are in.
    const std::string value = utf8(text);
    PathValueCheck check;
    PathContext context;
    context.commands = commands;
    // Quadratic curves reach the context as cubic ones, whose control points are not the
    // values written: those are checked in a pass of their own. Every other value reaches
    // the context as written, and is checked there.
    bool readable = true;
    if (value.find_first_of("QqTt") != std::string::npos) {
        readable = svgpp::value_parser<svgpp::tag::type::path_data,
            svgpp::path_policy<svgpp::policy::path::no_shorthands>,
            ErrorPolicy<PathValueCheck>>::parse(svgpp::tag::attribute::d(), check, value,
            svgpp::tag::source::attribute());
        if (!check.valid)
            return std::nullopt;
    } else {
        context.check = &check;
    }
    const bool parsed
        = svgpp::value_parser<svgpp::tag::type::path_data, svgpp::path_policy<CurvesAndArcs>,
            ErrorPolicy<PathContext>>::parse(svgpp::tag::attribute::d(), context, value,
            svgpp::tag::source::attribute());
    if (!check.valid)
        return std::nullopt;
    if (complete)
        *complete = readable && parsed;
    context.endSubpath(); // where an error cut it short
    return context.path;
}

std::optional<SvgPaint> parseSvgPaintOnce(const QString &trimmed)
{
    PaintContext context;
    const std::string value = utf8(trimmed);
    const bool parsed
        = svgpp::value_parser<svgpp::tag::type::paint, ErrorPolicy<PaintContext>>::parse(
            svgpp::tag::attribute::fill(), context, value, svgpp::tag::source::css());
    if (!parsed)
        return std::nullopt;
    return context.paint;
}

} // namespace

std::optional<QPainterPath> parseSvgPathData(const QString &text, bool *complete)
{
    return parsePathData(text, nullptr, complete);
}

std::optional<QVector<SvgPathCommand>> parseSvgPathCommands(const QString &text)
{
    QVector<SvgPathCommand> commands;
    if (!parsePathData(text, &commands, nullptr))
        return std::nullopt;
    return commands;
}

std::optional<QTransform> parseSvgTransform(const QString &text)
{
    TransformContext context;
    const std::string value = utf8(text);
    if (text.trimmed().isEmpty())
        return context.transform;
    const bool parsed = svgpp::value_parser<svgpp::tag::type::transform_list,
        ErrorPolicy<TransformContext>>::parse(svgpp::tag::attribute::transform(), context, value,
        svgpp::tag::source::attribute());
    if (!parsed)
        return std::nullopt;
    return context.transform;
}

std::optional<QPolygonF> parseSvgPoints(const QString &text)
{
    PointsContext context;
    const std::string value = utf8(text);
    const bool parsed
        = svgpp::value_parser<svgpp::tag::attribute::points, ErrorPolicy<PointsContext>>::parse(
            svgpp::tag::attribute::points(), context, value, svgpp::tag::source::attribute());
    if (!parsed)
        return std::nullopt;
    return context.points;
}

std::optional<QRectF> parseSvgViewBox(const QString &text)
{
    ViewBoxContext context;
    const std::string value = utf8(text);
    const bool parsed
        = svgpp::value_parser<svgpp::tag::attribute::viewBox, ErrorPolicy<ViewBoxContext>>::parse(
            svgpp::tag::attribute::viewBox(), context, value, svgpp::tag::source::attribute());
    if (!parsed || !(context.box.width() > 0.0) || !(context.box.height() > 0.0))
        return std::nullopt;
    return context.box;
}

std::optional<SvgAspectRatio> parseSvgAspectRatio(const QString &text)
{
    AspectRatioContext context;
    const std::string value = utf8(text.trimmed());
    const bool parsed = svgpp::value_parser<svgpp::tag::attribute::preserveAspectRatio,
        ErrorPolicy<AspectRatioContext>>::parse(svgpp::tag::attribute::preserveAspectRatio(),
        context, value, svgpp::tag::source::attribute());
    if (!parsed)
        return std::nullopt;
    return context.value;
}

QTransform svgViewBoxTransform(
    const QRectF &viewBox, const QRectF &viewport, const SvgAspectRatio &aspectRatio)
{
    double scaleX = viewport.width() / viewBox.width();
    double scaleY = viewport.height() / viewBox.height();
    if (!aspectRatio.none)
        scaleX = scaleY = aspectRatio.slice ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    // Where the view box's start lands: at the viewport's start, middle or end.
    const auto offset = [&](SvgAspectRatio::Align align, double start, double size, double boxStart,
                            double boxSize, double scale) {
        if (aspectRatio.none || align == SvgAspectRatio::Min)
            return start - scale * boxStart;
        if (align == SvgAspectRatio::Mid)
            return start + size / 2 - scale * (boxStart + boxSize / 2);
        return start + size - scale * (boxStart + boxSize);
    };
    return QTransform(scaleX, 0, 0, scaleY,
        offset(aspectRatio.x, viewport.x(), viewport.width(), viewBox.x(), viewBox.width(), scaleX),
        offset(
            aspectRatio.y, viewport.y(), viewport.height(), viewBox.y(), viewBox.height(), scaleY));
}

std::optional<double> parseSvgLength(
    const QString &text, SvgLengthAxis axis, const QSizeF &viewport, double fontSize)
{
    LengthContext context;
    context.factory.set_absolute_units_coefficient(pxPerInch, svgpp::tag::length_units::in());
    context.factory.set_user_units_coefficient(1.0);
    context.factory.set_viewport_size(viewport.width(), viewport.height());
    context.factory.set_em_coefficient(fontSize);
    context.factory.set_ex_coefficient(fontSize / 2);
    if (!parseLengthWith(context, text, axis) || !std::isfinite(context.value))
        return std::nullopt;
    return context.value;
}

std::optional<double> parseSvgLengthInches(const QString &text, double fontSize)
{
    if (text.trimmed().endsWith(QLatin1Char('%')))
        return std::nullopt;
    LengthContext context;
    context.factory.set_absolute_units_coefficient(1.0, svgpp::tag::length_units::in());
    context.factory.set_user_units_coefficient(1.0 / pxPerInch);
    context.factory.set_em_coefficient(fontSize / pxPerInch);
    context.factory.set_ex_coefficient(fontSize / 2 / pxPerInch);
    if (!parseLengthWith(context, text, SvgLengthAxis::Other) || !std::isfinite(context.value))
        return std::nullopt;
    return context.value;
}

std::optional<SvgPaint> parseSvgPaint(const QString &text)
{
    // A drawing names the same few paints on every shape, and svgpp builds its paint grammar
    // anew for each value: each thread keeps the paints it has read.
    constexpr int cacheLimit = 4096;
    thread_local QHash<QString, std::optional<SvgPaint>> read;
    const QString trimmed = text.trimmed();
    const auto found = read.constFind(trimmed);
    if (found != read.constEnd())
        return found.value();
    if (read.size() >= cacheLimit)
        read.clear();
    const std::optional<SvgPaint> paint = parseSvgPaintOnce(trimmed);
    read.insert(trimmed, paint);
    return paint;
}

QVector<QPair<QString, QString>> parseSvgStyle(const QString &text)
{
    const std::string value = utf8(text);
    QVector<QPair<QString, QString>> declarations;
    using Iterator = svgpp::css_style_iterator<std::string::const_iterator>;
    for (Iterator it(value.begin(), value.end()); !it.eof(); ++it) {
        declarations.append(
            { QString::fromStdString(std::string(it->first.begin(), it->first.end())),
                QString::fromStdString(std::string(it->second.begin(), it->second.end())) });
    }
    return declarations;
}
