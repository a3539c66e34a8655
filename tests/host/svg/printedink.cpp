/*
 * Builds two page-sized masks of a drawing and compares them. The SVG text goes through the host's
 * reader, which gives the page size and the shapes to trace; the same text, or the print copy
 * written from it, is rendered by librsvg into an image of that size. Both pictures pass through
 * the same threshold and hole filling, so a difference comes from the geometry and not from the
 * way the masks are made. The comparison then runs in both directions. A non-empty error in the
 * result stands for a drawing that gave no pair of masks, and it is returned in place of a
 * comparison.
 */
#include "tests/host/svg/printedink.h"

#include "host/model/hostdocument.h"
#include "host/model/hostlayer.h"
#include "host/output/boundarytracer.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPoint>
#include <QVector>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

namespace PrintedInk {
namespace {

constexpr double kMmPerInch = 25.4;

// Marks what `mask` encloses: every pixel the outside cannot reach through unmarked pixels.
void fillEnclosed(QImage &mask)
{
    const int width = mask.width();
    const int height = mask.height();
    // Doubles as the visited set: a pixel set here has been reached from the page's edge.
    QImage outside(mask.size(), QImage::Format_Grayscale8);
    outside.fill(0);
    QVector<QPoint> pending;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        if (mask.constScanLine(y)[x] != 0 || outside.constScanLine(y)[x] != 0)
            return;
        // Marking comes before queueing, so a pixel enters the list once at most and the list
        // cannot outgrow the image.
        outside.scanLine(y)[x] = 255;
        pending.append(QPoint(x, y));
    };
    // The search starts from every unmarked pixel on the four borders. A bay that opens onto the
    // page's edge therefore stays open, while a hole with ink all round it is not reached.
    for (int x = 0; x < width; ++x) {
        reach(x, 0);
        reach(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!pending.isEmpty()) {
        const QPoint point = pending.takeLast();
        // Steps go to the four direct neighbours. Ink pixels that touch at their corners still
        // close an outline, since the search cannot slip between them diagonally.
        reach(point.x() + 1, point.y());
        reach(point.x() - 1, point.y());
        reach(point.x(), point.y() + 1);
        reach(point.x(), point.y() - 1);
    }
    // Whatever was not reached becomes 255, the ink itself and the holes in it alike. A ring thus
    // ends up as a full disc.
    for (int y = 0; y < height; ++y) {
        uchar *line = mask.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = outside.constScanLine(y)[x] != 0 ? 0 : 255;
    }
}

// Ink where the picture is at least half opaque.
QImage inkOf(const QImage &argb)
{
    // The new image holds no defined values; the loops below write every pixel of it.
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *to = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            to[x] = qAlpha(from[x]) >= 128 ? 255 : 0;
    }
    fillEnclosed(mask);
    return mask;
}

// Renders `svg` with librsvg and returns its filled mask. On failure the result is a null image
// and `*error` holds the reason, so `error` must point to a string.
QImage printedMask(
    const QByteArray &svg, const QString &baseDirectory, const QSize &pixels, QString *error)
{
    GError *rawError = nullptr;
    // The base goes in as the handle is made: links resolve as the text is read.
    GFile *base = baseDirectory.isEmpty()
        ? nullptr
        : g_file_new_for_path(
            QFile::encodeName(QDir(baseDirectory).filePath(QStringLiteral("drawing.svg")))
                .constData());
    // The stream reads the bytes of `svg` in place. That holds because the handle is made
    // synchronously, with `svg` alive throughout.
    GInputStream *stream
        = g_memory_input_stream_new_from_data(svg.constData(), svg.size(), nullptr);
    RsvgHandle *handle = rsvg_handle_new_from_stream_sync(
        stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &rawError);
    // Both references are given up before the result is tested, so the failure path below has no
    // more than the error left to free.
    g_object_unref(stream);
    if (base)
        g_object_unref(base);
    if (!handle) {
        *error = QStringLiteral("librsvg refuses the drawing: %1")
                     .arg(QString::fromUtf8(rawError ? rawError->message : "?"));
        g_clear_error(&rawError);
        return QImage();
    }
    // As the print sets it: absolute units at 96 px to the inch.
    rsvg_handle_set_dpi(handle, 96.0);
    // This format has the memory layout of cairo's ARGB32, which lets cairo draw straight into the
    // image without a conversion.
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised, and cairo would blend the drawing over whatever stood there.
    picture.fill(Qt::transparent);
    cairo_surface_t *surface = cairo_image_surface_create_for_data(picture.bits(),
        CAIRO_FORMAT_ARGB32, picture.width(), picture.height(), int(picture.bytesPerLine()));
    cairo_t *context = cairo_create(surface);
    const RsvgRectangle viewport{ 0, 0, double(pixels.width()), double(pixels.height()) };
    const bool rendered = rsvg_handle_render_document(handle, context, &viewport, &rawError);
    // The context and the surface go before the picture is read: destroying the surface flushes
    // pending drawing into the image's memory.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!rendered) {
        *error = QStringLiteral("librsvg cannot render the drawing: %1")
                     .arg(QString::fromUtf8(rawError ? rawError->message : "?"));
        g_clear_error(&rawError);
        return QImage();
    }
    return inkOf(picture);
}

