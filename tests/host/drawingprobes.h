#pragma once

// Small pieces the host's tests measure drawings with: distances to outlines and images to
// draw from.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

inline double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t
        = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// A PNG as a data URI: a transparent square of `size` pixels holding an opaque disc of
// `radius` pixels in its middle, in `colour`.
inline QByteArray discPng(int size, double radius, const QColor &colour = Qt::red)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(size / 2.0, size / 2.0), radius, radius);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}
