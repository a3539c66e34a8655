/*
 * Paints a progress bar over its parent button. showProgress(), showWaiting() and clear() set the
 * fraction, the label and the visibility; paintEvent() draws from the first two, and an event
 * filter on the button keeps the overlay at the button's size.
 */
#include "app/transferindicator.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

TransferIndicator::TransferIndicator(QWidget *button)
    : QWidget(button)
{
    setObjectName(QStringLiteral("transferIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(button->rect());
    button->installEventFilter(this);
    hide();
}

void TransferIndicator::showProgress(qint64 sent, qint64 total)
{
    // A total of zero or less counts as full, which also avoids dividing by zero.
    m_fraction = total > 0 ? qBound(0.0, double(sent) / double(total), 1.0) : 1.0;
    // The cast drops the decimals: 999 of 1000 bytes reads 99%, so an unfinished job is not
    // rounded up to 100%.
    m_label = tr("%1%").arg(int(m_fraction * 100.0));
    show();
    update();
}

void TransferIndicator::showWaiting()
{
    m_fraction = 0.0;
    m_label = tr("waiting");
    show();
    update();
}

void TransferIndicator::clear()
{
    m_fraction = 0.0;
    m_label.clear();
    hide();
}

void TransferIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A band across the lower part of the button, inside its frame.
    const QRectF band(5.5, height() - 20.5, width() - 11.0, 14.0);
    QPainterPath outline;
    outline.addRoundedRect(band, 3, 3);
    painter.fillPath(outline, QColor(255, 255, 255, 230));
    if (m_fraction > 0.0) {
        QRectF filled = band;
        filled.setWidth(band.width() * m_fraction);
        painter.save();
        // The clip rounds the corners of the square fill; it is lifted before the border is drawn,
        // or the outer half of the pen would be cut off.
        painter.setClipPath(outline);
        painter.fillRect(filled, QColor(76, 175, 80));
        painter.restore();
    }
    painter.setPen(QPen(QColor(60, 60, 60), 1.0));
    painter.drawPath(outline);

    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(band, Qt::AlignCenter, m_label);
}

bool TransferIndicator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
