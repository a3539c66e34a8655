#include "host/svg/reader/documentbuilder.h"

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

} // namespace

int DocumentBuilder::addLayer(const Node &group, const QTransform &toPage, bool visible)
{
    Layer layer;
    layer.name = group.attributes.value(SvgNamespace::inkscape, QStringLiteral("label")).toString();
    if (layer.name.trimmed().isEmpty())
        layer.name = group.attribute(QStringLiteral("id"));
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
    return m_layers.size() - 1;
}

int DocumentBuilder::looseLayer()
{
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
    Layer &layer = m_layers[layerIndex >= 0 ? layerIndex : looseLayer()];
    int itemOfShape = -1;
    if (item) {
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
    layer.shapes.append({ shape, itemOfShape });
}

std::shared_ptr<HostDocument> DocumentBuilder::build(const QSizeF &pageSize, SvgSource &source)
{
    if (m_layers.isEmpty())
        looseLayer();
    const std::shared_ptr<HostDocument> document
        = HostDocument::create(pageSize, m_layers.first().name);
    const std::shared_ptr<HostPage> page = document->activePage();
    for (int index = 0; index < m_layers.size(); ++index) {
        Layer &read = m_layers[index];
        const std::shared_ptr<HostLayer> layer
            = index == 0 ? page->layers().first() : page->createLayer(read.name);
        read.source.layer = layer;
        for (const auto &[shape, item] : read.shapes) {
            const std::shared_ptr<HostShape> added = layer->addShape(shape.path, shape.style);
            added->setClips(shape.clips);
            read.source.shapes.append(added);
            if (item >= 0)
                read.source.items[item].shapes.append(added);
        }
        layer->setEditable(read.editable);
        layer->setVisible(read.visible);
        layer->setPrintable(read.visible);
        read.source.visible = read.visible;
        read.source.editable = read.editable;
        source.layers.append(read.source);
    }
    document->selection().clear();
    return document;
}

} // namespace svgreader
