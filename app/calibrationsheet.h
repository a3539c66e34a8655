#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QVector>

struct SettingsValues;

// The calibration sheet: an A4 drawing with five targets, one inside each registration cross
// and one in the middle, each a small cross with a ruler across the left and the top edge of
// a square that the cut layer holds around it. Marked with the settings' marks (the marks
// command draws them), printed and cut, it shows at each target how far the cut lies from
// the print: the cut edge crosses the ruler at that distance (whole millimetres long ticks,
// half millimetres short ones; right and down are positive). Lengths in millimetres from the
// page's top-left corner, y down, as in the SVG file.
namespace CalibrationSheet {

constexpr double kPageWidth = 210.0;
constexpr double kPageHeight = 297.0;
// How far the corner targets lie inside their cross, in x and in y.
constexpr double kTargetInset = 20.0;
// The side of the square cut around a target.
constexpr double kSquareSide = 10.0;
// The ruler's reach on either side of the square's edge, and the pitch of its ticks.
constexpr double kRulerReach = 3.0;
constexpr double kRulerPitch = 0.5;

// The centres of the registration crosses that the settings' margins draw on the sheet:
// top-left, top-right, bottom-left, bottom-right.
QVector<QPointF> markCentres(const SettingsValues &settings);
// The targets: inside the top-left, top-right, bottom-left and bottom-right crosses, then
// the middle between the crosses.
QVector<QPointF> targets(const SettingsValues &settings);
// The square cut around a target.
QRectF squareAround(const QPointF &target);

// The drawing as an SVG file's text: the layer "Calibration" with the targets and rulers,
// the locked cut layer with the squares. No marks yet.
QByteArray svgText(const SettingsValues &settings);

} // namespace CalibrationSheet
