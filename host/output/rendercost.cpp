// The count walks the element tree once per element and way of drawing it: an element's cost
// is kept when first counted, so a clone of a clone ten times over costs ten multiplications,
// not ten billion walks. Counts saturate instead of overflowing. A reference to an element
// being counted (a cycle, which librsvg refuses to draw) costs nothing.
#include "host/output/rendercost.h"

#include "host/svg/css/stylesheet.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

const QString svgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString xlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
constexpr qint64 kSaturated = qint64(1) << 52;
// Past this many references in a chain, or elements and references nested in all, the
// count stops going deeper: the drawing is far past what a renderer draws, and the count's
// own recursion stays within a small part of the stack.
constexpr int kDeepestCounted = 64;
constexpr int kDeepestLevel = 1000;

qint64 plus(qint64 a, qint64 b)
{
    return std::min(kSaturated, a + b);
}

qint64 times(qint64 a, qint64 k)
{
    if (a == 0 || k == 0)
        return 0;
    return a > kSaturated / k ? kSaturated : a * k;
}

struct Cost
{
    qint64 elements = 0;
    qint64 pageImages = 0;
    int primitives = 0;
    int depth = 0;

    void add(const Cost &other, qint64 count = 1)
    {
        elements = plus(elements, times(other.elements, count));
        pageImages = plus(pageImages, times(other.pageImages, count));
        if (count > 0)
            primitives = std::max(primitives, other.primitives);
        depth = std::max(depth, other.depth);
    }
};

// Path data arguments per vertex of each command; 0 for a close, which ends at a vertex.
int argumentsPerVertex(QChar command)
{
    switch (command.toUpper().toLatin1()) {
    case 'Z':
        return 0;
    case 'H':
    case 'V':
        return 1;
    case 'S':
    case 'Q':
        return 4;
    case 'C':
        return 6;
    case 'A':
        return 7;
    default:
        return 2;
    }
}

// The vertices of path data or of a points list (two numbers a vertex), for the markers
// drawn on them; numbers are told apart as SVG's grammar does ("1.5.5-2" is three).
qint64 vertexCount(QStringView data, int perVertex)
{
    qint64 vertices = 0;
    qint64 numbers = 0;
    const auto endCommand = [&] {
        if (perVertex > 0)
            vertices += (numbers + perVertex - 1) / perVertex;
        numbers = 0;
    };
    bool inNumber = false;
    bool dot = false;
    bool exponent = false;
    QChar previous;
    for (const QChar c : data) {
        const bool sign = c == QLatin1Char('-') || c == QLatin1Char('+');
        const bool e = c == QLatin1Char('e') || c == QLatin1Char('E');
        const bool continues = c.isDigit() || (c == QLatin1Char('.') && !dot && !exponent)
            || (e && !exponent)
            || (sign && (previous == QLatin1Char('e') || previous == QLatin1Char('E')));
        if (inNumber && continues) {
            dot = dot || c == QLatin1Char('.');
            exponent = exponent || e;
        } else if (c.isDigit() || c == QLatin1Char('.') || sign) {
            inNumber = true;
            dot = c == QLatin1Char('.');
            exponent = false;
            ++numbers;
        } else {
            inNumber = false;
            if (c.isLetter()) {
                endCommand();
                perVertex = argumentsPerVertex(c);
                if (perVertex == 0)
                    ++vertices;
            }
        }
        previous = c;
    }
    endCommand();
    return vertices;
}

// The id in "url(#id)", or empty.
QString urlTarget(QStringView value)
{
    value = value.trimmed();
    if (!value.startsWith(QLatin1String("url(")))
        return QString();
    const int close = value.indexOf(QLatin1Char(')'));
    if (close < 0)
        return QString();
    QString inside = value.mid(4, close - 4).trimmed().toString();
    if (inside.size() >= 2
        && (inside.front() == QLatin1Char('"') || inside.front() == QLatin1Char('\'')))
        inside = inside.mid(1, inside.size() - 2).trimmed();
    return inside.startsWith(QLatin1Char('#')) ? inside.mid(1) : QString();
}

