// Registration marks: the guide outline, the four crosses and the orientation mark, each
// group on a layer of its own that is found by name and emptied, or created.
#include "corel/automationmembers.h"
#include "corel/cdrcontrol.h"
#include "corel/markgeometry.h"
#include "corel/operationframe.h"

#include <algorithm>

namespace {

// Outline width and CMYK colour of a stroke. drawMarks() fills it by position, so the order of the
// fields must match its initializer lists.
struct StrokeStyle
{
    double width;
    int cyan, magenta, yellow, black;
};

// One line segment with no fill and the given outline; null when the drawing program
// does not hand back the segment or one of its parts.
AutomationHandle drawStroke(AutomationObject *layer, const QLineF &line, const StrokeStyle &style)
{
    // The segment's end points go out as four separate numbers, in inches from the page's
    // lower-left corner as markgeometry computes them.
    AutomationHandle stroke = layer->querySubObject(
        Member::CreateLineSegment, { line.x1(), line.y1(), line.x2(), line.y2() });
    if (!stroke)
        return nullptr;
    const AutomationHandle fill = stroke->querySubObject(Member::Fill);
    if (!fill)
        return nullptr;
    fill->dynamicCall(Member::ApplyNoFill);
    const AutomationHandle outline = stroke->querySubObject(Member::Outline);
    if (!outline)
        return nullptr;
    outline->dynamicCall(Member::SetWidth, { style.width });
    const AutomationHandle colour = outline->querySubObject(Member::Color);
    if (!colour)
        return nullptr;
    colour->dynamicCall(
        Member::CMYKAssign, { style.cyan, style.magenta, style.yellow, style.black });
    return stroke;
}

// Two strokes combined into one curve through the selection.
bool drawCross(AutomationObject *application, AutomationObject *layer, const MarkStrokes &cross,
    const StrokeStyle &style)
{
    const AutomationHandle first = drawStroke(layer, cross.first, style);
    if (!first)
        return false;
    const AutomationHandle second = drawStroke(layer, cross.second, style);
    if (!second)
        return false;
    // Combine works on the active selection and not on the two handles, so both strokes must be
    // added before the selection is fetched.
    first->dynamicCall(Member::AddToSelection);
    second->dynamicCall(Member::AddToSelection);
    const AutomationHandle selection = application->querySubObject(Member::ActiveSelection);
    if (!selection)
        return false;
    selection->dynamicCall(Member::Combine);
    return true;
}

} // namespace

void CdrControl::drawMarksHorizontal(double top, double left, double right, double bottom,
    double markWidth, double markHeight, double markWeight, int cyan, int magenta, int yellow,
    int black)
{
    // The four colour values are passed by position into Cmyk, so their order has to stay cyan,
    // magenta, yellow, black.
    drawMarks(MarkVariant::Horizontal, top, left, right, bottom, markWidth, markHeight, markWeight,
        { cyan, magenta, yellow, black });
}

void CdrControl::drawMarksVertical(double top, double left, double right, double bottom,
    double markWidth, double markHeight, double markWeight, int cyan, int magenta, int yellow,
    int black)
{
    drawMarks(MarkVariant::Vertical, top, left, right, bottom, markWidth, markHeight, markWeight,
        { cyan, magenta, yellow, black });
}

