#pragma once

#include "corel/automationobject.h"
#include "cutdata/units.h"

#include <QPoint>
#include <QString>
#include <QVector>

class OperationFrame;

// The single gateway to the drawing program for one command: connects from a ProgID and
// runs the drawing, export, readout and print operations. Lengths passed to and read from
// the drawing program are inches in page coordinates (origin at the page's lower-left
// corner, y up); readouts come back in plotter units of 1/40 mm, y down from the page top.
// Every operation returns at once when the controller is not connected. The handles an
// operation reaches are local to it; nothing carries over from one operation to the next.
class CdrControl
{
public:
    explicit CdrControl(const QString &progId);
    ~CdrControl();
    CdrControl(const CdrControl &) = delete;
    CdrControl &operator=(const CdrControl &) = delete;

    bool connected = false;

    // Registration crosses at the margin corners, the orientation mark beside the
    // top-right cross (to its left, or below it in the vertical variant) and the guide
    // outline, each on its own layer. Margins, mark size and weight in inches; the mark
    // colour in CMYK from 0 to 100.
    void drawMarksHorizontal(double top, double left, double right, double bottom, double markWidth,
        double markHeight, double markWeight, int cyan, int magenta, int yellow, int black);
    void drawMarksVertical(double top, double left, double right, double bottom, double markWidth,
        double markHeight, double markWeight, int cyan, int magenta, int yellow, int black);

    // The cut layer, emptied and filled with the broken-apart boundary of the page's shapes,
    // offset outwards by `contourOffset` inches (negative: inwards). Gives how many contours
    // the inward offset dropped, as the drawing program says (0 when it does not).
    int createCutBoundary(double contourOffset = 0.0);
    // The cut layer only made to exist.
    void addCutLayer();
    // The shapes the cut layer holds, read back: its contours; -1 without a cut layer or
    // when the drawing program does not answer.
    int cutLayerShapeCount();

    // PLT exports into `path`, which is removed first so that an export that writes
    // nothing leaves no earlier content behind.
    void exportCutLayer(const QString &path);
    void exportForBlankCut(const QString &path);
    void exportCreaseLayer(const QString &path);

    // Centres of the mark layer's shapes, top row first and left to right within a row.
    QVector<QPoint> readMarkCentres();
    // 1 when the orientation mark shares its row with the second mark, 2 when it shares its
    // column, 0 otherwise (also without exactly one orientation shape or without two marks).
    int readOrientationCode();
    int pageHeightUnits();
    int pageWidthUnits();

    // What became of a print.
    struct PrintOutcome
    {
        enum class Status
        {
            LayersNotSet, // no drawing program or document: nothing was done
            NotConfirmed, // the layers are set; the print dialog was cancelled
            Printed, // handed to the printer (the drawing program does not say more)
            NotPrinted, // the drawing program says the page was not printed
        };
        Status status = Status::LayersNotSet;
        QString reason; // NotPrinted: why, when the drawing program says
    };
    // Every layer printable except the guide, crease and cut layers; then the drawing
    // program's print dialog, printing when the operator confirms.
    PrintOutcome preparePrint();
    // The same layer preparation, then the fixed PDF settings and publishing to `path`;
    // an empty path (the file dialog was cancelled) publishes nothing. True when the PDF
    // was written; else why, in `reason`, when the drawing program says.
    bool publishPdf(const QString &path, QString *reason = nullptr);

private:
    enum class MarkVariant
    {
        Horizontal,
        Vertical
    };
    struct Cmyk
    {
        int cyan;
        int magenta;
        int yellow;
        int black;
    };

    void drawMarks(MarkVariant variant, double top, double left, double right, double bottom,
        double markWidth, double markHeight, double markWeight, const Cmyk &colour);
    void exportAndFinish(const OperationFrame &frame, const QString &path);
    // Adds the range to the selection and exports the selection enlarged five times.
    void exportSelectionEnlarged(
        const OperationFrame &frame, AutomationObject *range, const QString &path);
    int pageSizeUnits(const QString &member);
    int toPlotterUnits(double inches) const;

    const QString m_guideLayerName = QStringLiteral("辅助层");
    const QString m_markLayerName = QStringLiteral("标记层");
    const QString m_orientationLayerName = QStringLiteral("附加层");
    const QString m_cutLayerName = QStringLiteral("切割层");
    const QString m_creaseLayerName = QStringLiteral("压痕层");
    const double m_mmPerInch = kMmPerInch;
    const double m_unitsPerMm = kUnitsPerMm;
    const double m_boundaryOutlineWidth = 0.076 / kMmPerInch;
    const double m_guideOutlineWidth = 0.2 / kMmPerInch;
    const double m_orientationOffset = 13 / kMmPerInch;
    const Cmyk m_guideColour{ 0, 50, 0, 0 };
    AutomationHandle m_application;
};
