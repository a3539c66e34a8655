/*
 * Answers for a single shape: its measurements, its fill, outline and layer handles, and the
 * operations that select, delete, stretch or split it. Changes go to shared functions that take
 * shape lists, here given a list of one. Deleting the shape or breaking it apart takes it off its
 * layer, after which this handle no longer answers.
 */
#include "host/automation/shapeobject.h"

#include "corel/automationmembers.h"
#include "host/automation/colorobject.h"
#include "host/automation/fillobject.h"
#include "host/automation/hostarguments.h"
#include "host/automation/layerobject.h"
#include "host/automation/outlineobject.h"
#include "host/automation/shaperangeobject.h"
#include "host/model/hostdocument.h"
#include "host/model/shapeoperations.h"

ShapeObject::ShapeObject(const std::shared_ptr<HostShape> &shape)
    : ShapeBoundObject(shape)
{
    addQuery(Member::Fill,
        [this](const QVariantList &) { return std::make_unique<FillObject>(model()); });
    addQuery(Member::Outline,
        [this](const QVariantList &) { return std::make_unique<OutlineObject>(model()); });
    // The layer is there, because isAlive() has just required one.
    addQuery(QStringLiteral("Layer()"),
        [this](const QVariantList &) { return std::make_unique<LayerObject>(model()->layer()); });
    addQuery(Member::BreakApartEx, [this](const QVariantList &) -> AutomationHandle {
        const ShapeList parts = breakApart(model());
        // No parts means nothing was split, and the caller gets null instead of an empty range.
        return parts.isEmpty() ? nullptr : ShapeRangeObject::fixedRange(parts);
    });
    addMethod(
        Member::CenterX, [this](const QVariantList &) { return QVariant(model()->centre().x()); });
    addMethod(
        Member::CenterY, [this](const QVariantList &) { return QVariant(model()->centre().y()); });
    addMethod(Member::SizeWidth,
        [this](const QVariantList &) { return QVariant(model()->bounds().width()); });
    addMethod(Member::SizeHeight,
        [this](const QVariantList &) { return QVariant(model()->bounds().height()); });
    addMethod(Member::AddToSelection, [this](const QVariantList &) {
        // The shape joins the document's selection, so without a document there is nothing to do.
        if (const std::shared_ptr<HostDocument> document = model()->document())
            document->selection().add({ model() });
        return QVariant();
    });
    addMethod(Member::Delete, [this](const QVariantList &) {
        deleteShapes({ model() });
        return QVariant();
    });
    addMethod(Member::Stretch, [this](const QVariantList &arguments) {
        const std::shared_ptr<HostDocument> document = model()->document();
        const std::optional<double> factor = doubleArgument(arguments.at(0));
        // The factor scales about the document's reference point as set at this moment, so
        // SetReferencePoint has to be called first.
        if (factor && document)
            stretchShapes({ model() }, *factor, document->referencePoint());
        return QVariant();
    });
}
