/*
 * Serves a set of shapes to automation callers by keeping a function that produces the list
 * instead of the list itself. The static makers differ in that function, and the handlers set up
 * in the constructor call it again on each request through shapes(). Live sources hold their owner
 * weakly and give no value once it is gone, which is what isAlive() reads. Results that are single
 * shapes go out wrapped as ShapeObject, and a null handle stands for no result.
 */
#include "host/automation/shaperangeobject.h"

#include "corel/automationmembers.h"
#include "host/automation/hostarguments.h"
#include "host/automation/shapeobject.h"
#include "host/model/hostdocument.h"
#include "host/model/hostlayer.h"
#include "host/model/shapeoperations.h"

namespace {

// Shapes taken off their layer drop out, so later indexes move down: of three shapes with the
// second deleted, Count gives 2 and Item(2) gives the former third.
ShapeList attached(const ShapeList &shapes)
{
    ShapeList result;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape->layer())
            result.append(shape);
    }
    return result;
}

// The first shape that has a document decides for the whole range, even when later shapes belong
// to another document; an empty range falls back to 9, the centre.
int referencePointOf(const ShapeList &shapes)
{
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (const std::shared_ptr<HostDocument> document = shape->document())
            return document->referencePoint();
    }
    return HostDocument::centreReferencePoint;
}

// Each document's shapes of the range join its selection in one step, in range order. The
// shapes of a layer come one after another, so the document is looked up once a layer.
void addToSelections(const ShapeList &shapes)
{
    // A list of pairs keeps the documents in order of first appearance. Shapes from layers A and B
    // of one document and then C of another go to groups 0, 0 and 1.
    QVector<QPair<std::shared_ptr<HostDocument>, ShapeList>> byDocument;
    const HostLayer *lastLayer = nullptr;
    int group = -1;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        const std::shared_ptr<HostLayer> layer = shape->layer();
        if (!layer)
            continue;
        if (layer.get() != lastLayer) {
            lastLayer = layer.get();
            const std::shared_ptr<HostDocument> document = layer->document();
            // Reset before the search, so that shapes of a layer without a document are skipped
            // and do not land in the previous layer's group.
            group = -1;
            for (int i = 0; i < byDocument.size() && document; ++i) {
                if (byDocument.at(i).first == document)
                    group = i;
            }
            if (group < 0 && document) {
                byDocument.append({ document, ShapeList() });
                group = byDocument.size() - 1;
            }
        }
        if (group >= 0)
            byDocument[group].second.append(shape);
    }
    // The selection itself passes over shapes that are not editable or are already selected, so no
    // check is needed here.
    for (const auto &entry : qAsConst(byDocument))
        entry.first->selection().add(entry.second);
}

} // namespace

// The weak pointer keeps a handle from prolonging the layer's life. A layer without shapes still
// gives a value, an empty list, so its range stays alive.
AutomationHandle ShapeRangeObject::layerShapes(const std::shared_ptr<HostLayer> &layer)
{
    std::weak_ptr<HostLayer> weak = layer;
    return std::make_unique<ShapeRangeObject>([weak]() -> std::optional<ShapeList> {
        const std::shared_ptr<HostLayer> owner = weak.lock();
        return owner ? std::optional<ShapeList>(owner->shapes()) : std::nullopt;
    });
}

AutomationHandle ShapeRangeObject::selectableShapes(const std::shared_ptr<HostPage> &page)
{
    std::weak_ptr<HostPage> weak = page;
    return std::make_unique<ShapeRangeObject>([weak]() -> std::optional<ShapeList> {
        const std::shared_ptr<HostPage> owner = weak.lock();
        return owner ? std::optional<ShapeList>(owner->selectableShapes()) : std::nullopt;
    });
}

AutomationHandle ShapeRangeObject::selection(const std::shared_ptr<HostDocument> &document)
{
    std::weak_ptr<HostDocument> weak = document;
    return std::make_unique<ShapeRangeObject>([weak]() -> std::optional<ShapeList> {
        const std::shared_ptr<HostDocument> owner = weak.lock();
        return owner ? std::optional<ShapeList>(owner->selection().shapes()) : std::nullopt;
    });
}

// The list is captured by value and a value always comes back: the range stays alive even when its
// last shape has been deleted, and then counts 0.
AutomationHandle ShapeRangeObject::fixedRange(const ShapeList &shapes)
{
    return std::make_unique<ShapeRangeObject>(
        [shapes]() -> std::optional<ShapeList> { return attached(shapes); });
}

ShapeRangeObject::ShapeRangeObject(Source source)
    : m_source(std::move(source))
{
    // Freezes the present content: shapes added to the layer or selection later do not join the
    // returned range.
    addQuery(Member::All, [this](const QVariantList &) { return fixedRange(shapes()); });
    addMethod(
        Member::Count, [this](const QVariantList &) { return QVariant(int(shapes().size())); });
    addQuery(Member::Item, [this](const QVariantList &arguments) -> AutomationHandle {
        const std::optional<int> index = intArgument(arguments.at(0));
        const ShapeList current = shapes();
        // Indexes start at 1. With three shapes 1 to 3 are accepted, while 0, 4 or an argument
        // that is no integer give a null handle.
        if (!index || *index < 1 || *index > current.size())
            return nullptr;
        return std::make_unique<ShapeObject>(current.at(*index - 1));
    });
    addMethod(Member::Delete, [this](const QVariantList &) {
        // shapes() hands over a list of its own, so taking shapes off their layers does not change
        // the list being worked through.
        deleteShapes(shapes());
        return QVariant();
    });
    addQuery(Member::Combine, [this](const QVariantList &) -> AutomationHandle {
        const std::shared_ptr<HostShape> combined = combineShapes(shapes());
        return combined ? std::make_unique<ShapeObject>(combined) : nullptr;
    });
    addMethod(Member::AddToSelection, [this](const QVariantList &) {
        addToSelections(shapes());
        return QVariant();
    });
    addMethod(Member::Stretch, [this](const QVariantList &arguments) {
        if (const std::optional<double> factor = doubleArgument(arguments.at(0))) {
            // Fetched once, so that the reference point comes from the same shapes that are
            // stretched.
            const ShapeList current = shapes();
            stretchShapes(current, *factor, referencePointOf(current));
        }
        return QVariant();
    });
    addQuery(Member::CreateBoundary, [this](const QVariantList &arguments) -> AutomationHandle {
        const std::optional<double> dx = doubleArgument(arguments.at(0));
        const std::optional<double> dy = doubleArgument(arguments.at(1));
        const std::optional<bool> placeOnTop = boolArgument(arguments.at(2));
        const std::optional<bool> deleteSource = boolArgument(arguments.at(3));
        // Arguments are checked before anything is drawn; on a refusal the count of the previous
        // boundary also stays.
        if (!dx || !dy || !placeOnTop || !deleteSource)
            return nullptr;
        // The count is stored in this range object, so VanishedContours has to be asked of the
        // same object that made the boundary.
        const std::shared_ptr<HostShape> boundary
            = createBoundary(shapes(), *dx, *dy, *placeOnTop, *deleteSource, &m_vanishedContours);
        return boundary ? std::make_unique<ShapeObject>(boundary) : nullptr;
    });
    addMethod(Member::VanishedContours,
        [this](const QVariantList &) { return QVariant(m_vanishedContours); });
}

bool ShapeRangeObject::isAlive() const
{
    return m_source().has_value();
}

ShapeList ShapeRangeObject::shapes() const
{
    // A range whose owner is gone acts as an empty one here; isAlive() is what tells the two
    // apart.
    return m_source().value_or(ShapeList());
}
