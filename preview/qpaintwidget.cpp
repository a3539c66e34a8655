#include "preview/qpaintwidget.h"

#include "cutdata/jobmeasure.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/units.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLine>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();
// Segments of a path under one box.
constexpr int kRunSegments = 64;
// How far ink reaches beyond a line's end points: half the pen, its square cap and the
// antialiasing, with room to spare.
constexpr double kInkReachPixels = 3.0;

int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(intMin))
        return intMin;
    if (v >= double(intMax))
        return intMax;
    return int(v);
}

int clampToInt(qint64 v)
{
    return v < intMin ? intMin : (v > intMax ? intMax : int(v));
}

// Nearest integer with halves upwards, negative values too. Coordinates come from job
// files, so values beyond the int range saturate instead of overflowing.
int roundHalfUp(double v)
{
    return clampToInt(std::floor(v + 0.5));
}

int addSaturated(int a, int b)
{
    return clampToInt(qint64(a) + qint64(b));
}

int subSaturated(int a, int b)
{
    return clampToInt(qint64(a) - qint64(b));
}

QColor penColour(int pen)
{
    switch (pen) {
    case 2:
        return Qt::blue;
    case 3:
        return Qt::red;
    case 4:
        return Qt::green;
    case 5:
        return Qt::magenta;
    case 6:
        return Qt::yellow;
    case 7:
        return Qt::cyan;
    case 8:
        return Qt::gray;
    default:
        return Qt::black;
    }
}

// The longest the scale bar may be, in pixels.
constexpr double kScaleBarPixels = 100.0;
// The band's ink: texts and the scale bar.
constexpr QRgb kInfoInk = 0xff3c3c3c;

// The largest length of 1, 2 or 5 times a power of ten millimetres that is at most `pixels`
// long at `pixelsPerMm`; 0 when nothing is.
double roundScaleLength(double pixelsPerMm, double pixels)
{
    if (!(pixelsPerMm > 0) || !std::isfinite(pixelsPerMm))
        return 0.0;
    const double power = std::pow(10.0, std::floor(std::log10(pixels / pixelsPerMm)));
    for (const double step : { 5.0, 2.0, 1.0 }) {
        if (step * power * pixelsPerMm <= pixels)
            return step * power;
    }
    return power;
}

// The wheel delta of the dominant axis, as the single-axis wheel delta used to report it.
int wheelDelta(const QWheelEvent *event)
{
    const QPoint d = event->angleDelta();
    return std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
}

// A time to the second under a minute, else to the minute and second, or the hour and minute.
QString durationText(double seconds)
{
    const auto text
        = [](const char *source) { return QCoreApplication::translate("QPaintWidget", source); };
    const qint64 whole = qint64(std::llround(std::min(seconds, 1e9)));
    if (whole < 60)
        return text("%1 s").arg(whole);
    if (whole < 3600)
        return text("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    return text("%1 h %2 min").arg(whole / 3600).arg(whole / 60 % 60);
}

} // namespace

QPaintWidget::QPaintWidget(QWidget *parent)
    : QWidget(parent)
{
    setToolTip(tr("Drag to move the job; turn the mouse wheel to zoom about the pointer."));
}

void QPaintWidget::fitToPaths()
{
    // The origin is in the box: the operator sees where the job sits relative to it.
    measure();
    if (!m_bounds) {
        zoom = 0.05;
        pan = panBase = QPoint(100, 100);
        return;
    }
    const QRectF &job = *m_bounds;
    QRectF box(QPointF(std::min(job.left(), 0.0), std::min(job.top(), 0.0)),
        QPointF(std::max(job.right(), 0.0), std::max(job.bottom(), 0.0)));
    if (!sheet.isNull() && std::isfinite(sheet.width()) && std::isfinite(sheet.height()))
        box = box.united(sheet.normalized());
    const double spanX = std::max(box.width(), 1.0);
    const double spanY = std::max(box.height(), 1.0);
    const int shownHeight = height() - infoHeight;
    const double roomX = std::max(width() - 2 * fitMargin, 1);
    const double roomY = std::max(shownHeight - 2 * fitMargin, 1);
    zoom = std::min(roomX / spanX, roomY / spanY);
    // Centred: the free room split evenly on both sides, in path units.
    const double offsetX = (width() / zoom - spanX) / 2.0 - box.left();
    const double offsetY = (shownHeight / zoom - spanY) / 2.0 - box.top();
    pan = panBase = QPoint(roundHalfUp(offsetX), roundHalfUp(offsetY));
}

void QPaintWidget::measure() const
{
    if (m_measured.constData() == paths.constData() && m_measured.size() == paths.size())
        return;
    m_measured = paths;
    m_length = pathLength(m_measured);
    m_travel = penUpTravel(m_measured);
    m_bounds = pathBounds(m_measured);
}

