#include "host/output/svgpagerenderer.h"

#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/output/rendercost.h"
#include "host/svg/svgdocumentfile.h"
#include "host/svg/svgimages.h"
#include "host/svg/svgwriter.h"

#include "fileio/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <cairo-pdf.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#ifndef CUTCOMPANION_VERSION
#error "CUTCOMPANION_VERSION must name the program's version"
#endif

namespace {

constexpr double pointsPerInch = 72.0;
// Inkscape's user unit; the reader takes px at the same resolution.
constexpr double pxPerInch = 96.0;
// librsvg is handed only what it draws within seconds: past this many elements drawn (some
// 15 µs each in a PDF), or references nested deeper than the reader follows clones, a
// drawing is refused before rendering starts.
constexpr qint64 maximumElementsDrawn = 200000;
constexpr int maximumReferenceDepth = 32;

template <typename T, void (*Free)(T *)> struct Deleter
{
    void operator()(T *object) const { Free(object); }
};
struct ObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPointer = std::unique_ptr<T, ObjectUnref>;
template <typename T> GObjectPointer<T> adopt(T *object)
{
    return GObjectPointer<T>(object);
}
using ErrorPointer = std::unique_ptr<GError, Deleter<GError, g_error_free>>;
using SurfacePointer
    = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using ContextPointer = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// A drawing without a file is written as into an empty Inkscape document of its page.
SvgSource blankSource(const QSizeF &pageSize)
{
    SvgSource source;
    source.text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"%1\" xmlns:inkscape=\"%2\" xmlns:sodipodi=\"%3\""
                         " width=\"%4in\" height=\"%5in\" viewBox=\"0 0 %6 %7\">\n"
                         "</svg>\n")
              .arg(SvgNamespace::svg, SvgNamespace::inkscape, SvgNamespace::sodipodi,
                  number(pageSize.width()), number(pageSize.height()),
                  number(pageSize.width() * pxPerInch), number(pageSize.height() * pxPerInch));
    source.rootQualifiedName = QStringLiteral("svg");
    source.rootEndTag = source.text.indexOf(QLatin1String("</svg>"));
    // px with y down onto page inches with y up.
    source.rootToPage = QTransform(1 / pxPerInch, 0, 0, -1 / pxPerInch, 0, pageSize.height());
    return source;
}

cairo_status_t writeToDevice(void *closure, const unsigned char *data, unsigned int length)
{
    QIODevice &device = *static_cast<QIODevice *>(closure);
    // A file short of room takes part of a write; the next write tells why it stopped.
    qint64 written = 0;
    while (written < qint64(length)) {
        const qint64 part
            = device.write(reinterpret_cast<const char *>(data) + written, length - written);
        if (part <= 0)
            return CAIRO_STATUS_WRITE_ERROR;
        written += part;
    }
    return CAIRO_STATUS_SUCCESS;
}

bool failed(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

void setMetadata(cairo_surface_t *surface, cairo_pdf_metadata_t key, const QString &value)
{
    if (!value.isEmpty())
        cairo_pdf_surface_set_metadata(surface, key, value.toUtf8().constData());
}

QString notPrinted(const QString &why)
{
    return QCoreApplication::translate(
        "SvgPageRenderer", "the drawing repeats content beyond what can be printed (%1)")
        .arg(why);
}

// Why librsvg would not draw the text within the budget; empty when it would.
QString overBudget(const PrintedSvg &svg, const RenderCost &cost)
{
    if (svg.repeatsCutShort)
        return notPrinted(QCoreApplication::translate(
            "SvgPageRenderer", "its clones or markers go past what the cut layer takes of them"));
    if (cost.referenceDepth > maximumReferenceDepth)
        return notPrinted(QCoreApplication::translate(
            "SvgPageRenderer", "clones, markers, masks or patterns nested more than %1 deep")
                              .arg(maximumReferenceDepth));
    if (cost.elements > maximumElementsDrawn) {
        const QLocale locale;
        return notPrinted(
            QCoreApplication::translate("SvgPageRenderer", "%1 elements to draw, at most %2")
                .arg(cost.elements >= qint64(1) << 52 ? QStringLiteral("> 10^15")
                                                      : locale.toString(cost.elements),
                    locale.toString(maximumElementsDrawn)));
    }
    return QString();
}

// librsvg draws filters and masks into images at the resolution of cairo's device space; a
// device scale gives those images their resolution while everything else stays vector. A
// note when lowered.
EffectsResolution printedEffects(const QSizeF &pageSize, const RenderCost &cost)
{
    const EffectsResolution resolution = effectsResolution(pageSize, cost);
    if (resolution.fits() && resolution.lowered)
        qWarning("%s",
            qPrintable(QCoreApplication::translate("SvgPageRenderer",
                "filters and masks print at %1 dpi so that the print takes seconds and fits "
                "in memory")
                           .arg(int(resolution.dpi()))));
    return resolution;
}

} // namespace

