#pragma once

#include "cutdata/cutpath.h"

#include <QPoint>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

// Job preview: draws cut paths coloured by pen over coordinate axes. A left drag pans,
// the wheel zooms about the cursor. A path point p is drawn at (p + pan) * zoom.
// fitToPaths() chooses zoom and pan so that a whole job is in view.
class QPaintWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QPaintWidget(QWidget *parent = nullptr);

    CutPathList paths; // drawn in list order; assigned as a whole by the owner
    double zoom = 0.05; // screen pixels per path unit
    QPoint panBase{ 100, 100 }; // committed pan offset, path units
    QPoint pan{ 100, 100 }; // pan in effect; differs from panBase only during a drag
    QPoint pressPos{ 0, 0 }; // widget position of the last left-button press

    // One zoom step in either direction, and the lower bound above which zooming out
    // still steps.
    static constexpr double zoomStep = 0.005;
    static constexpr double zoomOutFloor = 0.01;
    // Free pixels kept between the job and the widget's edges by fitToPaths().
    static constexpr int fitMargin = 12;

    // Zoom and pan such that every path and the origin (the placement point) lie inside
    // the widget, centred; without paths the initial view. Repaints nothing.
    void fitToPaths();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