enum Reference
{
    Mask,
    Clip,
    Filter,
    MarkerStart,
    MarkerMid,
    MarkerEnd,
    Fill,
    Stroke,
    ReferenceCount
};

struct Node
{
    bool svg = false;
    bool definition = false; // drawn only through a reference
    bool hidden = false;
    bool clone = false; // use or feImage: draws the element its link names
    bool symbol = false;
    bool styleSheet = false;
    QString name;
    QXmlStreamAttributes attributes; // what selectors match
    int parent = -1;
    QString href;
    std::array<QString, ReferenceCount> references;
    qint64 vertices = 0;
    int primitives = 0; // children named fe..., for a filter its primitives
    QVector<int> children;
};

const QStringList &definitionNames()
{
    static const QStringList names{ "defs", "symbol", "mask", "clipPath", "marker", "pattern",
        "filter", "linearGradient", "radialGradient", "style", "script", "title", "desc",
        "metadata", "font", "font-face", "view", "cursor" };
    return names;
}

using References = std::array<QString, ReferenceCount>;

template <typename Property> References referencesIn(const Property &property)
{
    static const std::array<QString, ReferenceCount> keys{ "mask", "clip-path", "filter",
        "marker-start", "marker-mid", "marker-end", "fill", "stroke" };
    References references;
    for (int i = 0; i < ReferenceCount; ++i)
        references[i] = urlTarget(property(keys[i]));
    // As an attribute the marker shorthand draws nothing; counting it keeps the count an
    // upper bound.
    const QString markers = urlTarget(property(QStringLiteral("marker")));
    for (int i : { MarkerStart, MarkerMid, MarkerEnd }) {
        if (references[i].isEmpty())
            references[i] = markers;
    }
    return references;
}

// What the element's style sheets and style attribute declare, or else its attributes give.
void readProperties(Node &node, const QHash<QString, QString> &declared)
{
    const auto property = [&](const QString &key) {
        const auto found = declared.constFind(key);
        return found != declared.constEnd() ? found.value()
                                            : node.attributes.value(key).trimmed().toString();
    };
    node.hidden = property(QStringLiteral("display")) == QLatin1String("none");
    node.references = referencesIn(property);
}

QVector<css::Declaration> styleAttribute(const Node &node)
{
    return css::parseDeclarations(node.attributes.value(QStringLiteral("style")));
}

void readShape(Node &node)
{
    const QStringView name = node.name;
    if (name == QLatin1String("path"))
        node.vertices = vertexCount(node.attributes.value(QStringLiteral("d")), 2);
    else if (name == QLatin1String("polyline") || name == QLatin1String("polygon"))
        node.vertices = vertexCount(node.attributes.value(QStringLiteral("points")), 2);
    else if (name == QLatin1String("line"))
        node.vertices = 2;
    readProperties(node, css::cascaded({}, styleAttribute(node)));
}

// The elements as the shared selectors see them.
class SelectorTree : public css::DocumentTree
{
public:
    explicit SelectorTree(const QVector<Node> &nodes)
        : m_nodes(nodes)
    { }
    int size() const override { return m_nodes.size(); }
    bool isElement(int) const override { return true; }
    int parent(int node) const override { return m_nodes.at(node).parent; }
    QStringView localName(int node) const override { return m_nodes.at(node).name; }
    std::optional<QStringView> attribute(int node, QStringView qualifiedName) const override
    {
        for (const QXmlStreamAttribute &attribute : m_nodes.at(node).attributes) {
            if (attribute.qualifiedName() == qualifiedName)
                return QStringView(attribute.value());
        }
        return std::nullopt;
    }

private:
    const QVector<Node> &m_nodes;
};

// The style sheets' declarations over the elements' own, as librsvg cascades them.
void applyStyleSheet(const css::StyleSheet &sheet, QVector<Node> &nodes)
{
    const SelectorTree tree(nodes);
    const css::SelectorMatcher matcher(tree);
    for (int index = 0; index < nodes.size(); ++index) {
        const QVector<css::Declaration> declarations = sheet.declarationsFor(matcher, index);
        if (!declarations.isEmpty())
            readProperties(
                nodes[index], css::cascaded(declarations, styleAttribute(nodes.at(index))));
    }
}

