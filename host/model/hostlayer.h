#pragma once

#include "host/model/hostshape.h"

#include <QString>

class HostPage;

// One layer of a page: a name, the editable, printable and visible flags and its shapes in
// stacking order (first created first). Visible is the user's choice in the file (an SVG
// layer hidden with display:none); printable is the drawing program's state that the
// commands set. A layer is printed only when it is both.
class HostLayer : public std::enable_shared_from_this<HostLayer>
{
public:
    explicit HostLayer(QString name);

    const QString &name() const { return m_name; }
    bool isEditable() const { return m_editable; }
    // Locking a layer also takes its shapes out of the selection.
    void setEditable(bool editable);
    bool isPrintable() const { return m_printable; }
    void setPrintable(bool printable) { m_printable = printable; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isPrinted() const { return m_printable && m_visible; }

    const ShapeList &shapes() const { return m_shapes; }
    int indexOf(const std::shared_ptr<HostShape> &shape) const;
    // Puts a new shape at the index (at the top when out of range) and makes it the
    // selection, as a shape just drawn is. Fails (null) on a locked layer.
    std::shared_ptr<HostShape> addShape(
        const QPainterPath &path, const ShapeStyle &style = {}, int index = -1);
    // Puts one new shape per path, in order, at the index (at the top when out of range);
    // they become the selection. Fails (empty) on a locked layer.
    ShapeList addShapes(
        const QVector<QPainterPath> &paths, const ShapeStyle &style = {}, int index = -1);
    // Puts shapes made apart from any layer, such as those read from a file, on top of the
    // layer as they are; the selection stays as it was.
    void appendShapes(const ShapeList &shapes);
    // Takes the shape off the layer; it is detached and no longer selected.
    void removeShape(const std::shared_ptr<HostShape> &shape);
    // The same for many shapes at once; shapes of other layers are left alone.
    void removeShapes(const ShapeList &shapes);

    std::shared_ptr<HostPage> page() const { return m_page.lock(); }
    std::shared_ptr<HostDocument> document() const;

private:
    friend class HostPage;

    QString m_name;
    bool m_editable = true;
    bool m_printable = true;
    bool m_visible = true;
    ShapeList m_shapes;
    std::weak_ptr<HostPage> m_page;
};
