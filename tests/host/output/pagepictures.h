#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// Pictures of printed pages, made by the real tools: poppler's pdftoppm for PDF files and
// librsvg's rsvg-convert for SVG files (what Inkscape-made drawings look like), and the
// comparisons the output tests make between them.
namespace PagePictures {

// The first page of a PDF, rasterised by pdftoppm at `dpi` on white paper; a null image with
// the reason in `error` when the tool is missing or fails.
QImage fromPdf(const QString &pdfPath, int dpi, QString *error);
// The SVG as rsvg-convert renders it at `dpi` on white; links resolve against its folder.
QImage fromSvg(const QString &svgPath, int dpi, QString *error);

// The pixels of `region` (within both images) whose colours differ by more than `tolerance`
// in any channel.
struct Difference
{
    int differing = 0;
    int total = 0;
    double share() const { return total > 0 ? double(differing) / total : 1.0; }
};
Difference compare(const QImage &a, const QImage &b, const QRect &region, int tolerance);
// The pixels within `tolerance` of the colour in every channel.
int countNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance);

// One field of pdfinfo's report ("Title", "Creator", "Page size", ...); empty when absent.
QString pdfInfo(const QString &pdfPath, const QString &field);
// The names of the fonts pdffonts lists, and the image sizes pdfimages lists ("40x40").
QStringList pdfFonts(const QString &pdfPath);
QStringList pdfImageSizes(const QString &pdfPath);
// A photo of four coloured quarters under a little noise, as a camera's JPEG; a `size` of
// 1200 x 900 is over a megapixel.
QByteArray quarteredPhoto(const QSize &size, QImage::Format format = QImage::Format_RGB32);
// How each image on the page is stored, as pdfimages names it ("jpeg", "image" for Flate, ...).
QStringList pdfImageEncodings(const QString &pdfPath);
// The horizontal resolution of each image on the page, in pixels per inch.
QList<int> pdfImageResolutions(const QString &pdfPath);

// The SVG text with each top-level layer shown exactly when its label is in `shown`.
QByteArray withLayersShown(const QByteArray &svg, const QStringList &shown);

} // namespace PagePictures
