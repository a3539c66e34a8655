// Draws the button images and the window icon of the main window into resources/.
// Run through resources/drawicons.sh; the images are committed, so a normal build never
// runs this program.
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Paints small pictures with QPainter calls in a fixed 128 by 128 coordinate space and writes them
// out as image files. main() pairs picture functions with file names: draw() hands such a function
// a painter on a fresh transparent image, and save() writes the result, scaled if another size is
// asked for. The coordinates in the picture functions are literals chosen for this side, so
// changing it alone would crop the pictures or leave a margin, not scale them.
constexpr int side = 128;

const QColor ink(0x26, 0x32, 0x38);
const QColor accent(0x1e, 0x88, 0xe5);
const QColor cutRed(0xe5, 0x39, 0x35);
const QColor paper(0xff, 0xff, 0xff);

QPen inkPen(qreal width, const QColor &colour = ink)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawMarkCross(QPainter &p)
{
    // A registration cross inside a circle, as printed on the sheet.
    p.setPen(inkPen(10));
    // Round caps add half the pen width at each end: at width 10 this line covers 9 to 119, still
    // inside the image.
    p.drawLine(QPointF(14, 64), QPointF(114, 64));
    p.drawLine(QPointF(64, 14), QPointF(64, 114));
    p.setPen(inkPen(8, accent));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 64), 32, 32);
}

// Fills a parallelogram whose top edge is shifted right by a quarter of the width; the outline
// uses whatever pen the caller has set. For the box (14, 76, 100, 32) the corners are (39, 76),
// (114, 76), (89, 108) and (14, 108).
void drawSheet(QPainter &p, const QRectF &r, const QColor &fill)
{
    QPolygonF sheet;
    sheet << QPointF(r.left() + r.width() * 0.25, r.top()) << r.topRight()
          << QPointF(r.right() - r.width() * 0.25, r.bottom()) << r.bottomLeft();
    p.setBrush(fill);
    p.drawPolygon(sheet);
}

void drawLayers(QPainter &p)
{
    // Three stacked sheets: the layers of the drawing.
    p.setPen(inkPen(6));
    // Painted from the bottom up: the boxes are 32 high but 28 apart, so each later sheet covers
    // the edge of the one below.
    drawSheet(p, QRectF(14, 76, 100, 32), QColor(0xb0, 0xbe, 0xc5));
    drawSheet(p, QRectF(14, 48, 100, 32), QColor(0x90, 0xca, 0xf9));
    drawSheet(p, QRectF(14, 20, 100, 32), accent);
}

