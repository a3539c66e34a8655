#include "host/output/imageoutline.h"

#include <QImage>
#include <QTransform>

#include <potracelib.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

constexpr int kBitsPerWord = int(sizeof(potrace_word) * CHAR_BIT);
constexpr potrace_word kLeftmostPixel = potrace_word(1) << (kBitsPerWord - 1);
// Images larger than this (a 300 dpi picture of 25 x 17 cm) are traced at their own
// resolution, so that the doubled copy stays under a hundred megabytes.
constexpr qint64 kMaxDoubledPixels = 6 * 1000 * 1000;

QPointF pointOf(const potrace_dpoint_t &point)
{
    return QPointF(point.x, point.y);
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
    const bool doubled = qint64(image.width()) * image.height() <= kMaxDoubledPixels;
    const int factor = doubled ? 2 : 1;
    const QImage pixels
        = (doubled ? image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : image)
              .convertToFormat(QImage::Format_ARGB32);
    const int wordsPerLine = (pixels.width() + kBitsPerWord - 1) / kBitsPerWord;
    std::vector<potrace_word> words(size_t(wordsPerLine) * size_t(pixels.height()), 0);
    // potrace's bitmap: one bit a pixel, the leftmost pixel of a word in its highest bit.
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        potrace_word *target = words.data() + size_t(y) * size_t(wordsPerLine);
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) >= 128)
                target[x / kBitsPerWord] |= kLeftmostPixel >> (x % kBitsPerWord);
        }
    }
    potrace_bitmap_t bitmap;
    bitmap.w = pixels.width();
    bitmap.h = pixels.height();
    bitmap.dy = wordsPerLine;
    bitmap.map = words.data();

    const std::unique_ptr<potrace_param_t, decltype(&potrace_param_free)> parameters(
        potrace_param_default(), &potrace_param_free);
    if (!parameters)
        return outline;
    // Specks of a pixel or two are kept: a printed dot is cut like any other island.
    parameters->turdsize = 0;
    const std::unique_ptr<potrace_state_t, decltype(&potrace_state_free)> state(
        potrace_trace(parameters.get(), &bitmap), &potrace_state_free);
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
    outline = QTransform::fromScale(1.0 / factor, 1.0 / factor).map(outline);
    outline.setFillRule(Qt::OddEvenFill);
    return outline;
}
