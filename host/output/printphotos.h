#pragma once

#include "host/svg/svgsource.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// Large JPEG photos of a print, drawn onto the PDF with their own bytes. librsvg decodes
// every picture it draws and cairo keeps the pixels until the page is written: twenty camera
// photos take gigabytes and come out as re-compressed pixels. A photo that librsvg would draw
// first on the page (nothing drawn before it, no effect, clip or clone on it or its groups)
// is taken out of the text librsvg reads and drawn here in its place, through the same
// cairo calls, with the JPEG as its data: cairo writes it into the PDF as it is and never
// needs its pixels. Any other picture stays in the text and librsvg draws it as before.

// A photo's href in the print copy while it is out of the text: a data: URI of no picture,
// which librsvg draws as nothing, numbered so that it can be put back.
QByteArray photoStandIn(int photo);
// Whether the bytes are a JPEG that a PDF shows as librsvg decodes it (baseline or
// progressive, grey or colour, whole), and large enough to be worth taking out; its size.
bool isPrintPhoto(const QByteArray &jpeg, QSize *pixels = nullptr);

// A photo taken out, as it is drawn: its pixels' space onto librsvg's user space of the page.
struct PrintPhoto
{
    QByteArray jpeg;
    QSize pixels;
    QTransform toPage;
    bool smooth = true; // image-rendering asks for interpolation
};

// The source with the href of each embedded photo of an image element as its stand-in
// (through its printImages, so that the print copy is written without them), the photos in
// `photos` in the order of their stand-ins' numbers.
SvgSource withPhotoStandIns(const SvgSource &source, QVector<PrintPhoto> *photos);

// Where the stand-ins of a print copy are drawn, in the user space of librsvg's viewport of
// `viewport` (the page in points times the device scale) into which it fits the drawing;
// `photos` are the photos by their stand-ins' numbers. A stand-in that is not drawn first
// and plain is absent from the result: it goes back into the text.
struct PhotoPlace
{
    int photo = 0;
    QTransform toPage;
    bool smooth = true;
};
QVector<PhotoPlace> placedPhotos(
    const QByteArray &printText, const QVector<PrintPhoto> &photos, const QSizeF &viewport);

// The text with the stand-in of each photo not `drawnApart` (by its number) replaced by the
// photo's own data: URI.
QByteArray withPhotosPutBack(const QByteArray &printText, const QVector<PrintPhoto> &photos,
    const QVector<bool> &drawnApart);

// Draws the photos, in order, onto the context in its user space (librsvg's page). The
// surfaces given back must outlive the page: a surface let go while cairo still records the
// page would have its pixels copied.
struct PhotoSurfaceRelease
{
    void operator()(cairo_surface_t *surface) const;
};
using PhotoSurfaces = std::vector<std::unique_ptr<cairo_surface_t, PhotoSurfaceRelease>>;
PhotoSurfaces drawPrintPhotos(cairo_t *context, const QVector<PrintPhoto> &photos);
