#include "host/svg/reader/flowtext.h"

#include <algorithm>
#include <cmath>

namespace svgreader {

namespace {

// Past this many edges visited in finding room for lines, a flow is taken as full: a region
// of many edges and almost no width for its lines cannot hold the reader for long.
constexpr qint64 kEdgeVisits = 50000000;

// The left and right of the outline where a line at that height crosses it.
std::optional<std::pair<double, double>> crossing(const QVector<QPolygonF> &outline, double y)
{
    std::optional<std::pair<double, double>> across;
    for (const QPolygonF &polygon : outline) {
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon.at(i);
            const QPointF b = polygon.at((i + 1) % polygon.size());
            if ((a.y() > y) == (b.y() > y))
                continue;
            const double x = a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
            across = across ? std::pair{ std::min(across->first, x), std::max(across->second, x) }
                            : std::pair{ x, x };
        }
    }
    return across;
}

qint64 edgesOf(const QVector<QPolygonF> &outline)
{
    qint64 edges = 0;
    for (const QPolygonF &polygon : outline)
        edges += polygon.size();
    return edges;
}

// Where lines are being set: the region, and the top of the next line in it.
class FlowCursor
{
public:
    explicit FlowCursor(const QVector<QPainterPath> &regions)
    {
        for (const QPainterPath &region : regions) {
            m_outlines.append(region.toSubpathPolygons().toVector());
            m_bounds.append(region.boundingRect());
        }
        if (!m_bounds.isEmpty())
            m_top = m_bounds.first().top();
    }

    // The room of the next line of that height, at least `least` wide where the region
    // has it; the cursor moves below it. No value once the regions are full.
    std::optional<std::pair<double, double>> nextLine(double height, double least, double *top)
    {
        const double step = height > 0.0 ? height / 4 : 1.0;
        while (m_region < m_bounds.size() && m_visits < kEdgeVisits) {
            const QRectF &bounds = m_bounds.at(m_region);
            if (m_top + height > bounds.bottom() + 1e-9) {
                if (++m_region < m_bounds.size())
                    m_top = m_bounds.at(m_region).top();
                continue;
            }
            m_visits += 3 * edgesOf(m_outlines.at(m_region)) + 1;
            const auto room = roomAcross(m_outlines.at(m_region), m_top, m_top + height);
            if (room && room->second - room->first >= std::min(least, bounds.width())) {
                *top = m_top;
                m_top += height;
                return room;
            }
            m_top += step;
        }
        return std::nullopt;
    }

private:
    QVector<QVector<QPolygonF>> m_outlines;
    QVector<QRectF> m_bounds;
    int m_region = 0;
    double m_top = 0.0;
    qint64 m_visits = 0;
};

// The fragments [first, end) of a paragraph set on one line.
struct FlowLine
{
    int first = 0;
    int end = 0;
    double width = 0.0; // without the white space that ends it
};

// The widest line from `first` on that fits `room`, one word at least; white space that
// starts it goes.
FlowLine fillLine(const QVector<FlowFragment> &fragments, int first, double room)
{
    FlowLine line;
    while (first < fragments.size() && fragments.at(first).space)
        ++first;
    line.first = line.end = first;
    double width = 0.0;
    int i = first;
    while (i < fragments.size()) {
        // The next word with the white space before it.
        int next = i;
        double grown = width;
        while (next < fragments.size() && fragments.at(next).space)
            grown += fragments.at(next++).advance;
        if (next == fragments.size())
            break;
        while (next < fragments.size() && !fragments.at(next).space)
            grown += fragments.at(next++).advance;
        if (grown > room + 1e-9 && line.end > line.first)
            break;
        width = grown;
        line.end = i = next;
    }
    line.width = width;
    return line;
}

// Where each fragment of the line starts along it, aligned in the room.
void placeLine(const FlowParagraph &paragraph, int index, const FlowLine &line,
    std::pair<double, double> room, double baseline, bool last, QVector<PlacedFragment> &placed)
{
    const double free = room.second - room.first - line.width;
    double x = room.first;
    double stretch = 0.0;
    switch (paragraph.align) {
    case FlowAlign::Center:
        x += free / 2;
        break;
    case FlowAlign::End:
        x += free;
        break;
    case FlowAlign::Justify: {
        const auto spaces = std::count_if(paragraph.fragments.begin() + line.first,
            paragraph.fragments.begin() + line.end, [](const FlowFragment &f) { return f.space; });
        if (!last && spaces > 0 && free > 0.0)
            stretch = free / static_cast<double>(spaces);
        break;
    }
    case FlowAlign::Start:
        break;
    }
    for (int i = line.first; i < line.end; ++i) {
        const FlowFragment &fragment = paragraph.fragments.at(i);
        if (!fragment.space)
            placed.append(PlacedFragment{ index, i, QPointF(x, baseline) });
        x += fragment.advance + (fragment.space ? stretch : 0.0);
    }
}

} // namespace

