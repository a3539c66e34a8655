/*
 * Builds a tree of fake nodes that answers like a drawing application, keyed by the exact member
 * strings a caller uses. The constructor wires the fixed part, while layers come from addLayer()
 * or from a scripted CreateLayer call. Handlers on the nodes keep their state in the FakeDrawing:
 * the open document, the active layer, created layers and drawn lines. connect() and factory()
 * wrap the root node for the code under test. The handlers capture this, so the FakeDrawing must
 * stay at its address and outlive their use.
 */
#include "tests/support/fakedrawing.h"

#include <QFile>

namespace {

// A shape with fill, outline and colour, as a line segment or a boundary has them.
FakeNodePtr makeDrawnShape(const QString &label)
{
    // Every call builds new nodes, so two lines never share a fill, outline or colour.
    FakeNodePtr shape = makeNode(label);
    FakeNodePtr outline = makeNode(label + QStringLiteral(" outline"));
    outline->children.insert(
        QStringLiteral("Color()"), makeNode(label + QStringLiteral(" colour")));
    shape->children.insert(QStringLiteral("Fill()"), makeNode(label + QStringLiteral(" fill")));
    shape->children.insert(QStringLiteral("Outline()"), outline);
    return shape;
}

} // namespace

FakeDrawing::FakeDrawing(double pageWidth, double pageHeight)
{
    // The return type is spelled out because the branches return both a node pointer and nullptr,
    // which deduction would reject. ActiveDocument() gives null until a document is open;
    // CreateDocument() opens the same document node, so later queries find it, and documentCreated
    // records that it was asked for.
    application->onQuery = [this](const QString &member, const QVariantList &) -> FakeNodePtr {
        if (member == QLatin1String("ActiveDocument()"))
            return m_documentOpen ? document : nullptr;
        if (member == QLatin1String("CreateDocument()")) {
            m_documentOpen = true;
            documentCreated = true;
            return document;
        }
        return nullptr;
    };
    application->children.insert(QStringLiteral("ActiveSelection()"), selection);
    application->children.insert(QStringLiteral("Windows()"), makeNode(QStringLiteral("windows")));
    application->children.insert(
        QStringLiteral("CreateStructExportOptions()"), makeNode(QStringLiteral("export options")));
    application->children.insert(QStringLiteral("CreateStructPaletteOptions()"),
        makeNode(QStringLiteral("palette options")));

    // A handler rather than a fixed child, because the active layer is read at the time of each
    // query and changes with Activate().
    document->onQuery = [this](const QString &member, const QVariantList &) -> FakeNodePtr {
        return member == QLatin1String("ActiveLayer()") ? m_activeLayer : nullptr;
    };
    document->children.insert(QStringLiteral("ActivePage()"), page);
    document->children.insert(
        QStringLiteral("ExportEx(const QString&, enum, enum, QVariant, QVariant)"), exportFilter);
    document->children.insert(QStringLiteral("PDFSettings()"), pdfSettings);
    document->children.insert(QStringLiteral("PrintSettings()"), printSettings);

    page->values.insert(QStringLiteral("SizeWidth"), pageWidth);
    page->values.insert(QStringLiteral("SizeWidth()"), pageWidth);
    page->values.insert(QStringLiteral("SizeHeight()"), pageHeight);
    page->children.insert(QStringLiteral("Layers()"), layers);
    page->children.insert(QStringLiteral("SelectableShapes()"), selectable);
    page->onQuery = [this](const QString &member, const QVariantList &arguments) -> FakeNodePtr {
        if (member != QLatin1String("CreateLayer(QString)"))
            return nullptr;
        // The new layer starts without shapes. It joins layers, so later enumeration finds it, and
        // createdLayers, which holds only layers made through this call and not those from
        // addLayer(). It does not become active until Activate() is called on it.
        FakeNodePtr layer = makeLayer(arguments.value(0).toString(), {});
        layers->items.append(layer);
        createdLayers.append(layer);
        return layer;
    };

    selectable->children.insert(
        QStringLiteral("All()"), makeNode(QStringLiteral("all selectable")));
    selection->children.insert(QStringLiteral("CreateBoundary(double,double,bool,bool)"), boundary);
    FakeNodePtr boundaryOutline = makeNode(QStringLiteral("boundary outline"));
    boundary->children.insert(QStringLiteral("Fill()"), makeNode(QStringLiteral("boundary fill")));
    boundary->children.insert(QStringLiteral("Outline()"), boundaryOutline);

    // The filter's "Finish()" writes the file the export was made for.
    exportFilter->onCall = [this](const QString &member, const QVariantList &) -> QVariant {
        if (member != QLatin1String("Finish()"))
            return {};
        // The path was stored by the preceding ExportEx query, so that query has to come first.
        // The QFile closes when the handler returns, so the content is written out before the
        // caller goes on.
        QFile file(exportFilter->values.value(QStringLiteral("path")).toString());
        if (file.open(QIODevice::WriteOnly))
            file.write("IN;SP1;PU0,0;PD100,0;");
        return true;
    };
    // The earlier handler is copied before it is replaced, and the new one passes every query on
    // to it. Without this, ActiveLayer() would no longer be answered.
    const auto exportQuery = document->onQuery;
    document->onQuery
        = [this, exportQuery](const QString &member, const QVariantList &arguments) -> FakeNodePtr {
        // Matches any ExportEx signature by its prefix; the first argument is the target file. A
        // second export overwrites the path of the first.
        if (member.startsWith(QLatin1String("ExportEx(")))
            exportFilter->values.insert(QStringLiteral("path"), arguments.value(0));
        return exportQuery(member, arguments);
    };
}

