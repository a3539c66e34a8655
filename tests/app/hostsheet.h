#pragma once

// Sheets on the embedded drawing host for the job commands' tests, drawn straight into the
// document model, and the job texts they give.
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/model/hostlayer.h"
#include "host/model/hostpage.h"

#include <QPainterPath>
#include <QStringList>
#include <QTest>

// An active document whose page is width x height inches.
inline std::shared_ptr<HostDocument> hostDocument(double width, double height)
{
    const std::shared_ptr<HostDocument> document = DrawingHost::instance().createDocument();
    document->activePage()->setSize(QSizeF(width, height));
    return document;
}

// The layer of that name on the active page, created when missing.
inline std::shared_ptr<HostLayer> hostLayer(const QString &name)
{
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();
    const std::shared_ptr<HostLayer> found = page->findLayer(name);
    return found ? found : page->createLayer(name);
}

// A contour through points given in millimetres from the page's top-left corner, y down,
// as the cutter sees the sheet; closed unless `open`. Locked layers take it as well.
inline bool addContour(
    const std::shared_ptr<HostLayer> &layer, const QVector<QPointF> &pointsMm, bool open = false)
{
    const double pageHeight
        = DrawingHost::instance().activeDocument()->activePage()->size().height();
    const auto inches = [pageHeight](const QPointF &mm) {
        return QPointF(mm.x() / 25.4, pageHeight - mm.y() / 25.4);
    };
    QPainterPath path(inches(pointsMm.first()));
    for (int i = 1; i < pointsMm.size(); ++i)
        path.lineTo(inches(pointsMm[i]));
    if (!open)
        path.closeSubpath();
    const bool editable = layer->isEditable();
    layer->setEditable(true);
    const bool added = layer->addShape(path) != nullptr;
    layer->setEditable(editable);
    return added;
}

// Two 20 mm squares, 10 mm from the top, at 10 mm and 50 mm from the left.
inline bool addTwoSquares(const std::shared_ptr<HostLayer> &layer)
{
    return addContour(layer, { { 10, 10 }, { 30, 10 }, { 30, 30 }, { 10, 30 } })
        && addContour(layer, { { 50, 10 }, { 70, 10 }, { 70, 30 }, { 50, 30 } });
}

// A pen-down pair repeated: the end of a side plus the four zero-length arc segments that
// the compensation puts at a corner of 270 degrees with no knife offset.
inline QString cornerPairs(const char *pair)
{
    QStringList repeated;
    for (int i = 0; i < 5; ++i)
        repeated << QString::fromLatin1(pair);
    return repeated.join(QLatin1Char(','));
}

// The cut section of the two squares, no offsets.
inline QString twoSquaresCutSection()
{
    return QStringLiteral("SP2;PU400,400;PD") + cornerPairs("400,1200") + QLatin1Char(',')
        + cornerPairs("1200,1200") + QLatin1Char(',') + cornerPairs("1200,400")
        + QStringLiteral(",400,400;PU400,2000;PD") + cornerPairs("400,2800") + QLatin1Char(',')
        + cornerPairs("1200,2800") + QLatin1Char(',') + cornerPairs("1200,2000")
        + QStringLiteral(",400,2000;PU;!PG;");
}

// The blank cut of the two squares on an 8 x 10 in page, with the continuous-send piece
// when given.
inline QString twoSquaresBlankJob(const QString &continuousSend = QString())
{
    return QStringLiteral("SD;MD0,0,10160,8128,3") + continuousSend + QLatin1Char(';')
        + twoSquaresCutSection() + QLatin1Char(';');
}