PrintedSvg printedSvg(const HostDocument &document)
{
    PrintedSvg printed;
    if (const SvgDocumentFile *file = DrawingHost::instance().fileOf(document)) {
        const SvgSource source = withPhotoStandIns(file->source(), &printed.photos);
        const auto takePhoto = [&printed](const QByteArray &bytes) {
            QSize pixels;
            if (!isPrintPhoto(bytes, &pixels))
                return QByteArray();
            printed.photos.append(PrintPhoto{ bytes, pixels, QTransform(), true });
            return photoStandIn(printed.photos.size() - 1);
        };
        printed.text = embedPrintImages(
            SvgWriter::writeForPrint(document, source).toUtf8(), source.printImageFiles, takePhoto);
        // The encoder takes three bytes a character: a photo sheet's copy would hold twice its
        // size again.
        printed.text.squeeze();
        printed.baseFile = file->path();
        printed.repeatsCutShort = source.repeatsCutShort;
    } else {
        printed.text
            = SvgWriter::writeForPrint(document, blankSource(document.activePage()->size()))
                  .toUtf8();
    }
    return printed;
}

namespace {
// librsvg's handle of the text, which is let go as soon as librsvg has read it; null with the
// reason in `error` when librsvg cannot read it.
GObjectPointer<RsvgHandle> readHandle(PrintedSvg &svg, QString *error)
{
    GError *rawError = nullptr;
    GObjectPointer<GInputStream> stream = adopt(
        g_memory_input_stream_new_from_data(svg.text.constData(), svg.text.size(), nullptr));
    const GObjectPointer<GFile> base = adopt(svg.baseFile.isEmpty()
            ? nullptr
            : g_file_new_for_path(QFile::encodeName(svg.baseFile).constData()));
    // The user's own drawing may embed photographs beyond libxml2's default size limits.
    GObjectPointer<RsvgHandle> handle = adopt(rsvg_handle_new_from_stream_sync(
        stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &rawError));
    ErrorPointer readError(rawError);
    // librsvg holds what it read: the text, with every embedded picture, is let go before the
    // pictures are decoded.
    stream.reset();
    svg.text = QByteArray();
    if (!handle)
        failed(error,
            QCoreApplication::translate("SvgPageRenderer", "The drawing cannot be rendered: %1.")
                .arg(QString::fromUtf8(readError ? readError->message : "unknown error")));
    return handle;
}

// The photos drawn where they are drawn first; the others go back into the text.
QVector<PrintPhoto> photosDrawnApart(PrintedSvg &svg, const QSizeF &viewport)
{
    QVector<PrintPhoto> drawn;
    if (svg.photos.isEmpty())
        return drawn;
    QVector<bool> placed(svg.photos.size(), false);
    for (const PhotoPlace &place : placedPhotos(svg.text, svg.photos, viewport)) {
        PrintPhoto photo = svg.photos.at(place.photo);
        photo.toPage = place.toPage;
        photo.smooth = place.smooth;
        drawn.append(photo);
        placed[place.photo] = true;
    }
    if (placed.contains(false))
        svg.text = withPhotosPutBack(svg.text, svg.photos, placed);
    svg.photos.clear();
    return drawn;
}

QString notWritten(cairo_status_t status)
{
    return QCoreApplication::translate("SvgPageRenderer", "The PDF cannot be written: %1.")
        .arg(QString::fromUtf8(cairo_status_to_string(status)));
}

// Draws the photos taken apart, then everything else through librsvg, onto the page.
bool drawPage(cairo_surface_t *surface, RsvgHandle *handle, const QVector<PrintPhoto> &photos,
    const RsvgRectangle &viewport, PhotoSurfaces &photoSurfaces, QString *error)
{
    const ContextPointer context(cairo_create(surface));
    photoSurfaces = drawPrintPhotos(context.get(), photos);
    GError *rawRenderError = nullptr;
    const bool rendered
        = rsvg_handle_render_document(handle, context.get(), &viewport, &rawRenderError);
    const ErrorPointer renderError(rawRenderError);
    if (!rendered)
        return failed(error,
            QCoreApplication::translate("SvgPageRenderer", "The drawing cannot be rendered: %1.")
                .arg(QString::fromUtf8(renderError ? renderError->message : "unknown error")));
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
        return failed(error, notWritten(cairo_status(context.get())));
    return true;
}

} // namespace

