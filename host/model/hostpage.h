#pragma once

#include "host/model/hostlayer.h"

#include <QSizeF>

class HostDocument;

// One page: its size in inches and its layers in page order.
class HostPage : public std::enable_shared_from_this<HostPage>
{
public:
    explicit HostPage(const QSizeF &size);

    const QSizeF &size() const { return m_size; }
    // Refuses sizes that are not positive.
    bool setSize(const QSizeF &size);

    const QVector<std::shared_ptr<HostLayer>> &layers() const { return m_layers; }
    // The first layer whose name equals the text exactly; null when there is none.
    std::shared_ptr<HostLayer> findLayer(const QString &name) const;
    // Appends a new editable, printable layer and makes it the document's active layer.
    std::shared_ptr<HostLayer> createLayer(const QString &name);
    // The shapes of the editable layers, in page order.
    ShapeList selectableShapes() const;
    // The shapes of the printable layers, in page order.
    ShapeList printableShapes() const;

    std::shared_ptr<HostDocument> document() const { return m_document.lock(); }

private:
    friend class HostDocument;

    // The shapes of the layers whose flag is set, in page order.
    ShapeList shapesOfLayers(bool (HostLayer::*flag)() const) const;

    QSizeF m_size;
    QVector<std::shared_ptr<HostLayer>> m_layers;
    std::weak_ptr<HostDocument> m_document;
};