QString QPaintWidget::xAxisLabel() const
{
    return tr("Direction X:") + QLatin1Char(' ') + tr("knife →");
}

QString QPaintWidget::yAxisLabel() const
{
    return tr("Direction Y:") + QLatin1Char(' ') + tr("sheet feed →");
}

double QPaintWidget::scaleMillimetres() const
{
    return roundScaleLength(zoom * kUnitsPerMm, kScaleBarPixels);
}

QString QPaintWidget::scaleLabel() const
{
    return tr("%1 mm").arg(QString::number(scaleMillimetres(), 'g', 6));
}

QString QPaintWidget::originLabel() const
{
    return sheetKind == SheetKind::Marks ? tr("origin: the first mark")
                                         : tr("origin: the page's top left corner");
}

QString QPaintWidget::jobLabel() const
{
    measure();
    if (!m_bounds)
        return QString();
    return tr("%1 × %2 mm, %3 m of cut")
        .arg(m_bounds->width() / kUnitsPerMm, 0, 'f', 1)
        .arg(m_bounds->height() / kUnitsPerMm, 0, 'f', 1)
        .arg(m_length / (1000.0 * kUnitsPerMm), 0, 'f', 2);
}

QString QPaintWidget::figuresLabel() const
{
    measure();
    if (!m_bounds)
        return QString();
    const int count = paths.size();
    QStringList parts{ count == 1 ? tr("%n path", nullptr, count) : tr("%n paths", nullptr, count),
        tr("%1 m pen-up travel").arg(m_travel / (1000.0 * kUnitsPerMm), 0, 'f', 2) };
    if (cuttingSpeed) {
        if (const std::optional<double> seconds
            = cuttingSeconds(m_length, m_travel, *cuttingSpeed * kUnitsPerMm))
            parts << tr("about %1").arg(durationText(*seconds));
    }
    return parts.join(QStringLiteral(", "));
}

bool QPaintWidget::showsInfo() const
{
    return !paths.isEmpty() || !sheet.isNull();
}

