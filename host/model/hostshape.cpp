#include "host/model/hostshape.h"

#include "host/model/hostlayer.h"

HostShape::HostShape(QPainterPath path, const ShapeStyle &style)
    : m_path(std::move(path))
    , m_style(style)
{ }

std::shared_ptr<HostDocument> HostShape::document() const
{
    const std::shared_ptr<HostLayer> owner = layer();
    return owner ? owner->document() : nullptr;
}

bool HostShape::isEditable() const
{
    const std::shared_ptr<HostLayer> owner = layer();
    return owner && owner->isEditable();
}
