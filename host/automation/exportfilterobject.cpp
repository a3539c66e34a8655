/*
 * Runs a plotter export in two steps. start() checks the arguments and returns a handle carrying
 * its own table of plot options, which the caller may change; finish() then reads the shapes and
 * options as they stand at that moment and writes the file. The document is held weakly in
 * between.
 */
#include "host/automation/exportfilterobject.h"

#include "corel/automationmembers.h"
#include "fileio/savefile.h"
#include "host/model/hostdocument.h"
#include "host/output/exportproperties.h"
#include "host/output/pltwriter.h"
#include "host/output/visiblelines.h"

AutomationHandle ExportFilterObject::start(
    const std::shared_ptr<HostDocument> &document, const QString &fileName, int filter, int range)
{
    // Only 0 to 2 pass as a range, which keeps the cast below within the enum.
    if (!document || fileName.isEmpty() || filter != pltFilter || range < AllPages
        || range > Selection)
        return nullptr;
    return std::make_unique<ExportFilterObject>(document, fileName, static_cast<Range>(range));
}

// The document must not be null, since its active page sizes the default options; start() ensures
// this.
ExportFilterObject::ExportFilterObject(
    const std::shared_ptr<HostDocument> &document, const QString &fileName, Range range)
    : PropertyObject(
        std::make_shared<PropertyTable>(makePltFilterProperties(document->activePage()->size())))
    , m_document(document)
    , m_fileName(fileName)
    , m_range(range)
{
    addMethod(Member::Finish, [this](const QVariantList &) { return QVariant(finish()); });
}

bool ExportFilterObject::finish() const
{
    // The locked pointer keeps the document alive until the file is written.
    const std::shared_ptr<HostDocument> document = m_document.lock();
    if (!document)
        return false;
    const ShapeList shapes = m_range == Selection ? document->selection().shapes()
                                                  : document->activePage()->printableShapes();
    // What the drawing shows of each shape, clipped ones only where their clips let them.
    VisibleLines visible;
    QVector<QPainterPath> paths;
    for (const std::shared_ptr<HostShape> &shape : shapes)
        paths.append(visible.of(*shape));
    return saveFile(m_fileName, composePlt(paths, pltOptionsFrom(table()))).isEmpty();
}
