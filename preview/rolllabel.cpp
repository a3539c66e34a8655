#include "preview/rolllabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QTimer>

RollLabel::RollLabel(QWidget *parent)
    : QLabel(parent)
    , bannerText(QStringLiteral("Talvik CNC co.,ltd. RD:20200107"))
    , timer(new QTimer(this))
{
    // Measured once with the font inherited at construction. A zero advance would never
    // wrap, so it is at least one pixel.
    charWidth = qMax(1, QFontMetrics(font()).horizontalAdvance(QStringLiteral("A")));
    timer->setInterval(tickInterval);
    connect(timer, &QTimer::timeout, this, &RollLabel::scrollStep);
    timer->start();
}

void RollLabel::scrollStep()
{
    ++step;
    if (charWidth * step > width())
        step = 0;
    repaint();
}

void RollLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font());
    const int baseline = height() - 3;
    painter.drawText(QPoint(0, baseline), bannerText.mid(step));
    painter.drawText(QPoint(width() - charWidth * step, baseline), bannerText.left(step));
}
