#pragma once

#include "tests/support/fakeobject.h"

#include <QLineF>
#include <QPair>
#include <QPointF>

// A small scripted drawing: an application with one document whose active page holds
// named layers of shapes (each shape reports only its centre). Enough of the model answers
// for every controller operation to run; the calls themselves are checked through the
// recording wrapper's log and the state left in the nodes.
class FakeDrawing
{
public:
    FakeDrawing(double pageWidth, double pageHeight);

    // Appends a layer to the page; the first layer added is the active one.
    FakeNodePtr addLayer(const QString &name, const QVector<QPointF> &shapeCentres = {});
    // Adds a shape to the page's selectable shapes.
    void addSelectableShape();
    // "ActiveDocument()" yields nothing until "CreateDocument()" is asked for.
    void closeDocument() { m_documentOpen = false; }
    void setActiveLayer(const FakeNodePtr &layer) { m_activeLayer = layer; }
    const FakeNodePtr &activeLayer() const { return m_activeLayer; }

    // A new handle on the application.
    AutomationHandle connect() const;
    // A factory that connects the given ProgID only.
    ApplicationFactory factory(const QString &progId) const;

    FakeNodePtr application = makeNode(QStringLiteral("application"));
    FakeNodePtr document = makeNode(QStringLiteral("document"));
    FakeNodePtr page = makeNode(QStringLiteral("page"));
    FakeNodePtr layers = makeNode(QStringLiteral("layers"));
    FakeNodePtr selectable = makeNode(QStringLiteral("selectable shapes"));
    FakeNodePtr selection = makeNode(QStringLiteral("selection"));
    FakeNodePtr boundary = makeNode(QStringLiteral("boundary"));
    FakeNodePtr exportFilter = makeNode(QStringLiteral("export filter"));
    FakeNodePtr pdfSettings = makeNode(QStringLiteral("pdf settings"));
    FakeNodePtr printSettings = makeNode(QStringLiteral("print settings"));
    // Layers made with "CreateLayer(QString)", in creation order.
    QVector<FakeNodePtr> createdLayers;
    // Every line segment created, in order, as the layer it went on and its coordinates.
    QVector<QPair<QString, QLineF>> lineSegments;
    bool documentCreated = false;

private:
    FakeNodePtr makeLayer(const QString &name, const QVector<QPointF> &shapeCentres);

    bool m_documentOpen = true;
    FakeNodePtr m_activeLayer;
};
