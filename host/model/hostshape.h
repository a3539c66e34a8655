#pragma once

#include "host/model/shapestyle.h"

#include <QPainterPath>
#include <QVector>

#include <memory>

class HostLayer;
class HostDocument;

// An area a shape is clipped to, in page inches: the union of its parts, each filled by its
// own fill rule. Shapes clipped by the same clip path share one.
struct ShapeClip
{
    QVector<QPainterPath> parts;
};
using ShapeClips = QVector<std::shared_ptr<const ShapeClip>>;

// One shape of a layer: its geometry in page inches (y up) and its style. Line segments,
// polylines, closed curves and combined curves are all paths; a combined curve holds one
// subpath per part. A shape read from a file may also be clipped: it shows only where all
// of its clips overlap.
class HostShape
{
public:
    HostShape(QPainterPath path, const ShapeStyle &style);
    // A shape whose style is shared with others, as equal styles of a file are.
    HostShape(QPainterPath path, std::shared_ptr<ShapeStyle> style);

    const QPainterPath &path() const { return m_path; }
    void setPath(const QPainterPath &path) { m_path = path; }
    const ShapeStyle &style() const { return *m_style; }
    // The style to change: one shared with other shapes is copied first, so that only this
    // shape changes.
    ShapeStyle &editStyle();
    const ShapeClips &clips() const { return m_clips; }
    void setClips(const ShapeClips &clips) { m_clips = clips; }

    // The bounding box of the geometry (outline width not counted).
    QRectF bounds() const { return m_path.boundingRect(); }
    QPointF centre() const { return bounds().center(); }

    // The layer that holds the shape; null once the shape was deleted.
    std::shared_ptr<HostLayer> layer() const { return m_layer.lock(); }
    std::shared_ptr<HostDocument> document() const;
    // Shapes on a locked layer (and deleted shapes) cannot be changed or selected.
    bool isEditable() const;

private:
    friend class HostLayer;

    QPainterPath m_path;
    std::shared_ptr<ShapeStyle> m_style;
    ShapeClips m_clips;
    std::weak_ptr<HostLayer> m_layer;
};

using ShapeList = QVector<std::shared_ptr<HostShape>>;