void CdrControl::drawMarks(MarkVariant variant, double top, double left, double right,
    double bottom, double markWidth, double markHeight, double markWeight, const Cmyk &colour)
{
    if (!m_application)
        return;
    // Every return below runs the frame's destructor, which reactivates the remembered layer,
    // switches optimisation off and refreshes. An operation that stops halfway therefore needs no
    // cleanup of its own.
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    AutomationObject *page = frame.page();
    if (!page)
        return;

    MarkLayout layout;
    // The page size is needed because top and right are distances from the far edges, while the
    // segments are drawn in coordinates from the lower-left corner.
    layout.pageWidth = page->dynamicCall(Member::SizeWidthProperty).toDouble();
    layout.pageHeight = page->dynamicCall(Member::SizeHeight).toDouble();
    layout.top = top;
    layout.left = left;
    layout.right = right;
    layout.bottom = bottom;
    layout.markWidth = markWidth;
    layout.markHeight = markHeight;
    layout.orientationOffset = m_orientationOffset;
    // 8.5 is in millimetres and the layout in inches: with 25.4 mm per inch the inset is about
    // 0.335.
    layout.guideInset = 8.5 / m_mmPerInch;

    // All three searches run before any layer is changed.
    if (!frame.queryLayers())
        return;
    const OperationFrame::Search guideFound = frame.findLayer(m_guideLayerName);
    const OperationFrame::Search markFound = frame.findLayer(m_markLayerName);
    const OperationFrame::Search orientationFound = frame.findLayer(m_orientationLayerName);
    // Absent is no reason to stop, since prepareLayer() then creates the layer. Failed is: going
    // on could empty one layer and then stop at the next, or add a second layer under a name that
    // exists already.
    if (guideFound == OperationFrame::Search::Failed || markFound == OperationFrame::Search::Failed
        || orientationFound == OperationFrame::Search::Failed)
        return;

    const StrokeStyle guideStyle{ m_guideOutlineWidth, m_guideColour.cyan, m_guideColour.magenta,
        m_guideColour.yellow, m_guideColour.black };
    // The layer comes back empty, either new or with its old shapes deleted, so repeated drawing
    // does not pile up outlines.
    const AutomationHandle guideLayer
        = frame.prepareLayer(m_guideLayerName, guideFound == OperationFrame::Search::Found);
    if (!guideLayer)
        return;
    const QVector<QLineF> outline = variant == MarkVariant::Horizontal
        ? horizontalGuideOutline(layout)
        : verticalGuideOutline(layout);
    // The predicate does the drawing. std::all_of calls it segment by segment and stops at the
    // first failure, so no further segments are sent once one could not be drawn.
    const bool outlineDrawn = std::all_of(outline.begin(), outline.end(), [&](const QLineF &line) {
        return drawStroke(guideLayer.get(), line, guideStyle) != nullptr;
    });
    if (!outlineDrawn)
        return;
    // The layer held nothing before the outline, so All covers just the segments drawn above and
    // they can be combined without going through the selection.
    const AutomationHandle guideShapes = guideLayer->querySubObject(Member::Shapes);
    const AutomationHandle guideAll
        = guideShapes ? guideShapes->querySubObject(Member::All) : nullptr;
    if (!guideAll)
        return;
    guideAll->dynamicCall(Member::Combine);
    // Locking comes after the last change to the layer. The next run unlocks it again in
    // prepareLayer() before deleting the old shapes.
    guideLayer->dynamicCall(Member::SetEditable, { false });
    guideLayer->dynamicCall(Member::SetPrintable, { false });

    // Shared by the crosses and the orientation mark, whereas the guide outline takes its width
    // and colour from the controller's own settings.
    const StrokeStyle markStyle{ markWeight, colour.cyan, colour.magenta, colour.yellow,
        colour.black };
    const AutomationHandle markLayer
        = frame.prepareLayer(m_markLayerName, markFound == OperationFrame::Search::Found);
    if (!markLayer)
        return;
    const QVector<MarkStrokes> crosses = registrationCrosses(layout);
    // Each cross is combined on its own, so the layer ends up with one shape per cross.
    // readMarkCentres() relies on this, as it takes the centre of every shape on this layer as a
    // mark.
    const bool crossesDrawn
        = std::all_of(crosses.begin(), crosses.end(), [&](const MarkStrokes &cross) {
              return drawCross(m_application.get(), markLayer.get(), cross, markStyle);
          });
    if (!crossesDrawn)
        return;
    markLayer->dynamicCall(Member::SetEditable, { false });

    const AutomationHandle orientationLayer = frame.prepareLayer(
        m_orientationLayerName, orientationFound == OperationFrame::Search::Found);
    if (!orientationLayer)
        return;
    // The variant can be read back from this position. The horizontal mark is level with the
    // top-right cross, for which readOrientationCode() returns 1; the vertical mark is in the same
    // column, for which it returns 2.
    const MarkStrokes orientationMark = variant == MarkVariant::Horizontal
        ? horizontalOrientationMark(layout)
        : verticalOrientationMark(layout);
    // Combining the two strokes matters here too: readOrientationCode() accepts the layer only
    // when it holds exactly one shape.
    if (!drawCross(m_application.get(), orientationLayer.get(), orientationMark, markStyle))
        return;
    orientationLayer->dynamicCall(Member::SetEditable, { false });
}