class Counter
{
public:
    bool read(const QByteArray &svg);
    RenderCost total();

private:
    enum Way
    {
        Drawn, // as an element of the drawing or of a clone
        Content // as a definition's children, drawn through a reference
    };
    Cost cost(int index, Way way, int level);
    Cost drawn(int index, int level);
    Cost content(int index, int level);
    Cost referenced(const QString &id, Way way, int level);
    int primitives(const QString &filterId) const;

    QVector<Node> m_nodes;
    QHash<QString, int> m_ids;
    enum State : char
    {
        NotCounted,
        Counting,
        Counted
    };
    std::array<QVector<State>, 2> m_state;
    std::array<QVector<Cost>, 2> m_cost;
};

bool Counter::read(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    QVector<int> open;
    css::StyleSheet styleSheet;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters() && !open.isEmpty() && m_nodes.at(open.last()).styleSheet) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            Node node;
            const QStringView name = xml.name();
            node.svg = xml.namespaceUri() == svgNamespace;
            node.definition = definitionNames().contains(name.toString());
            node.clone = name == QLatin1String("use") || name == QLatin1String("feImage");
            node.symbol = name == QLatin1String("symbol");
            node.styleSheet = node.svg && name == QLatin1String("style");
            node.name = name.toString();
            node.attributes = xml.attributes();
            node.parent = open.isEmpty() ? -1 : open.last();
            const QXmlStreamAttributes &attributes = node.attributes;
            QStringView href = attributes.value(xlinkNamespace, QStringLiteral("href"));
            if (href.isEmpty())
                href = attributes.value(QStringLiteral("href"));
            if (href.trimmed().startsWith(QLatin1Char('#')))
                node.href = href.trimmed().mid(1).toString();
            readShape(node);
            const QString id = attributes.value(QStringLiteral("id")).toString();
            if (!id.isEmpty() && !m_ids.contains(id))
                m_ids.insert(id, m_nodes.size());
            if (!open.isEmpty()) {
                m_nodes[open.last()].children.append(m_nodes.size());
                if (node.svg && name.startsWith(QLatin1String("fe")))
                    ++m_nodes[open.last()].primitives;
            }
            open.append(m_nodes.size());
            m_nodes.append(node);
        } else if (xml.isEndElement()) {
            if (!open.isEmpty() && m_nodes.at(open.last()).styleSheet)
                styleSheet.add(std::exchange(text, QString()));
            if (!open.isEmpty())
                open.removeLast();
        }
    }
    if (!styleSheet.isEmpty())
        applyStyleSheet(styleSheet, m_nodes);
    return !xml.hasError() && !m_nodes.isEmpty();
}

RenderCost Counter::total()
{
    for (QVector<State> &states : m_state)
        states.fill(NotCounted, m_nodes.size());
    for (QVector<Cost> &costs : m_cost)
        costs.resize(m_nodes.size());
    RenderCost total;
    const Cost root = cost(0, Drawn, 0);
    total.elements = root.elements;
    total.pageImages = root.pageImages;
    total.filterPrimitives = root.primitives;
    total.referenceDepth = root.depth;
    return total;
}

Cost Counter::cost(int index, Way way, int level)
{
    State &state = m_state[way][index];
    if (state == Counted)
        return m_cost[way].at(index);
    if (state == Counting)
        return Cost();
    if (level >= kDeepestLevel) {
        Cost tooDeep;
        tooDeep.depth = kDeepestCounted + 1;
        return tooDeep;
    }
    state = Counting;
    const Cost counted = way == Drawn ? drawn(index, level + 1) : content(index, level + 1);
    m_state[way][index] = Counted;
    m_cost[way][index] = counted;
    return counted;
}

Cost Counter::referenced(const QString &id, Way way, int level)
{
    const int target = id.isEmpty() ? -1 : m_ids.value(id, -1);
    if (target < 0 || !m_nodes.at(target).svg)
        return Cost();
    Cost result = cost(target, way, level);
    result.depth = std::min(result.depth + 1, kDeepestCounted + 1);
    return result;
}

