/*
 * Computes the calibration drawing and writes it as SVG text. The settings' margins give the four
 * mark centres, these give the five targets, and around each target svgText sets a cross, two
 * rulers and the square to cut. Rulers and squares both take their edges from squareAround, so the
 * zero tick lies on the planned cut edge. Nothing is kept between calls.
 */
#include "app/calibrationsheet.h"

#include "app/settingsvalues.h"

#include <QString>

#include <cmath>

namespace CalibrationSheet {

namespace {

QString number(double value)
{
    // Three decimals reach a micrometre: the file stays short and reads back exactly enough.
    return QString::number(std::round(value * 1000.0) / 1000.0, 'g', 10);
}

// The blank at the end lets segments be joined into one path string; svgText trims the last one.
QString line(double x1, double y1, double x2, double y2)
{
    return QStringLiteral("M %1,%2 %3,%4 ").arg(number(x1), number(y1), number(x2), number(y2));
}

// Ticks every kRulerPitch across the square's left edge (vertical ticks, read in x) and its
// top edge (horizontal ticks, read in y); whole millimetres longer, the zero longest.
QString rulerPath(const QPointF &target)
{
    const QRectF square = squareAround(target);
    QString d;
    // 3.0 / 0.5 gives 6 steps to either side, so 13 ticks on each ruler; lround keeps a quotient
    // just under a whole number from losing a step.
    const int steps = int(std::lround(kRulerReach / kRulerPitch));
    for (int step = -steps; step <= steps; ++step) {
        const double at = step * kRulerPitch;
        // The exact comparison works because multiples of 0.5 have no rounding error in binary; a
        // pitch such as 0.1 would need a tolerance.
        const bool whole = std::fmod(std::abs(at), 1.0) == 0.0;
        const double length = step == 0 ? 4.0 : whole ? 2.5 : 1.5;
        const double x = square.left() + at;
        const double y = square.top() + at;
        d += line(x, target.y() - length, x, target.y());
        d += line(target.x() - length, y, target.x(), y);
    }
    return d;
}

QString targetCross(const QPointF &target)
{
    return line(target.x() - 1.5, target.y(), target.x() + 1.5, target.y())
        + line(target.x(), target.y() - 1.5, target.x(), target.y() + 1.5);
}

} // namespace

QVector<QPointF> markCentres(const SettingsValues &settings)
{
    const double left = settings.left;
    const double right = kPageWidth - settings.right;
    const double top = settings.top;
    const double bottom = kPageHeight - settings.bottom;
    return { { left, top }, { right, top }, { left, bottom }, { right, bottom } };
}

// With margins of 10 mm the crosses lie between (10, 10) and (200, 287), the corner targets at
// (30, 30), (180, 30), (30, 267) and (180, 267), and the middle one at (105, 148.5), halfway along
// the diagonal.
QVector<QPointF> targets(const SettingsValues &settings)
{
    const QVector<QPointF> marks = markCentres(settings);
    const double in = kTargetInset;
    return { marks[0] + QPointF(in, in), marks[1] + QPointF(-in, in), marks[2] + QPointF(in, -in),
        marks[3] + QPointF(-in, -in), (marks[0] + marks[3]) / 2.0 };
}

QRectF squareAround(const QPointF &target)
{
    const double half = kSquareSide / 2.0;
    return QRectF(target - QPointF(half, half), QSizeF(kSquareSide, kSquareSide));
}

QByteArray svgText(const SettingsValues &settings)
{
    QString rulers;
    QString crosses;
    QString squares;
    for (const QPointF &target : targets(settings)) {
        rulers += rulerPath(target);
        crosses += targetCross(target);
        const QRectF square = squareAround(target);
        squares += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" />\n")
                       .arg(number(square.left()), number(square.top()), number(kSquareSide));
    }
    // The size in millimetres and the viewBox carry the same figures, so one drawing unit is one
    // millimetre and the coordinates need no conversion.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\" version=\"1.1\"\n"
        "   xmlns=\"http://www.w3.org/2000/svg\"\n"
        "   xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
        "   xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\">\n"
        "  <g inkscape:groupmode=\"layer\" inkscape:label=\"Calibration\" id=\"calibration\">\n"
        "    <path id=\"rulers\" style=\"fill:none;stroke:#000000;stroke-width:0.1\"\n"
        "       d=\"%3\" />\n"
        "    <path id=\"targets\" style=\"fill:none;stroke:#000000;stroke-width:0.2\"\n"
        "       d=\"%4\" />\n"
        "  </g>\n"
        "  <g inkscape:groupmode=\"layer\" inkscape:label=\"切割层\" id=\"cut\"\n"
        "     sodipodi:insensitive=\"true\" style=\"fill:none;stroke:#ff00ff;stroke-width:0.25\">\n"
        "%5"
        "  </g>\n"
        "</svg>\n")
                             .arg(number(kPageWidth), number(kPageHeight), rulers.trimmed(),
                                 crosses.trimmed(), squares);
    return text.toUtf8();
}

} // namespace CalibrationSheet