bool renderSvgAsPdf(PrintedSvg svg, const QSizeF &pageSize, const PdfMetadata &metadata,
    QIODevice &device, QString *error)
{
    const RenderCost cost = estimateRenderCost(svg.text);
    const QString refusal = overBudget(svg, cost);
    if (!refusal.isEmpty())
        return failed(error, refusal);
    const double width = pageSize.width() * pointsPerInch;
    const double height = pageSize.height() * pointsPerInch;
    const EffectsResolution effects = printedEffects(pageSize, cost);
    if (!effects.fits()) {
        // Counted apart: lupdate's parser never ends on a template call among tr's arguments.
        const int pageImages
            = int(std::min<qint64>(cost.pageImages, std::numeric_limits<int>::max()));
        return failed(error,
            QCoreApplication::translate("SvgPageRenderer",
                "the drawing's filters and masks need more time and memory than a print "
                "may take, even at %2 dpi (%n elements drawn into images of the page; "
                "convert them to bitmaps)",
                nullptr, pageImages)
                .arg(int(effects.floorDpi)));
    }
    const double scale = effects.pixelsPerPoint;
    const RsvgRectangle viewport{ 0, 0, width * scale, height * scale };
    const QVector<PrintPhoto> photos
        = photosDrawnApart(svg, QSizeF(viewport.width, viewport.height));
    const GObjectPointer<RsvgHandle> handle = readHandle(svg, error);
    if (!handle)
        return false;
    rsvg_handle_set_dpi(handle.get(), pxPerInch);

    const SurfacePointer surface(
        cairo_pdf_surface_create_for_stream(writeToDevice, &device, width, height));
    setMetadata(surface.get(), CAIRO_PDF_METADATA_TITLE, metadata.title);
    setMetadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, metadata.author);
    setMetadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT, metadata.subject);
    setMetadata(surface.get(), CAIRO_PDF_METADATA_KEYWORDS, metadata.keywords);
    setMetadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
        QStringLiteral("cutcompanion " CUTCOMPANION_VERSION));
    cairo_surface_set_device_scale(surface.get(), 1 / scale, 1 / scale);

    PhotoSurfaces photoSurfaces;
    if (!drawPage(surface.get(), handle.get(), photos, viewport, photoSurfaces, error))
        return false;
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return failed(error, notWritten(status));
    return true;
}

QByteArray renderSvgAsPdf(
    PrintedSvg svg, const QSizeF &pageSize, const PdfMetadata &metadata, QString *error)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!renderSvgAsPdf(std::move(svg), pageSize, metadata, buffer, error))
        return QByteArray();
    return pdf;
}

QByteArray renderPrintedPdf(
    const HostDocument &document, const PdfMetadata &metadata, QString *error)
{
    return renderSvgAsPdf(printedSvg(document), document.activePage()->size(), metadata, error);
}

bool renderPrintedPdf(
    const HostDocument &document, const PdfMetadata &metadata, QIODevice &device, QString *error)
{
    return renderSvgAsPdf(
        printedSvg(document), document.activePage()->size(), metadata, device, error);
}

bool savePrintedPdf(
    const HostDocument &document, const PdfMetadata &metadata, const QString &path, QString *error)
{
    QString renderError;
    const QString reason = saveFile(path, [&](QIODevice &device) {
        if (renderPrintedPdf(document, metadata, device, &renderError))
            return true;
        // A write that failed is told by the file, which knows why.
        const auto *file = qobject_cast<const QFileDevice *>(&device);
        if (file && file->error() != QFileDevice::NoError)
            renderError.clear();
        return false;
    });
    if (reason.isEmpty())
        return true;
    // A drawing that does not render says why, whatever the file then said.
    return failed(error, renderError.isEmpty() ? reason : renderError);
}

void showOnlyPrintedLayers(HostPage &page)
{
    for (const std::shared_ptr<HostLayer> &layer : page.layers())
        layer->setVisible(layer->isPrinted());
}
