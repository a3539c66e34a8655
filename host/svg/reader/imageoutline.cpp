#include "host/svg/reader/imageoutline.h"

#include <QImage>
#include <QTransform>

#include <potracelib.h>

#include <bitset>
#include <climits>
#include <memory>
#include <vector>

namespace {

constexpr int kBitsPerWord = int(sizeof(potrace_word) * CHAR_BIT);
constexpr potrace_word kLeftmostPixel = potrace_word(1) << (kBitsPerWord - 1);
// Images larger than this (a 300 dpi picture of 25 x 17 cm) are traced at their own
// resolution, so that the doubled copy stays under a hundred megabytes.
constexpr qint64 kMaxDoubledPixels = 6 * 1000 * 1000;
// A small file of a fine pattern of alpha would ask potrace for gigabytes or minutes: it
// keeps some forty bytes for every pixel edge between what prints and what does not, joins a
// checkerboard into one path whose tracing takes ever longer, and makes a path of some
// kilobytes of every speck and hole. Past these many edges or islands and holes the bitmap is
// traced at half the resolution, as often as it takes: half a million edges are some 40 m of
// contours at 300 dpi, more than any sheet is cut along.
constexpr qint64 kMaxBoundaryEdges = 500 * 1000;
constexpr qint64 kMaxPaths = 50 * 1000;

QPointF pointOf(const potrace_dpoint_t &point)
{
    return QPointF(point.x, point.y);
}

// potrace's bitmap of the pixels that print: one bit a pixel, the leftmost pixel of a word in
// its highest bit.
struct Bitmap
{
    int width = 0;
    int height = 0;
    int wordsPerLine = 0;
    std::vector<potrace_word> words;
};

Bitmap opaquePixels(const QImage &pixels)
{
    Bitmap bitmap{ pixels.width(), pixels.height(),
        (pixels.width() + kBitsPerWord - 1) / kBitsPerWord, {} };
    bitmap.words.assign(size_t(bitmap.wordsPerLine) * size_t(bitmap.height), 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        potrace_word *target = bitmap.words.data() + size_t(y) * size_t(bitmap.wordsPerLine);
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) >= 128)
                target[x / kBitsPerWord] |= kLeftmostPixel >> (x % kBitsPerWord);
        }
    }
    return bitmap;
}

// The pixel edges between printing and blank pixels (the image's border counted as blank).
qint64 boundaryEdges(const Bitmap &bitmap)
{
    const auto bits
        = [](potrace_word word) { return qint64(std::bitset<kBitsPerWord>(word).count()); };
    qint64 edges = 0;
    const potrace_word *above = nullptr;
    for (int y = 0; y <= bitmap.height; ++y) {
        const potrace_word *line = y < bitmap.height
            ? bitmap.words.data() + size_t(y) * size_t(bitmap.wordsPerLine)
            : nullptr;
        for (int i = 0; i < bitmap.wordsPerLine; ++i) {
            const potrace_word word = line ? line[i] : 0;
            edges += bits(word ^ (above ? above[i] : 0));
            if (!line)
                continue;
            const potrace_word before = i > 0 ? line[i - 1] << (kBitsPerWord - 1) : 0;
            edges += bits(word ^ ((word >> 1) | before)); // each pixel against its left one
        }
        edges += line && line[bitmap.wordsPerLine - 1] & 1 ? 1 : 0; // the last word's right end
        above = line;
    }
    return edges;
}

bool pixelAt(const potrace_word *line, int x)
{
    return line[x / kBitsPerWord] & (kLeftmostPixel >> (x % kBitsPerWord));
}

// About how many paths potrace makes: the runs of printing pixels, and of blank ones, that
// touch no run of their kind in the line above (the blank ones along the top are outside).
qint64 pathsAbout(const Bitmap &bitmap)
{
    qint64 paths = 0;
    const potrace_word *above = nullptr;
    for (int y = 0; y < bitmap.height; ++y) {
        const potrace_word *line = bitmap.words.data() + size_t(y) * size_t(bitmap.wordsPerLine);
        for (int x = 0; x < bitmap.width;) {
            const bool printing = pixelAt(line, x);
            const int start = x;
            while (x < bitmap.width && pixelAt(line, x) == printing)
                ++x;
            bool joined = !above && !printing;
            for (int i = std::max(0, start - 1);
                 above && !joined && i < std::min(x + 1, bitmap.width); ++i)
                joined = pixelAt(above, i) == printing;
            paths += joined ? 0 : 1;
        }
        above = line;
    }
    return paths;
}

QPainterPath traced(Bitmap &bitmap)
{
    QPainterPath outline;
    potrace_bitmap_t potraceBitmap;
    potraceBitmap.w = bitmap.width;
    potraceBitmap.h = bitmap.height;
    potraceBitmap.dy = bitmap.wordsPerLine;
    potraceBitmap.map = bitmap.words.data();
    const std::unique_ptr<potrace_param_t, decltype(&potrace_param_free)> parameters(
        potrace_param_default(), &potrace_param_free);
    if (!parameters)
        return outline;
    // Specks of a pixel or two are kept: a printed dot is cut like any other island.
    parameters->turdsize = 0;
    const std::unique_ptr<potrace_state_t, decltype(&potrace_state_free)> state(
        potrace_trace(parameters.get(), &potraceBitmap), &potrace_state_free);
    if (!state || state->status != POTRACE_STATUS_OK)
        return outline;
    for (const potrace_path_t *path = state->plist; path; path = path->next) {
        const potrace_curve_t &curve = path->curve;
        if (curve.n <= 0)
            continue;
        outline.moveTo(pointOf(curve.c[curve.n - 1][2]));
        for (int i = 0; i < curve.n; ++i) {
            if (curve.tag[i] == POTRACE_CORNER) {
                outline.lineTo(pointOf(curve.c[i][1]));
                outline.lineTo(pointOf(curve.c[i][2]));
            } else {
                outline.cubicTo(
                    pointOf(curve.c[i][0]), pointOf(curve.c[i][1]), pointOf(curve.c[i][2]));
            }
        }
        outline.closeSubpath();
    }
    return outline;
}

} // namespace

QPainterPath opaqueOutline(const QImage &image)
{
    QPainterPath outline;
    if (image.isNull())
        return outline;
    if (!image.hasAlphaChannel()) {
        outline.addRect(QRectF(0, 0, image.width(), image.height()));
        return outline;
    }
    // At twice the image's resolution, its alpha interpolated as it is when printed, the
    // traced curves miss the printed edge by a quarter of a pixel instead of most of one.
    double factor = qint64(image.width()) * image.height() <= kMaxDoubledPixels ? 2.0 : 1.0;
    Bitmap bitmap;
    for (;;) {
        const QSize size(std::max(1, qRound(image.width() * factor)),
            std::max(1, qRound(image.height() * factor)));
        const QImage scaled = size == image.size()
            ? image
            : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        bitmap = opaquePixels(scaled.convertToFormat(QImage::Format_ARGB32));
        if ((boundaryEdges(bitmap) <= kMaxBoundaryEdges && pathsAbout(bitmap) <= kMaxPaths)
            || (size.width() <= 1 && size.height() <= 1))
            break;
        factor /= 2.0;
    }
    outline = QTransform::fromScale(
        double(image.width()) / bitmap.width, double(image.height()) / bitmap.height)
                  .map(traced(bitmap));
    outline.setFillRule(Qt::OddEvenFill);
    return outline;
}
