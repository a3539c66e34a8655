/*
 * Gathers layers and their shapes while a drawing is read, then makes the document from them and
 * fills an SvgSource that ties each layer and shape to its place in the source text. A layer is
 * added first and its index passed along with its shapes; a negative index sends a shape to a
 * layer for loose content, made on first need. The root transform must be set before that, because
 * the loose layer copies it. Building comes last and once, as it empties the gathered lists.
 */
#include "host/svg/reader/documentbuilder.h"

#include "host/model/pathtools.h"

#include <cstring>

namespace svgreader {

namespace {

QString looseLayerName()
{
    return QStringLiteral("图层 1");
}

bool isTrue(const QStringRef &value)
{
    return value == QLatin1String("true") || value == QLatin1String("1");
}

// The bits of the value: styles that differ only in the sign of a zero are not the same.
quint64 bitsOf(double value)
{
    // By its bits a value that is not a number equals itself, which it would not as a double, so a
    // key that holds one can be found again.
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

QVector<quint64> numbersOf(const ShapeStyle &style)
{
    const QTransform &space = style.outlineSpace;
    // These numbers are the whole identity of a style: a field of ShapeStyle that is missing here
    // would let styles that differ in it share one object. The dashes come last because their
    // count varies.
    QVector<quint64> numbers{ quint64(style.filled), quint64(style.fillColor.cyan),
        quint64(style.fillColor.magenta), quint64(style.fillColor.yellow),
        quint64(style.fillColor.black), quint64(style.fillRule), bitsOf(style.outlineWidth),
        quint64(style.outlineColor.cyan), quint64(style.outlineColor.magenta),
        quint64(style.outlineColor.yellow), quint64(style.outlineColor.black),
        quint64(style.outlineJoin), quint64(style.outlineCap), bitsOf(style.miterLimit),
        bitsOf(style.dashOffset), bitsOf(space.m11()), bitsOf(space.m12()), bitsOf(space.m13()),
        bitsOf(space.m21()), bitsOf(space.m22()), bitsOf(space.m23()), bitsOf(space.m31()),
        bitsOf(space.m32()), bitsOf(space.m33()), quint64(style.dashPattern.size()) };
    for (const double dash : style.dashPattern)
        numbers.append(bitsOf(dash));
    return numbers;
}

} // namespace

std::shared_ptr<ShapeStyle> DocumentBuilder::sharedStyle(const ShapeStyle &style)
{
    // Looking up an unknown key inserts a null pointer, which is filled through the reference.
    // Later shapes with an equal style are handed the same object.
    std::shared_ptr<ShapeStyle> &shared = m_styles[numbersOf(style)];
    if (!shared)
        shared = std::make_shared<ShapeStyle>(style);
    return shared;
}

int DocumentBuilder::addLayer(const Node &group, const QTransform &toPage, bool visible)
{
    Layer layer;
    layer.name = group.attributes.value(SvgNamespace::inkscape, QStringLiteral("label")).toString();
    if (layer.name.trimmed().isEmpty())
        layer.name = group.attribute(QStringLiteral("id"));
    // With neither a label nor an id that is more than blanks, the third layer is named "Layer 3".
    // The loose layer counts too if it already exists.
    if (layer.name.trimmed().isEmpty())
        layer.name = QStringLiteral("Layer %1").arg(m_layers.size() + 1);
    layer.editable
        = !isTrue(group.attributes.value(SvgNamespace::sodipodi, QStringLiteral("insensitive")));
    layer.source.begin = group.begin;
    layer.source.startTagEnd = group.startTagEnd;
    layer.source.endTagBegin = group.endTagBegin;
    layer.source.end = group.end;
    layer.source.qualifiedName = group.qualifiedName;
    layer.source.namespaceDeclarations = group.namespaceDeclarations;
    layer.source.attributes = group.attributes;
    layer.source.toPage = toPage;
    layer.visible = visible;
    m_layers.append(layer);
    // An index stays good when a later layer makes the list move in memory; a reference would not.
    return m_layers.size() - 1;
}

int DocumentBuilder::looseLayer()
{
    // The loose layer takes its place in the order of layers when the first loose shape arrives,
    // and later loose shapes join it there.
    if (m_looseLayer < 0) {
        Layer layer;
        layer.name = looseLayerName();
        layer.source.outsideLayers = true;
        layer.source.toPage = m_rootToPage;
        m_layers.append(layer);
        m_looseLayer = m_layers.size() - 1;
    }
    return m_looseLayer;
}

void DocumentBuilder::addShape(int layerIndex, const Node *item, int itemIndex, const Shape &shape)
{
    // Making the loose layer may move the list, so it has to happen before the reference is taken.
    Layer &layer = m_layers[layerIndex >= 0 ? layerIndex : looseLayer()];
    int itemOfShape = -1;
    if (item) {
        // One source item can yield several shapes, and they share one entry. If node 7 comes
        // first in the layer and gives three shapes, the first makes entry 0 and the others find
        // it, so all three are recorded with item 0.
        auto found = layer.itemOfNode.constFind(itemIndex);
        if (found == layer.itemOfNode.constEnd()) {
            SvgSourceItem source;
            source.begin = item->begin;
            source.end = item->end;
            layer.source.items.append(source);
            found = layer.itemOfNode.insert(itemIndex, layer.source.items.size() - 1);
        }
        itemOfShape = found.value();
    }
    auto added = std::make_shared<HostShape>(compactPath(shape.path), sharedStyle(shape.style));
    added->setClips(shape.clips);
    layer.shapes.append(std::move(added));
    // Runs parallel to the shapes, one entry for each, with -1 for a shape without an item; both
    // lists must grow together.
    layer.shapeItems.append(itemOfShape);
}

// Room for just the shapes of each item: most hold one.
void DocumentBuilder::reserveItemShapes(Layer &layer)
{
    // Shape items 0, 0, 1, -1 give the counts 2 and 1.
    QVector<int> counts(layer.source.items.size(), 0);
    for (const int item : qAsConst(layer.shapeItems)) {
        if (item >= 0)
            ++counts[item];
    }
    for (int item = 0; item < counts.size(); ++item)
        layer.source.items[item].shapes.reserve(counts.at(item));
}

std::shared_ptr<HostDocument> DocumentBuilder::build(const QSizeF &pageSize, SvgSource &source)
{
    // The document is created with the name of its first layer, so there has to be one even for an
    // empty drawing.
    if (m_layers.isEmpty())
        looseLayer();
    const std::shared_ptr<HostDocument> document
        = HostDocument::create(pageSize, m_layers.first().name);
    const std::shared_ptr<HostPage> page = document->activePage();
    for (int index = 0; index < m_layers.size(); ++index) {
        Layer &read = m_layers[index];
        // A new document already has its first layer, which is filled here instead of adding
        // another.
        const std::shared_ptr<HostLayer> layer
            = index == 0 ? page->layers().first() : page->createLayer(read.name);
        read.source.layer = layer;
        read.shapes.squeeze();
        layer->appendShapes(read.shapes);
        read.source.shapes.reserve(read.shapes.size());
        reserveItemShapes(read);
        for (int shape = 0; shape < read.shapes.size(); ++shape) {
            read.source.shapes.append(read.shapes.at(shape));
            // A shape without an item is listed under its layer only.
            if (const int item = read.shapeItems.at(shape); item >= 0)
                read.source.items[item].shapes.append(read.shapes.at(shape));
        }
        // The shapes are now held by the layer and the source, so the working lists can go before
        // the next layer is handled.
        read.shapes.clear();
        read.shapeItems.clear();
        read.itemOfNode.clear();
        layer->setEditable(read.editable);
        layer->setVisible(read.visible);
        // A hidden layer is kept from printing as well.
        layer->setPrintable(read.visible);
        read.source.visible = read.visible;
        read.source.editable = read.editable;
        // This stores a copy, so everything in the layer's source has to be set before it.
        source.layers.append(read.source);
    }
    document->selection().clear();
    return document;
}

} // namespace svgreader
