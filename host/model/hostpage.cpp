/*
 * Holds the layers and gathers shapes from them by flag; the lists it returns are copies of the
 * moment.
 */
#include "host/model/hostpage.h"

#include "host/model/hostdocument.h"

HostPage::HostPage(const QSizeF &size)
    : m_size(size)
{ }

bool HostPage::setSize(const QSizeF &size)
{
    // Written as negated comparisons so that NaN is refused as well as zero and negative sizes.
    if (!(size.width() > 0.0) || !(size.height() > 0.0))
        return false;
    m_size = size;
    return true;
}

std::shared_ptr<HostLayer> HostPage::findLayer(const QString &name) const
{
    for (const std::shared_ptr<HostLayer> &layer : m_layers) {
        if (layer->name() == name)
            return layer;
    }
    return nullptr;
}

// Names are not checked for duplicates; findLayer() then keeps returning the earlier layer.
// Without a document the layer is added but becomes active nowhere.
std::shared_ptr<HostLayer> HostPage::createLayer(const QString &name)
{
    auto layer = std::make_shared<HostLayer>(name);
    // Needs the page to be held by a shared_ptr already; otherwise the link stays empty.
    layer->m_page = weak_from_this();
    m_layers.append(layer);
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->setActiveLayer(layer);
    return layer;
}

ShapeList HostPage::selectableShapes() const
{
    return shapesOfLayers(&HostLayer::isEditable);
}

ShapeList HostPage::printableShapes() const
{
    return shapesOfLayers(&HostLayer::isPrintable);
}

ShapeList HostPage::shapesOfLayers(bool (HostLayer::*flag)() const) const
{
    ShapeList result;
    for (const std::shared_ptr<HostLayer> &layer : m_layers) {
        if (((*layer).*flag)())
            result += layer->shapes();
    }
    return result;
}
