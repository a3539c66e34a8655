#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// Small helpers for checking what a widget painted.

inline QImage renderWidget(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool isWhite(QRgb c)
{
    return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
}

inline bool isDark(QRgb c)
{
    return qGray(c) < 64;
}

// Red ink of any coverage over white.
inline bool isReddish(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < qRed(c) - 40 && qBlue(c) < qRed(c) - 40;
}

inline bool isGreenish(QRgb c)
{
    return qGreen(c) > 150 && qRed(c) < qGreen(c) - 40 && qBlue(c) < qGreen(c) - 40;
}

inline bool sameColour(QRgb a, QRgb b, int tolerance = 3)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels of the rectangle [x0, x1] x [y0, y1] (clipped to the image) that satisfy pred.
template <typename Pred>
int countPixels(const QImage &image, int x0, int y0, int x1, int y1, Pred pred)
{
    int n = 0;
    for (int y = qMax(0, y0); y <= qMin(image.height() - 1, y1); ++y)
        for (int x = qMax(0, x0); x <= qMin(image.width() - 1, x1); ++x)
            n += pred(image.pixel(x, y)) ? 1 : 0;
    return n;
}
