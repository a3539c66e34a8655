#pragma once

#include "cutdata/cutpath.h"

#include <QImage>
#include <QPoint>
#include <QVector>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QWheelEvent;

// Job preview: draws cut paths coloured by pen over coordinate axes. A left drag pans,
// the wheel zooms about the cursor. A path point p is drawn at (p + pan) * zoom.
// fitToPaths() chooses zoom and pan so that a whole job is in view.
//
// A job runs to millions of segments, of which a view mostly shows few: the paint skips
// whatever lies outside the widget by bounding boxes worked out once per list of paths,
// splits a view full of segments into bands painted by the worker threads, and keeps the
// last such frame for a paint of the same view. Every way paints the same pixels.
class QPaintWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QPaintWidget(QWidget *parent = nullptr);
    ~QPaintWidget() override;

    CutPathList paths; // drawn in list order; assigned as a whole by the owner
    double zoom = 0.05; // screen pixels per path unit
    QPoint panBase{ 100, 100 }; // committed pan offset, path units
    QPoint pan{ 100, 100 }; // pan in effect; differs from panBase only during a drag
    QPoint pressPos{ 0, 0 }; // widget position of the last left-button press
    // The segments in view from which a paint is split into bands over the worker threads.
    int bandedFrom = 40000;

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

private:
    // The box of the drawn segments of a run of segments, in whole path units.
    struct Box
    {
        int left;
        int top;
        int right;
        int bottom;
    };
    // A path's box, and the boxes of its runs of segments.
    struct PathBoxes
    {
        Box box;
        int firstRun;
        int runCount;
    };
    struct View;

    // Boxes for the paths as they are now; worked out again when the list was replaced.
    void index();
    // The axes, origin and labels, then the paths of the view, on a painter of the widget's
    // size that is set for antialiasing.
    void paintBackground(QPainter &painter) const;
    void paintPaths(QPainter &painter, const View &view) const;
    // The segments of the view's runs: a measure of the work of a paint.
    qsizetype segmentsIn(const View &view) const;
    QImage bandedFrame(const View &view) const;

    CutPathList m_indexed; // the list the boxes are of, shared with `paths` while unchanged
    QVector<PathBoxes> m_pathBoxes;
    QVector<Box> m_runBoxes;
    // The last frame painted in bands, and its view.
    QImage m_frame;
    QVector<double> m_frameKey;
};