std::optional<std::pair<double, double>> roomAcross(
    const QVector<QPolygonF> &outline, double top, double bottom)
{
    std::optional<std::pair<double, double>> room;
    // Just inside the band, so that a line may touch the region's edges.
    const double inset = (bottom - top) * 1e-3;
    for (const double y : { top + inset, (top + bottom) / 2, bottom - inset }) {
        const auto across = crossing(outline, y);
        if (!across)
            return std::nullopt;
        room = room ? std::pair{ std::max(room->first, across->first),
            std::min(room->second, across->second) }
                    : *across;
    }
    if (!room || !(room->second > room->first))
        return std::nullopt;
    return room;
}

QVector<PlacedFragment> layOutFlow(
    const QVector<FlowParagraph> &paragraphs, const QVector<QPainterPath> &regions)
{
    QVector<PlacedFragment> placed;
    FlowCursor cursor(regions);
    for (int p = 0; p < paragraphs.size(); ++p) {
        const FlowParagraph &paragraph = paragraphs.at(p);
        // Every line of a paragraph takes the height its tallest fragment asks for.
        double ascent = paragraph.emptyAscent;
        double descent = paragraph.emptyDescent;
        for (const FlowFragment &fragment : paragraph.fragments) {
            ascent = std::max(ascent, fragment.ascent);
            descent = std::max(descent, fragment.descent);
        }
        int next = 0;
        do {
            double top = 0.0;
            // A line wants room for its first word at least.
            double least = 0.0;
            for (int i = next; i < paragraph.fragments.size(); ++i) {
                if (paragraph.fragments.at(i).space && least > 0.0)
                    break;
                if (!paragraph.fragments.at(i).space)
                    least += paragraph.fragments.at(i).advance;
            }
            const auto room = cursor.nextLine(ascent + descent, least, &top);
            if (!room)
                return placed;
            const FlowLine line = fillLine(paragraph.fragments, next, room->second - room->first);
            next = line.end;
            const bool last = std::none_of(paragraph.fragments.begin() + next,
                paragraph.fragments.end(), [](const FlowFragment &f) { return !f.space; });
            placeLine(paragraph, p, line, *room, top + ascent, last, placed);
            if (last)
                break;
        } while (next < paragraph.fragments.size());
    }
    return placed;
}

std::optional<FlowAlign> flowAlignOf(const QString &textAlign)
{
    if (textAlign == QLatin1String("start") || textAlign == QLatin1String("left"))
        return FlowAlign::Start;
    if (textAlign == QLatin1String("center"))
        return FlowAlign::Center;
    if (textAlign == QLatin1String("end") || textAlign == QLatin1String("right"))
        return FlowAlign::End;
    if (textAlign == QLatin1String("justify"))
        return FlowAlign::Justify;
    return std::nullopt;
}

std::optional<double> lineHeightOf(const QString &value, double fontSize, const QSizeF &viewport)
{
    if (value == QLatin1String("normal"))
        return 1.25;
    bool ok = false;
    if (value.endsWith(QLatin1Char('%'))) {
        const double percent = value.chopped(1).toDouble(&ok);
        return ok && std::isfinite(percent) && percent >= 0.0 ? std::optional(percent / 100.0)
                                                              : std::nullopt;
    }
    const double multiple = value.toDouble(&ok);
    if (ok)
        return std::isfinite(multiple) && multiple >= 0.0 ? std::optional(multiple) : std::nullopt;
    const std::optional<double> length = parseSvgLength(value, SvgLengthAxis::Other, viewport);
    if (!length || !std::isfinite(*length) || *length < 0.0 || !(fontSize > 0.0))
        return std::nullopt;
    return *length / fontSize;
}

} // namespace svgreader