void QPaintWidget::paintSheet(QPainter &painter) const
{
    if (sheet.isNull() || !std::isfinite(sheet.width()) || !std::isfinite(sheet.height()))
        return;
    painter.save();
    painter.setPen(
        QPen(QBrush(QColor(sheetEdge)), 1.0 / zoom, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QBrush(QColor(sheetFill)));
    painter.drawRect(sheet);
    painter.restore();
}

void QPaintWidget::paintInfo(QPainter &painter) const
{
    if (!showsInfo())
        return;
    painter.save();
    const QRectF band(0, height() - infoHeight, width(), infoHeight);
    painter.fillRect(band, Qt::white);
    painter.setPen(QPen(QColor(sheetEdge), 1.0));
    painter.drawLine(QPointF(0, band.top() + 0.5), QPointF(width(), band.top() + 0.5));

    // The scale bar with its end ticks, its length beside it.
    const double left = 8.5;
    const double barY = band.top() + 9.5;
    const double barPixels = std::round(scaleMillimetres() * zoom * kUnitsPerMm);
    painter.setPen(QPen(QColor(kInfoInk), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, barY), QPointF(left + barPixels, barY));
    painter.drawLine(QPointF(left, barY - 4), QPointF(left, barY + 4));
    painter.drawLine(QPointF(left + barPixels, barY - 4), QPointF(left + barPixels, barY + 4));
    QFont infoFont = font();
    painter.setFont(infoFont);
    const QFontMetricsF metrics(infoFont, painter.device());
    const double firstBaseline = band.top() + 9.5 + metrics.ascent() / 2 - 1;
    double x = left + barPixels + 6;
    painter.drawText(QPointF(x, firstBaseline), scaleLabel());
    x += metrics.horizontalAdvance(scaleLabel()) + 14;

    // The red origin, as the paths' view draws it, named.
    painter.setPen(QPen(QBrush(Qt::red), 5.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoint(QPointF(x, barY));
    painter.setPen(QColor(kInfoInk));
    painter.drawText(QPointF(x + 6, firstBaseline), originLabel());

    // The job's measures on the two lines below, as close as the font allows.
    const double lastBaseline = band.bottom() - metrics.descent() - 2;
    const double secondBaseline
        = std::max(firstBaseline + metrics.lineSpacing(), lastBaseline - metrics.lineSpacing());
    painter.drawText(QPointF(left, secondBaseline), jobLabel());
    painter.drawText(QPointF(left, lastBaseline), figuresLabel());
    painter.restore();
}

// The part of the path plane that a rectangle of the widget shows, widened by the reach of
// the ink, so that a segment outside it leaves no pixel inside the rectangle.
struct QPaintWidget::View
{
    double left;
    double top;
    double right;
    double bottom;

    static View of(const QRectF &area, double zoom, const QPoint &pan)
    {
        if (!(zoom > 0) || !std::isfinite(zoom)) {
            const double all = std::numeric_limits<double>::infinity();
            return { -all, -all, all, all };
        }
        const double reach = kInkReachPixels / zoom;
        return { area.left() / zoom - pan.x() - reach, area.top() / zoom - pan.y() - reach,
            area.right() / zoom - pan.x() + reach, area.bottom() / zoom - pan.y() + reach };
    }

    bool sees(const Box &box) const
    {
        return box.right >= left && box.left <= right && box.bottom >= top && box.top <= bottom;
    }
};

QPaintWidget::~QPaintWidget() = default;

namespace {

// A segment as it is drawn: its end points rounded.
QLine drawnLine(const QLineF &segment)
{
    return QLine(roundHalfUp(segment.x1()), roundHalfUp(segment.y1()), roundHalfUp(segment.x2()),
        roundHalfUp(segment.y2()));
}

} // namespace

void QPaintWidget::index()
{
    if (m_indexed.constData() == paths.constData() && m_indexed.size() == paths.size())
        return;
    // Holding the list keeps it from changing under the boxes: a change to `paths` would
    // detach it from this copy first.
    m_indexed = paths;
    m_frame = QImage();
    m_pathBoxes.clear();
    m_runBoxes.clear();
    m_pathBoxes.reserve(paths.size());
    const Box none{ intMax, intMax, intMin, intMin };
    for (const CutPath &path : qAsConst(m_indexed)) {
        PathBoxes boxes{ none, m_runBoxes.size(), 0 };
        const int count = path.segments.size();
        for (int first = 0; first < count; first += kRunSegments) {
            Box run = none;
            for (int i = first; i < std::min(count, first + kRunSegments); ++i) {
                const QLine line = drawnLine(path.segments.at(i));
                run.left = std::min({ run.left, line.x1(), line.x2() });
                run.right = std::max({ run.right, line.x1(), line.x2() });
                run.top = std::min({ run.top, line.y1(), line.y2() });
                run.bottom = std::max({ run.bottom, line.y1(), line.y2() });
            }
            boxes.box.left = std::min(boxes.box.left, run.left);
            boxes.box.right = std::max(boxes.box.right, run.right);
            boxes.box.top = std::min(boxes.box.top, run.top);
            boxes.box.bottom = std::max(boxes.box.bottom, run.bottom);
            m_runBoxes.append(run);
            ++boxes.runCount;
        }
        m_pathBoxes.append(boxes);
    }
}

void QPaintWidget::paintBackground(QPainter &painter) const
{
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(rect());

    painter.scale(zoom, zoom);
    painter.translate(pan.x(), pan.y());
    paintSheet(painter);

    painter.setPen(
        QPen(QBrush(Qt::green), 1.0 / zoom, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QLine(intMin, 0, intMax, 0));
    painter.drawLine(QLine(0, intMin, 0, intMax));

    painter.setPen(QPen(QBrush(Qt::red), 5.0 / zoom, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPoint(QPoint(0, 0));

    // At very high zoom the scaled size truncates to 0, which QFont rejects.
    QFont labelFont(QStringLiteral("Consolas"));
    labelFont.setPointSize(qMax(1, clampToInt(10.0 / zoom)));
    painter.setFont(labelFont);
    const QPoint labelPos(clampToInt(100.0 / zoom), clampToInt(5.0 / zoom));
    painter.drawText(labelPos, xAxisLabel());
    painter.rotate(90);
    painter.drawText(labelPos, yAxisLabel());
    painter.rotate(-90);
}

void QPaintWidget::paintPaths(QPainter &painter, const View &view) const
{
    // Only what lies outside the view is left out, and every segment is still a line of its
    // own, so the pixels are those of drawing every segment.
    for (int p = 0; p < m_indexed.size(); ++p) {
        const PathBoxes &boxes = m_pathBoxes.at(p);
        if (!view.sees(boxes.box))
            continue;
        const CutPath &path = m_indexed.at(p);
        painter.setPen(QPen(QBrush(penColour(path.pen)), 1.0 / zoom,
            path.lineType == 0 ? Qt::SolidLine : Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        const QLineF *segments = path.segments.constData();
        for (int r = 0; r < boxes.runCount; ++r) {
            if (!view.sees(m_runBoxes.at(boxes.firstRun + r)))
                continue;
            const int first = r * kRunSegments;
            const int last = std::min(path.segments.size(), first + kRunSegments);
            for (int i = first; i < last; ++i) {
                const QLine line = drawnLine(segments[i]);
                const Box box{ std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()),
                    std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()) };
                if (view.sees(box))
                    painter.drawLine(line);
            }
        }
    }
}

qsizetype QPaintWidget::segmentsIn(const View &view) const
{
    qsizetype count = 0;
    for (int p = 0; p < m_pathBoxes.size(); ++p) {
        const PathBoxes &boxes = m_pathBoxes.at(p);
        if (!view.sees(boxes.box))
            continue;
        const int segments = m_indexed.at(p).segments.size();
        for (int r = 0; r < boxes.runCount; ++r) {
            if (view.sees(m_runBoxes.at(boxes.firstRun + r)))
                count += std::min(kRunSegments, segments - r * kRunSegments);
        }
    }
    return count;
}

QImage QPaintWidget::bandedFrame(const View &) const
{
    // The background once, then each band of rows from a copy of it with the paths clipped
    // to the band: a pixel gets the same lines in the same order as in a single paint.
    const qreal ratio = devicePixelRatioF();
    QImage base(size() * ratio, QImage::Format_RGB32);
    base.setDevicePixelRatio(ratio);
    // The labels' point size turns into the pixels of the widget's resolution.
    base.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    base.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    {
        QPainter painter(&base);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintBackground(painter);
    }
    const int bands = std::max(1, std::min(workerThreadCount(), height() / 8));
    std::vector<QImage> images;
    images.reserve(std::size_t(bands));
    for (int band = 0; band < bands; ++band)
        images.push_back(base.copy());
    const auto rowsOf = [this, bands](int band) { return height() * band / bands; };
    QImage frame = base;
    runInOrder(
        bands, bands,
        [&](int band, int) {
            QImage &image = images[std::size_t(band)];
            const QRect area(0, rowsOf(band), width(), rowsOf(band + 1) - rowsOf(band));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setClipRect(area);
            // The same steps as the background's, for the same transform to the last bit.
            painter.scale(zoom, zoom);
            painter.translate(pan.x(), pan.y());
            painter.rotate(90);
            painter.rotate(-90);
            paintPaths(painter, View::of(QRectF(area), zoom, pan));
        },
        [&](int band, int) {
            const QImage &image = images[std::size_t(band)];
            const int first = int(rowsOf(band) * ratio);
            const int last = int(rowsOf(band + 1) * ratio);
            for (int y = first; y < last; ++y)
                std::memcpy(
                    frame.scanLine(y), image.constScanLine(y), size_t(frame.bytesPerLine()));
            return true;
        });
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintInfo(painter);
    return frame;
}

void QPaintWidget::paintEvent(QPaintEvent *)
{
    index();
    const View view = View::of(QRectF(rect()), zoom, pan);
    // Bands need whole device rows; a fractional pixel ratio paints in one piece.
    const qreal ratio = devicePixelRatioF();
    if (workerThreadCount() > 1 && ratio == std::floor(ratio) && segmentsIn(view) >= bandedFrom) {
        const QVector<double> key{ zoom, double(pan.x()), double(pan.y()), double(width()),
            double(height()), ratio };
        if (m_frame.isNull() || key != m_frameKey) {
            m_frame = bandedFrame(view);
            m_frameKey = key;
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), m_frame);
        return;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintBackground(painter);
    paintPaths(painter, view);
    painter.resetTransform();
    paintInfo(painter);
}

void QPaintWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressPos = event->pos();
    update();
}

void QPaintWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint pos = event->pos();
        pan.setX(addSaturated(panBase.x(), roundHalfUp((pos.x() - pressPos.x()) / zoom)));
        pan.setY(addSaturated(panBase.y(), roundHalfUp((pos.y() - pressPos.y()) / zoom)));
    }
    update();
}

void QPaintWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        panBase = pan;
    update();
}

void QPaintWidget::wheelEvent(QWheelEvent *event)
{
    const double px = event->position().x();
    const double py = event->position().y();
    // The path point under the cursor, kept in place across the zoom change.
    const int ax = subSaturated(roundHalfUp(px / zoom), pan.x());
    const int ay = subSaturated(roundHalfUp(py / zoom), pan.y());

    if (wheelDelta(event) > 0) {
        zoom += zoomStep;
    } else if (zoom > zoomOutFloor) {
        zoom -= zoomStep;
    } else {
        update();
        return;
    }

    pan.setX(subSaturated(roundHalfUp(px / zoom), ax));
    pan.setY(subSaturated(roundHalfUp(py / zoom), ay));
    panBase = pan;
    update();
}
