/*
 * Paints a black cross over a white background; both bars share one pen, and their lengths and
 * thickness are read from the public fields at each paint.
 */
#include "preview/markview.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

MarkView::MarkView(QWidget *parent)
    : QWidget(parent)
{ }

void MarkView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(rect());

    // Integer halves, so the 61-pixel widget centres the cross on pixel 30.
    const double cx = width() / 2;
    const double cy = height() / 2;

    painter.setPen(QPen(QBrush(Qt::black), markWeight, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // Flat caps add nothing to the length: a width of 21 around 30 runs from 19.5 to 40.5.
    painter.drawLine(QLineF(cx - markWidth * 0.5, cy, cx + markWidth * 0.5, cy));
    painter.drawLine(QLineF(cx, cy - markHeight * 0.5, cx, cy + markHeight * 0.5));
}
