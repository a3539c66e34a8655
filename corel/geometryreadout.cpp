// Page size and mark positions read back from the drawing program, in plotter units with
// x from the page's left edge and y down from its top edge.
#include "corel/automationmembers.h"
#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"
#include "corel/unlockedlayers.h"

#include "cutdata/markorder.h"

#include <cmath>
#include <limits>

int CdrControl::toPlotterUnits(double inches) const
{
    // Truncated towards zero after adding 0.5. The value comes from another program:
    // anything that is no number or does not fit an int is clamped instead of overflowing.
    const double units = m_unitsPerMm * (m_mmPerInch * inches) + 0.5;
    if (std::isnan(units))
        return 0;
    if (units >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (units <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(units);
}

int CdrControl::pageSizeUnits(const QString &member)
{
    if (!m_application)
        return 0;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Ignore);
    if (!frame.page())
        return 0;
    return toPlotterUnits(frame.page()->dynamicCall(member).toDouble());
}

int CdrControl::pageHeightUnits()
{
    return pageSizeUnits(Member::SizeHeight);
}

int CdrControl::pageWidthUnits()
{
    return pageSizeUnits(Member::SizeWidth);
}

QVector<QPoint> CdrControl::readMarkCentres()
{
    if (!m_application)
        return {};
    QVector<QPoint> marks;
    {
        OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
        if (!frame.page())
            return {};
        const double pageHeight = frame.page()->dynamicCall(Member::SizeHeight).toDouble();
        if (!frame.queryLayers()
            || frame.findLayer(m_markLayerName) != OperationFrame::Search::Found)
            return {};
        const AutomationHandle markLayer = frame.layerNamed(m_markLayerName);
        if (!markLayer)
            return {};
        markLayer->dynamicCall(Member::Activate);
        UnlockedLayers unlocked;
        unlocked.unlock(markLayer.get());
        const AutomationHandle shapes = markLayer->querySubObject(Member::Shapes);
        const int shapeCount = shapes ? shapes->dynamicCall(Member::Count).toInt() : 0;
        for (int index = 1; index <= shapeCount; ++index) {
            const AutomationHandle shape = shapes->querySubObject(Member::Item, { index });
            if (!shape) {
                // A partial list would place the job by the wrong marks.
                marks.clear();
                break;
            }
            const double centreX = shape->dynamicCall(Member::CenterX).toDouble();
            const double centreY = shape->dynamicCall(Member::CenterY).toDouble();
            marks.append(QPoint(toPlotterUnits(centreX), toPlotterUnits(pageHeight - centreY)));
        }
    }
    return sortMarkCentres(marks);
}

int CdrControl::readOrientationCode()
{
    if (!m_application)
        return 0;
    OperationFrame frame(m_application.get(), OperationFrame::ActiveLayer::Restore);
    if (!frame.page())
        return 0;
    const double pageHeight = frame.page()->dynamicCall(Member::SizeHeight).toDouble();
    if (!frame.queryLayers()
        || frame.findLayer(m_orientationLayerName) != OperationFrame::Search::Found)
        return 0;
    const AutomationHandle orientationLayer = frame.layerNamed(m_orientationLayerName);
    if (!orientationLayer)
        return 0;
    orientationLayer->dynamicCall(Member::Activate);
    QPoint mark;
    {
        UnlockedLayers unlocked;
        unlocked.unlock(orientationLayer.get());
        const AutomationHandle shapes = orientationLayer->querySubObject(Member::Shapes);
        const int shapeCount = shapes ? shapes->dynamicCall(Member::Count).toInt() : 0;
        const AutomationHandle shape
            = shapeCount == 1 ? shapes->querySubObject(Member::Item, { 1 }) : nullptr;
        if (!shape)
            return 0;
        mark = QPoint(toPlotterUnits(shape->dynamicCall(Member::CenterX).toDouble()),
            toPlotterUnits(pageHeight - shape->dynamicCall(Member::CenterY).toDouble()));
    }
    // The marks are read with the orientation layer locked again: each readout ends in a
    // refresh, where the drawing program's state reaches the file.
    // The second mark of the sorted list is the top-right cross.
    const QVector<QPoint> rowMarks = readMarkCentres();
    if (rowMarks.size() >= 2 && mark.y() == rowMarks.at(1).y())
        return 1;
    const QVector<QPoint> columnMarks = readMarkCentres();
    if (columnMarks.size() >= 2 && mark.x() == columnMarks.at(1).x())
        return 2;
    return 0;
}
