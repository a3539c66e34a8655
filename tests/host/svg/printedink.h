#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The cut of a drawing set against its print. librsvg renders the drawing, as the print
// does; the host reads it and traces the outer boundary of its shapes, as the cut layer's
// trace does. Both become masks of the page at kPixelsPerMm with what they enclose filled in
// (the cut around a ring runs round its outside only), so that the cut follows the print
// exactly when each mask lies within a pixel of the other.
namespace PrintedInk {

constexpr int kPixelsPerMm = 10;

struct Masks
{
    QImage print; // Format_Grayscale8: 255 where ink lies or is enclosed, 0 elsewhere
    QImage cut; // the same for the traced boundary
    QString error; // why there are no masks: the reader or librsvg refused the drawing
};

// Links (images) resolve against `baseDirectory` for both readers.
Masks masksOf(const QByteArray &svg, const QString &baseDirectory = QString());

// Empty when every pixel of either mask lies within one pixel of the other; otherwise what
// differs: "12 px printed outside the cut (first at 3.1, 4.0 mm); no cut where nothing
// prints", or why the drawing could not be compared.
QString differences(const QByteArray &svg, const QString &baseDirectory = QString());

// The same for the print copy the host writes of the drawing (the print's very text, with
// the outlines of what librsvg leaves out) set against the cut of the drawing.
QString printCopyDifferences(const QByteArray &svg, const QString &baseDirectory = QString());

} // namespace PrintedInk
