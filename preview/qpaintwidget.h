#pragma once

#include "cutdata/cutpath.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <optional>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QWheelEvent;

// Job preview: draws cut paths coloured by pen over coordinate axes, on the sheet they are
// cut from (the page, or the rectangle of a registered cut's marks) in a light colour that no
// path or axis uses. A left drag pans, the wheel zooms about the cursor. A path point p is
// drawn at (p + pan) * zoom. The axis labels say how the cutter moves along them: the job
// text gives each point as (y, x), so the preview's x runs along the cutter's Y (the knife
// head's travel across the sheet) and its y along the cutter's X (the sheet's feed). A band
// along the bottom, where fitToPaths() puts no path, holds a scale in millimetres, what the
// red origin is, the job's size and its length of cut.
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
    // What the job is cut from, in path units; none when null. Assigned with the paths.
    enum class SheetKind
    {
        Page, // a blank cut: the page, its top-left corner at the origin
        Marks, // a registered cut: the rectangle of the marks, the first at the origin
    };
    QRectF sheet;
    SheetKind sheetKind = SheetKind::Page;
    // The cutting speed in mm/s the time estimate takes; none: no estimate.
    std::optional<double> cuttingSpeed;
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
    // The band along the bottom with the scale and the job's measures; drawn when there are
    // paths or a sheet.
    static constexpr int infoHeight = 52;
    // The sheet's fill and edge.
    static constexpr QRgb sheetFill = 0xffecf1f7;
    static constexpr QRgb sheetEdge = 0xffa9bcd6;

    // Zoom and pan such that every path, the sheet and the origin (the placement point) lie
    // inside the widget above the band, centred; without paths the initial view. Repaints
    // nothing.
    void fitToPaths();

    // The texts the preview draws. The axis labels: "Direction X:" and how the cutter moves.
    QString xAxisLabel() const;
    QString yAxisLabel() const;
    // The scale bar's length in millimetres at the present zoom, and its text ("50 mm").
    double scaleMillimetres() const;
    QString scaleLabel() const;
    // What the red dot is: the first mark or the page's top-left corner.
    QString originLabel() const;
    // The job's width and height and its length of cut ("190.0 × 277.0 mm, 1.30 m of cut");
    // empty without paths.
    QString jobLabel() const;
    // Its paths and the pen-up travel ("4 paths, 0.42 m pen-up travel"), with a cutting speed
    // the time it takes (", about 1 min 5 s"); empty without paths.
    QString figuresLabel() const;

    // The sheet, on a painter set as for the paths; the band, on a painter of the widget's
    // size. The paint calls these; a plain painting of the same view may too.
    void paintSheet(QPainter &painter) const;
    void paintInfo(QPainter &painter) const;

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
    bool showsInfo() const;
    // Length and bounds of the paths as they are now, worked out again when the list was
    // replaced.
    void measure() const;

    CutPathList m_indexed; // the list the boxes are of, shared with `paths` while unchanged
    QVector<PathBoxes> m_pathBoxes;
    QVector<Box> m_runBoxes;
    // The last frame painted in bands, and its view.
    QImage m_frame;
    QVector<double> m_frameKey;
    mutable CutPathList m_measured;
    mutable double m_length = 0.0;
    mutable double m_travel = 0.0;
    mutable std::optional<QRectF> m_bounds;
};