Cost Counter::content(int index, int level)
{
    const Node &node = m_nodes.at(index);
    Cost result;
    bool drawsChildren = false;
    for (const int child : node.children) {
        drawsChildren = drawsChildren || m_nodes.at(child).svg;
        result.add(cost(child, Drawn, level));
    }
    // A pattern or filter with no children of its own takes those of the one it links to.
    if (!drawsChildren && !node.clone)
        result.add(referenced(node.href, Content, level));
    return result;
}

// The primitives of a filter, or of the one it links to when it has none of its own.
int Counter::primitives(const QString &filterId) const
{
    QString id = filterId;
    for (int link = 0; link < kDeepestCounted && !id.isEmpty(); ++link) {
        const int index = m_ids.value(id, -1);
        if (index < 0 || !m_nodes.at(index).svg)
            return 0;
        const Node &filter = m_nodes.at(index);
        if (filter.primitives > 0)
            return filter.primitives;
        id = filter.href;
    }
    return 0;
}

Cost Counter::drawn(int index, int level)
{
    const Node &node = m_nodes.at(index);
    Cost result;
    if (!node.svg || node.hidden || node.definition)
        return result;
    result.elements = 1;
    for (const int child : node.children)
        result.add(cost(child, Drawn, level));
    if (node.clone) {
        const int target = m_ids.value(node.href, -1);
        result.add(referenced(
            node.href, target >= 0 && m_nodes.at(target).symbol ? Content : Drawn, level));
    }
    const auto &references = node.references;
    for (int i : { Clip, Fill, Stroke })
        result.add(referenced(references[i], Content, level));
    for (int i : { Mask, Filter }) {
        if (m_ids.contains(references[i])) {
            result.add(referenced(references[i], Content, level));
            result.pageImages = plus(result.pageImages, 1);
        }
    }
    result.primitives = std::max(result.primitives, primitives(references[Filter]));
    result.add(referenced(references[MarkerStart], Content, level));
    result.add(referenced(references[MarkerEnd], Content, level));
    result.add(
        referenced(references[MarkerMid], Content, level), std::max<qint64>(0, node.vertices - 2));
    return result;
}

} // namespace

RenderCost estimateRenderCost(const QByteArray &svg)
{
    Counter counter;
    RenderCost total;
    if (!counter.read(svg)) {
        total.readable = false;
        return total;
    }
    return counter.total();
}

namespace {

constexpr double pointsPerInch = 72.0;
constexpr double effectsDpi = 300.0;
constexpr double maximumEffectsPixels = 6000.0;
// Each page image costs some 30 ns a pixel to draw, compress and write, and four bytes a
// pixel: cairo keeps one for each element until the page is written.
constexpr double maximumPageImagePixels = 80e6;
// Under this the effects are no longer worth printing: 72 dpi, or a quarter of a megapixel
// on the page where that is less (50 dpi on A4, 12.7 dpi on a square metre).
constexpr double floorDpi = 72.0;
constexpr double floorPixels = 250e3;

} // namespace

EffectsResolution effectsResolution(const QSizeF &pageInches, const RenderCost &cost)
{
    const double width = pageInches.width() * pointsPerInch;
    const double height = pageInches.height() * pointsPerInch;
    EffectsResolution resolution;
    resolution.pixelsPerPoint = std::max(
        1.0, std::min(effectsDpi / pointsPerInch, maximumEffectsPixels / std::max(width, height)));
    const double squareInches = pageInches.width() * pageInches.height();
    resolution.floorDpi = std::min(floorDpi, std::sqrt(floorPixels / squareInches));
    if (cost.pageImages <= 0)
        return resolution;
    const double images = double(cost.pageImages) + 2.0 + cost.filterPrimitives;
    const double fitting = std::sqrt(maximumPageImagePixels / (images * width * height));
    if (!(fitting * pointsPerInch >= resolution.floorDpi)) {
        resolution.pixelsPerPoint = 0;
    } else if (fitting < resolution.pixelsPerPoint) {
        resolution.pixelsPerPoint = fitting;
        resolution.lowered = true;
    }
    return resolution;
}