void drawOutline(QPainter &p)
{
    // A shape with a dashed cut boundary around it.
    p.setPen(inkPen(6));
    p.setBrush(QColor(0x90, 0xca, 0xf9));
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? 36 : 16;
        // The points lie 36 degrees apart, alternating between the outer and inner radius. Since y
        // grows downwards, starting at minus a quarter turn puts the first tip at the top, at (64,
        // 30).
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(64 + radius * qCos(angle), 66 + radius * qSin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.drawPath(star);
    QPen dashed(cutRed, 7, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(dashed);
    // Without this the rectangle would be filled with the star's blue and hide the star.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 12, 108, 108), 18, 18);
}

void drawPrinter(QPainter &p)
{
    p.setPen(inkPen(6));
    p.setBrush(paper);
    p.drawRect(QRectF(36, 10, 56, 38)); // paper going in
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    // The order of painting gives the depth: the body covers the lower end of the paper going in,
    // and the printed sheet is painted over the body.
    p.drawRoundedRect(QRectF(10, 44, 108, 50), 10, 10); // body
    p.setBrush(paper);
    p.drawRect(QRectF(32, 76, 64, 42)); // printed sheet
    p.setPen(inkPen(5, accent));
    p.drawLine(QPointF(42, 90), QPointF(86, 90));
    p.drawLine(QPointF(42, 104), QPointF(74, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QPointF(100, 58), 5, 5);
}

void drawLabel(QPainter &p, const QRectF &box, const QString &text, const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Sized in pixels so that the text does not depend on the screen's resolution; the fraction is
    // cut off, so a box 42 high gives 33.
    font.setPixelSize(int(box.height() * 0.8));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawFloppyPlt(QPainter &p)
{
    p.setPen(inkPen(6));
    p.setBrush(accent);
    // Disk body with the clipped corner at the top right.
    p.drawPolygon(QPolygonF({ { 12, 12 }, { 98, 12 }, { 116, 30 }, { 116, 116 }, { 12, 116 } }));
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawRect(QRectF(34, 12, 54, 30)); // shutter
    p.setBrush(paper);
    p.drawRect(QRectF(24, 58, 80, 50)); // label
    drawLabel(p, QRectF(24, 62, 80, 42), QStringLiteral("PLT"), ink);
}

void drawPdf(QPainter &p)
{
    p.setPen(inkPen(6));
    p.setBrush(paper);
    // Page with a folded corner.
    p.drawPolygon(QPolygonF({ { 22, 8 }, { 86, 8 }, { 108, 30 }, { 108, 120 }, { 22, 120 } }));
    p.drawPolyline(QPolygonF() << QPointF(86, 8) << QPointF(86, 30) << QPointF(108, 30));
    p.setBrush(cutRed);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 58, 104, 44), 8, 8);
    drawLabel(p, QRectF(8, 60, 104, 40), QStringLiteral("PDF"), paper);
}

void drawGear(QPainter &p)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points per tooth: two on the tip circle, two on the root circle.
        const qreal radius = (i % 4 == 1 || i % 4 == 2) ? 56 : 42;
        const qreal angle = i * 2 * M_PI / (teeth * 4);
        const QPointF point(64 + radius * qCos(angle), 64 + radius * qSin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(64, 64), 18, 18);
    p.setPen(inkPen(5));
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    // Subtracting the hole leaves the centre transparent and gives it an outline as well; painting
    // a circle on top would not let the background through.
    p.drawPath(gear.subtracted(hole));
}

void drawKnife(QPainter &p, bool blank)
{
    // A sheet with a red cut line and a drag knife on it; the blank-cut variant has no marks.
    p.setPen(inkPen(5));
    p.setBrush(paper);
    p.drawRect(QRectF(8, 40, 112, 80));
    if (!blank) {
        p.setPen(inkPen(4));
        for (const QPointF &c : { QPointF(20, 52), QPointF(108, 52), QPointF(20, 108) }) {
            p.drawLine(c - QPointF(7, 0), c + QPointF(7, 0));
            p.drawLine(c - QPointF(0, 7), c + QPointF(0, 7));
        }
    }
    QPen cut(cutRed, 5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(cut);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(34, 62, 56, 44));
    // Knife holder, tilted, its tip on the cut line.
    p.save();
    // The origin moves to the rightmost point of the ellipse, (90, 84). The blade's tip is drawn
    // at (0, 0), so it stays on the cut line whatever the rotation; the holder lies at negative y,
    // above the tip.
    p.translate(90, 84);
    p.rotate(-35);
    p.setPen(inkPen(5));
    p.setBrush(blank ? QColor(0xff, 0xa7, 0x26) : accent);
    p.drawRoundedRect(QRectF(-10, -92, 20, 62), 6, 6);
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    QPolygonF blade;
    blade << QPointF(-8, -30) << QPointF(8, -30) << QPointF(0, 0);
    p.drawPolygon(blade);
    p.restore();
}

QImage draw(const std::function<void(QPainter &)> &paint)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before anything is painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return image;
}

// The file format follows from the suffix of the path. A failure is reported on stderr and
// returned, leaving the caller to decide whether to go on.
bool save(const QImage &image, const QString &path, int size = side)
{
    const QImage scaled = size == side
        ? image
        : image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before the application object is built, which is when Qt loads its platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, because Qt removes the options it recognises
    // from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicons <resources folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder too if it is missing, as mkpath makes all parent folders.
    QDir().mkpath(out.filePath(QStringLiteral("png")));
    const auto png = [&](const char *name) {
        return out.filePath(QStringLiteral("png/") + QLatin1String(name));
    };

    bool ok = true;
    // With &= every save still runs after one has failed, so a single run reports each file that
    // cannot be written; && would stop at the first.
    ok &= save(draw(drawMarkCross), png("MarkCrossBtn.png"));
    ok &= save(draw(drawLayers), png("LayerBtn.png"));
    ok &= save(draw(drawOutline), png("OutlineBtn.png"));
    ok &= save(draw(drawPrinter), png("PrintBtn.png"));
    ok &= save(draw(drawPdf), png("SavePdfBtn.png"));
    ok &= save(draw(drawFloppyPlt), png("SavePltBtn.png"));
    ok &= save(draw(drawGear), png("ConfigBtn.png"));
    const QImage cut = draw([](QPainter &p) { drawKnife(p, false); });
    ok &= save(cut, png("CutBtn.png"));
    ok &= save(draw([](QPainter &p) { drawKnife(p, true); }), png("BlankCutBtn.png"));
    // The window icon: the cutter image at a size every icon reader accepts.
    ok &= save(cut, out.filePath(QStringLiteral("pluginICO.ico")), 64);
    return ok ? 0 : 1;
}