// Builds a layer with one shape per centre but does not attach it; the caller adds it to layers.
FakeNodePtr FakeDrawing::makeLayer(const QString &name, const QVector<QPointF> &shapeCentres)
{
    FakeNodePtr layer = makeNode(QStringLiteral("layer ") + name);
    layer->values.insert(QStringLiteral("Name()"), name);
    layer->values.insert(QStringLiteral("Printable()"), true);
    layer->values.insert(QStringLiteral("Editable()"), true);
    FakeNodePtr shapes = makeNode(QStringLiteral("shapes of ") + name);
    for (const QPointF &centre : shapeCentres) {
        FakeNodePtr shape = makeNode(QStringLiteral("shape"));
        shape->values.insert(QStringLiteral("CenterX()"), centre.x());
        shape->values.insert(QStringLiteral("CenterY()"), centre.y());
        shapes->items.append(shape);
    }
    shapes->children.insert(QStringLiteral("All()"), makeNode(QStringLiteral("all of ") + name));
    layer->children.insert(QStringLiteral("Shapes()"), shapes);

    // The name is captured by value because the handler outlives the parameter. Each segment is
    // logged under its layer's name, so tests can tell which layer a line was drawn on.
    layer->onQuery
        = [this, name](const QString &member, const QVariantList &arguments) -> FakeNodePtr {
        if (member != QLatin1String("CreateLineSegment(double,double,double,double)"))
            return nullptr;
        lineSegments.append({ name,
            QLineF(arguments.value(0).toDouble(), arguments.value(1).toDouble(),
                arguments.value(2).toDouble(), arguments.value(3).toDouble()) });
        return makeDrawnShape(QStringLiteral("line"));
    };
    // A shared pointer captured here would make the layer own itself through its own handler, and
    // it would never be freed.
    std::weak_ptr<FakeNode> weakLayer = layer;
    layer->onCall = [this, weakLayer](const QString &member, const QVariantList &) -> QVariant {
        if (member == QLatin1String("Activate()"))
            m_activeLayer = weakLayer.lock();
        return {};
    };
    return layer;
}

FakeNodePtr FakeDrawing::addLayer(const QString &name, const QVector<QPointF> &shapeCentres)
{
    FakeNodePtr layer = makeLayer(name, shapeCentres);
    layers->items.append(layer);
    // Only the first layer becomes active by being added: after adding "A" and "B", "A" stays
    // active until "B" receives Activate().
    if (!m_activeLayer)
        m_activeLayer = layer;
    return layer;
}

void FakeDrawing::addSelectableShape()
{
    selectable->items.append(makeNode(QStringLiteral("selectable shape")));
}

AutomationHandle FakeDrawing::connect() const
{
    // Each connection is a new wrapper around the same root node, so changes made through one are
    // visible through the others.
    return std::make_unique<FakeObject>(application);
}

ApplicationFactory FakeDrawing::factory(const QString &progId) const
{
    // Any other program id yields a null handle, which lets a test play an application that is not
    // installed. The id is copied into the function, but the drawing is only referenced.
    return [this, progId](const QString &requested) -> AutomationHandle {
        return requested == progId ? connect() : nullptr;
    };
}
