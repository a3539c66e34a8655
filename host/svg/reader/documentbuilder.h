#pragma once

#include "host/model/hostdocument.h"
#include "host/svg/reader/elementtree.h"
#include "host/svg/svgsource.h"

#include <QHash>
#include <QPainterPath>
#include <QSizeF>
#include <QTransform>
#include <QVector>

#include <memory>

// Receives the layers and shapes the walk reads, and makes the document of them with the
// places in the file the writer needs.
namespace svgreader {

class DocumentBuilder
{
public:
    struct Shape
    {
        QPainterPath path; // in page inches
        ShapeStyle style;
        ShapeClips clips;
    };

    // User units of the outermost element to page inches: those of the elements outside
    // every layer.
    void setRootToPage(const QTransform &toPage) { m_rootToPage = toPage; }
    // A layer group, whose content maps to the page by `toPage`; the index of its layer.
    int addLayer(const Node &group, const QTransform &toPage, bool visible);
    // A shape onto the layer (-1: that of the elements outside every layer), as part of the
    // element `item` (of index `itemIndex`) of the file, if any.
    void addShape(int layer, const Node *item, int itemIndex, const Shape &shape);
    // The document of what was read; the layers as read go into `source`.
    std::shared_ptr<HostDocument> build(const QSizeF &pageSize, SvgSource &source);

private:
    struct Layer
    {
        QString name;
        bool editable = true;
        bool visible = true;
        ShapeList shapes;
        QVector<int> shapeItems; // the item each shape is part of, or -1
        SvgSourceLayer source;
        QHash<int, int> itemOfNode;
    };
    int looseLayer();
    std::shared_ptr<ShapeStyle> sharedStyle(const ShapeStyle &style);
    static void reserveItemShapes(Layer &layer);

    QTransform m_rootToPage;
    QVector<Layer> m_layers;
    int m_looseLayer = -1;
    // A style that equals one read before, bit for bit, is held once: by its numbers.
    QHash<QVector<quint64>, std::shared_ptr<ShapeStyle>> m_styles;
};

} // namespace svgreader
