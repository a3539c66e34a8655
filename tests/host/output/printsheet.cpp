/*
 * Opens a copy of a test drawing in the shared DrawingHost and judges a PDF printed from it
 * against librsvg's rendering of the same SVG. The constructor prepares the files and the host;
 * compareWith() then renders both sides at one resolution and checks the page, its features, the
 * colours of layers that must not print, the guide outline and the marks. It returns the problems
 * as text, empty when there are none. The guide and mark checks read the host's active document,
 * so the sheet must still be active, with its marks drawn, when the comparison runs.
 */
#include "tests/host/output/printsheet.h"

#include "corel/cdrcontrol.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "tests/host/hostfixture.h"
#include "tests/host/output/pagepictures.h"

#include <QDir>
#include <QPainter>

namespace {

// Inches per millimetre: multiplying turns millimetres into inches, dividing turns inches back.
const double mm = 1 / 25.4;
const QSizeF sheetMillimetres(120, 90);
// Colour tolerance per channel: anti-aliased edges and glyph hinting differ between poppler's
// and librsvg's rasterisers by less than this, a missing or wrongly filled feature by far more.
const int tolerance = 64;
// The page limit alone would miss small faults: the 14 x 6 mm inner subpath covers 84 of the
// sheet's 10800 square millimetres, 0.78 %. Measured within its own box, the same fault is 100 %.
const double pageShareLimit = 0.02;
const double featureShareLimit = 0.10;

QString percent(double share)
{
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

} // namespace

// Must equal the layer labels in the SVG exactly; reference() hides each top-level layer whose
// label is not listed.
const QStringList PrintSheet::printedLayers{ QStringLiteral("Artwork"), QStringLiteral("标记层"),
    QStringLiteral("附加层") };

// Boxes in millimetres from the sheet's top left corner, y down, as pixels() expects. They may
// overlap: the inner subpath lies inside the nonzero fill.
const QVector<PrintSheet::Feature> PrintSheet::features{
    { "gradient", QRectF(15, 14, 40, 16) },
    { "text", QRectF(60, 16, 50, 14) },
    { "embedded PNG", QRectF(15, 36, 18, 18) },
    { "linked PNG", QRectF(37, 36, 18, 18) },
    { "star", QRectF(59, 36, 19, 20) },
    { "clone", QRectF(81, 36, 19, 20) },
    { "clip path", QRectF(85, 58, 20, 20) },
    { "blur filter", QRectF(51, 58, 26, 20) },
    { "nonzero fill", QRectF(15, 60, 30, 16) },
    { "nonzero inner subpath", QRectF(23, 65, 14, 6) },
};

// Failures end up in m_error instead of being thrown; a failed copy returns before the host is
// touched.
PrintSheet::PrintSheet()
{
    const QDir fixtures(QStringLiteral(CUTCOMPANION_OUTPUT_FIXTURES));
    for (const QString &name : { QStringLiteral("printsheet.svg"), QStringLiteral("badge.png") }) {
        if (!QFile::copy(fixtures.filePath(name), m_folder.filePath(name))) {
            m_error = QStringLiteral("cannot copy %1").arg(name);
            return;
        }
        // QFile::copy() carries over the permissions of its source, so a read-only fixture would
        // otherwise give a read-only copy.
        QFile::setPermissions(m_folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    DrawingHost::instance().reset();
    DrawingHost::instance().setPrintDialogAnswer({});
    // The host may fail without giving a reason; the fallback text keeps m_error from being empty
    // after a failed open.
    if (!DrawingHost::instance().openDocument(path(), &m_error) && m_error.isEmpty())
        m_error = QStringLiteral("the sheet did not open");
}

QString PrintSheet::path() const
{
    return m_folder.filePath(QStringLiteral("printsheet.svg"));
}

void PrintSheet::drawMarks(CdrControl &control)
{
    control.drawMarksVertical(
        6 * mm, 6 * mm, 6 * mm, 6 * mm, 5 * mm, 5 * mm, 0.5 * mm, 0, 0, 0, 100);
}

QImage PrintSheet::reference(QString *error) const
{
    // Starts from the file on disk, so marks drawn only in the open document are not in the
    // reference. The changed SVG is written beside the original to keep relative links working.
    const QByteArray shown = PagePictures::withLayersShown(readBytes(path()), printedLayers);
    const QString referencePath = m_folder.filePath(QStringLiteral("reference.svg"));
    if (shown.isEmpty() || !writeBytes(referencePath, shown)) {
        if (error)
            *error = QStringLiteral("the reference cannot be written");
        return QImage();
    }
    return PagePictures::fromSvg(referencePath, dpi, error);
}

QRect PrintSheet::pixels(const QRectF &millimetres)
{
    const double scale = dpi / 25.4;
    // Rounds outwards, so partly covered pixels belong to the box. At 100 dpi, 40 mm starting at
    // 15 mm runs from 59.06 to 216.54 and becomes pixels 59 to 216.
    return QRectF(millimetres.topLeft() * scale, millimetres.size() * scale).toAlignedRect();
}

QVector<QRect> PrintSheet::markBoxes()
{
    QVector<QRect> boxes;
    const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
    const std::shared_ptr<HostLayer> marks
        = document ? document->activePage()->findLayer(QStringLiteral("标记层")) : nullptr;
    if (!marks)
        return boxes;
    const double height = document->activePage()->size().height();
    for (const std::shared_ptr<HostShape> &shape : marks->shapes()) {
        // Page inches with y up onto sheet millimetres with y down.
        const QRectF box = shape->path().boundingRect();
        // With y up, bottom(), the larger y, is the upper edge. On a page 90 mm high, a shape
        // between 80 and 84 mm gets its top at 90 - 84 = 6 mm.
        boxes << pixels(QRectF(
            box.left() / mm, (height - box.bottom()) / mm, box.width() / mm, box.height() / mm));
    }
    return boxes;
}

// Draws the guide layer's outlines in black on white at the size of the reference. Without a
// document or that layer the mask stays white, which compareWith() reports as a missing outline.
QImage PrintSheet::guideMask(const QSize &size)
{
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
    const std::shared_ptr<HostLayer> guide
        = document ? document->activePage()->findLayer(QStringLiteral("辅助层")) : nullptr;
    if (!guide)
        return mask;
    QPainter painter(&mask);
    // Page inches with y up onto pixels with y down.
    painter.setTransform(
        QTransform(dpi, 0, 0, -dpi, 0, document->activePage()->size().height() * dpi));
    // The pen is scaled by the transform as well, so 1 / dpi inches comes out one pixel wide.
    painter.setPen(QPen(Qt::black, 1.0 / dpi));
    for (const std::shared_ptr<HostShape> &shape : guide->shapes())
        painter.drawPath(shape->path());
    return mask;
}

QString PrintSheet::compareWith(const QString &pdfPath, QString *figures) const
{
    QString error;
    const QImage expected = reference(&error);
    if (expected.isNull())
        return error;
    const QImage printed = PagePictures::fromPdf(pdfPath, dpi, &error);
    if (printed.isNull())
        return error;
    // One pixel of difference is allowed for rounding the page size; compare() then clips to the
    // area both images share.
    if (std::abs(printed.width() - expected.width()) > 1
        || std::abs(printed.height() - expected.height()) > 1)
        return QStringLiteral("the page is %1 x %2 pixels, the drawing %3 x %4")
            .arg(printed.width())
            .arg(printed.height())
            .arg(expected.width())
            .arg(expected.height());

    QStringList problems;
    QStringList measured;
    const PagePictures::Difference page
        = PagePictures::compare(printed, expected, expected.rect(), tolerance);
    measured << QStringLiteral("page %1").arg(percent(page.share()));
    if (page.share() > pageShareLimit)
        problems << QStringLiteral("%1 of the page differs").arg(percent(page.share()));
    for (const Feature &feature : features) {
        const QRect box = pixels(feature.millimetres);
        const PagePictures::Difference difference
            = PagePictures::compare(printed, expected, box, tolerance);
        measured << QStringLiteral("%1 %2").arg(
            QString::fromLatin1(feature.name), percent(difference.share()));
        // A feature that the reference does not draw would prove nothing.
        if (PagePictures::countNear(expected, box, Qt::white, 8) > box.width() * box.height() * 0.9)
            problems
                << QStringLiteral("the reference has no %1").arg(QString::fromLatin1(feature.name));
        if (difference.share() > featureShareLimit)
            problems << QStringLiteral("%1 of the %2 differs")
                            .arg(percent(difference.share()), QString::fromLatin1(feature.name));
    }
    // A single pixel is enough to fail. Within 40 of pure red means red of at least 215 with green
    // and blue of at most 40, so printed artwork must stay clear of such colours, and likewise of
    // pure green.
    if (const int red = PagePictures::countNear(printed, printed.rect(), Qt::red, 40))
        problems << QStringLiteral("the hidden layer shows (%1 red pixels)").arg(red);
    if (const int green = PagePictures::countNear(printed, printed.rect(), Qt::green, 40))
        problems << QStringLiteral("the cut layer shows (%1 green pixels)").arg(green);
    // The guide outline lies on white paper and on the artwork: where it would print, the page
    // must look as the drawing does without it.
    const QImage guide = guideMask(expected.size());
    int guidePixels = 0;
    int guideDiffering = 0;
    for (int y = 0; y < guide.height(); ++y) {
        for (int x = 0; x < guide.width(); ++x) {
            if (qGray(guide.pixel(x, y)) > 128)
                continue;
            ++guidePixels;
            // A one-pixel region adds either 0 or 1.
            guideDiffering
                += PagePictures::compare(printed, expected, QRect(x, y, 1, 1), tolerance).differing;
        }
    }
    if (guidePixels == 0)
        problems << QStringLiteral("the sheet has no guide outline");
    else if (guideDiffering > guidePixels / 5)
        problems << QStringLiteral("the guide outline shows (%1 of its pixels)")
                        .arg(percent(double(guideDiffering) / guidePixels));
    const QVector<QRect> marks = markBoxes();
    if (marks.isEmpty())
        problems << QStringLiteral("the sheet has no marks");
    for (const QRect &mark : marks) {
        // The box grows by a pixel on each side, which allows for rasteriser shifts and gives a
        // line without width an area to search. One nearly black pixel counts as printed.
        if (PagePictures::countNear(printed, mark.adjusted(-1, -1, 1, 1), Qt::black, 60) == 0)
            problems << QStringLiteral("no mark printed at %1,%2").arg(mark.x()).arg(mark.y());
    }
    // Filled only once the comparison has run; the early returns above leave the caller's string
    // unchanged.
    if (figures)
        *figures = measured.join(QStringLiteral(", "));
    return problems.join(QStringLiteral("; "));
}