QImage cutMask(const QPainterPath &boundaryInches, const QSizeF &pageInches, const QSize &pixels)
{
    // Pixels to the inch: 25.4 mm times 10 px is 254.
    const double scale = kMmPerInch * kPixelsPerMm;
    QTransform toPixels;
    // The boundary comes in inches with y upwards, the image has y downwards. A point (x, y) lands
    // at (254x, 254(height - y)), so on a 40 mm page y = 0 maps to row 400 and the top edge to row
    // 0.
    toPixels.translate(0, pageInches.height() * scale);
    toPixels.scale(scale, -scale);
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is read. Antialiasing turns partial
        // coverage into alpha, which lets inkOf halve edge pixels here as it does in the print.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(toPixels.map(boundaryInches), Qt::black);
    }
    return inkOf(picture);
}

struct Stray
{
    int count = 0;
    // Has a meaning only while count is above 0. The scan runs row by row, so it is the leftmost
    // stray pixel of the topmost row that has one.
    QPoint first;
};

// The marked pixels of `mask` with no marked pixel of `other` within one pixel.
Stray strayPixels(const QImage &mask, const QImage &other)
{
    Stray stray;
    // A position outside `other` counts as unmarked, so the search around a pixel at the edge
    // needs no bounds of its own.
    const auto marked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < other.width() && y < other.height()
            && other.constScanLine(y)[x] != 0;
    };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.constScanLine(y)[x] == 0)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = marked(x + dx, y + dy);
            // The old count is tested as it is raised, so the position is kept for the first stray
            // pixel and not overwritten by later ones.
            if (!near && stray.count++ == 0)
                stray.first = QPoint(x, y);
        }
    }
    return stray;
}

QString described(const Stray &stray, const char *what)
{
    if (stray.count == 0)
        return QStringLiteral("no %1").arg(QLatin1String(what));
    // Pixels become millimetres again: column 31 reads as 3.1 mm.
    return QStringLiteral("%1 px %2 (first at %3, %4 mm)")
        .arg(stray.count)
        .arg(QLatin1String(what))
        .arg(double(stray.first.x()) / kPixelsPerMm, 0, 'f', 1)
        .arg(double(stray.first.y()) / kPixelsPerMm, 0, 'f', 1);
}

} // namespace

namespace {

// The masks of the drawing's cut and of the print of it: of the drawing itself, or of the
// print copy the host writes of it.
Masks masksFor(const QByteArray &svg, const QString &baseDirectory, bool printCopy)
{
    Masks masks;
    const std::optional<SvgReader::Result> read = SvgReader::read(svg, &masks.error, baseDirectory);
    if (!read) {
        // The reader has put its reason into masks.error; it is wrapped here so that the message
        // tells which side refused.
        masks.error = QStringLiteral("the reader refuses the drawing: %1").arg(masks.error);
        return masks;
    }
    const std::shared_ptr<HostPage> page = read->document->activePage();
    const QSizeF inches = page->size();
    // A 40 mm page gives 400 by 400 px. Both masks are made at this size, which is what lets them
    // be compared pixel by pixel.
    const QSize pixels(qRound(inches.width() * kMmPerInch * kPixelsPerMm),
        qRound(inches.height() * kMmPerInch * kPixelsPerMm));
    // The print copy replaces the text that is rendered, while the cut below still comes from the
    // drawing as it was read.
    const QByteArray printed
        = printCopy ? SvgWriter::writeForPrint(*read->document, read->source).toUtf8() : svg;
    masks.print = printedMask(printed, baseDirectory, pixels, &masks.error);
    if (masks.print.isNull())
        return masks;
    // Shapes of all layers go into one list and are traced together, so shapes that overlap across
    // layers share a boundary.
    ShapeList shapes;
    for (const std::shared_ptr<HostLayer> &layer : page->layers())
        shapes += layer->shapes();
    masks.cut = cutMask(traceOuterBoundary(shapes), inches, pixels);
    return masks;
}

QString differencesOf(const Masks &masks)
{
    if (!masks.error.isEmpty())
        return masks.error;
    // One direction is not enough: a print lying wholly inside a much larger cut has no stray
    // pixel, but the cut then has many.
    const Stray printed = strayPixels(masks.print, masks.cut);
    const Stray cut = strayPixels(masks.cut, masks.print);
    if (printed.count == 0 && cut.count == 0)
        return QString();
    return described(printed, "printed outside the cut") + QStringLiteral("; ")
        + described(cut, "cut where nothing prints");
}

} // namespace

Masks masksOf(const QByteArray &svg, const QString &baseDirectory)
{
    return masksFor(svg, baseDirectory, false);
}

QString differences(const QByteArray &svg, const QString &baseDirectory)
{
    return differencesOf(masksFor(svg, baseDirectory, false));
}

QString printCopyDifferences(const QByteArray &svg, const QString &baseDirectory)
{
    return differencesOf(masksFor(svg, baseDirectory, true));
}

} // namespace PrintedInk
