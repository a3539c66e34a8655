/*
 * Builds shapes around a path and a style that may be shared, and reaches their document and
 * editability through the weak link to their layer.
 */
#include "host/model/hostshape.h"

#include "host/model/hostlayer.h"

HostShape::HostShape(QPainterPath path, const ShapeStyle &style)
    : m_path(std::move(path))
    , m_style(std::make_shared<ShapeStyle>(style))
{ }

// A null style is replaced by a default one, because style() and editStyle() dereference the
// pointer unchecked.
HostShape::HostShape(QPainterPath path, std::shared_ptr<ShapeStyle> style)
    : m_path(std::move(path))
    , m_style(style ? std::move(style) : std::make_shared<ShapeStyle>())
{ }

ShapeStyle &HostShape::editStyle()
{
    if (m_style.use_count() > 1)
        m_style = std::make_shared<ShapeStyle>(*m_style);
    return *m_style;
}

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
