#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "cutdata/calibration.h"

#include <optional>

class QSettings;

// The settings of the window's panel as plain values, and the one table of their config.ini
// keys, form defaults and ranges. The window's settings store shows them on the form and
// reads them back from it; cutjob reads the same file without a window. Needs Qt Core only.
struct SettingsValues
{
    // The nineteen [TK_Plugin] keys of config.ini, in the order they are written, then the
    // program's own under [cutcompanion] (ContourOffset on), which are written only when they
    // change, so that a file with none of them stays as it is.
    enum class Key
    {
        Top,
        Left,
        Bottom,
        Right,
        HorizontalMark,
        BlankCut,
        MarkWidth,
        MarkHeight,
        MarkWeight,
        CdrVersion,
        KnifeOffsetOn,
        KnifeOffset,
        CloseOffsetOn,
        CloseOffset,
        AutoSort,
        ConSend,
        SendCount,
        CreateEdge,
        PublishToPdf,
        ContourOffset,
        CalibrationX,
        CalibrationY,
        CalibrationScaleX,
        CalibrationScaleY,
    };
    // The nineteen [TK_Plugin] keys.
    static QList<Key> allKeys();

    // What a number setting may be, and the decimals the form keeps of it.
    struct Range
    {
        double minimum;
        double maximum;
        int decimals;
    };

    struct Margins
    {
        double top;
        double left;
        double bottom;
        double right;
    };

    // In millimetres. The margins follow horizontalMark (marginsFor); the file's margin and
    // mark-size keys are written but never read.
    double top = 22.5;
    double left = 8.5;
    double bottom = 38.5;
    double right = 8.5;
    bool horizontalMark = false;
    bool blankCut = false;
    double markWidth = 9.0;
    double markHeight = 9.0;
    double markWeight = 1.0;
    QString cdrVersion = QStringLiteral("CorelDraw.Application.14");
    bool knifeOffsetOn = false;
    double knifeOffset = 0.3;
    bool closeOffsetOn = false;
    double closeOffset = 0.5;
    bool autoSort = false;
    bool conSend = false;
    int sendCount = 50;
    bool createEdge = false;
    bool publishToPDF = false;
    // Distance of a traced cut contour from the printed edge, mm: positive outwards (a white
    // border), negative inwards (the print bleeds past the cut); 0 traces on the edge.
    double contourOffset = 0.0;
    // The calibration correction: a move in mm and a scale per axis of the cutter.
    double calibrationX = 0.0;
    double calibrationY = 0.0;
    double calibrationScaleX = 1.0;
    double calibrationScaleY = 1.0;

    static constexpr Range kTopRange{ 8.0, 30.0, 1 };
    static constexpr Range kSideRange{ 8.0, 15.0, 1 }; // left and right
    static constexpr Range kBottomRange{ 8.0, 50.0, 1 };
    static constexpr Range kMarkSizeRange{ 5.0, 15.0, 1 }; // width and height
    static constexpr Range kMarkWeightRange{ 0.5, 1.5, 1 };
    static constexpr Range kKnifeOffsetRange{ 0.1, 1.5, 1 };
    static constexpr Range kCloseOffsetRange{ 0.1, 3.0, 1 };
    static constexpr int kMaxSendCount = 500;
    static constexpr Range kContourOffsetRange{ -3.0, 3.0, 2 };
    static constexpr Range kCalibrationShiftRange{ -5.0, 5.0, 2 };
    static constexpr Range kCalibrationScaleRange{ 0.95, 1.05, 4 };

    // The margins of the two mark layouts: marks in a row at the top take 8.5 mm all round;
    // the vertical layout leaves room for the orientation mark below the top-right cross.
    static Margins marginsFor(bool horizontalMark);
    void setMargins(const Margins &margins);

    // The drawing program versions the form offers, in its order; the first is the default.
    static QStringList cdrVersions();

    // A number as the form holds it: rounded to the range's decimals, then clamped to it.
    static double shown(double value, const Range &range);

    // The values of an existing settings file, read as the window reads them: a missing or
    // malformed key reads as empty (unchecked, 0 clamped to the range, the default version
    // kept), and the margins follow the stored horizontalMark. Without the file, or with no
    // plain file in its place (SettingsFile), the defaults.
    static SettingsValues load(const QString &configPath);
    // The file read again while the window shows `shown`: a key the file does not hold keeps
    // its value there (the file may hold only what changed, or another program's keys);
    // a malformed one reads as empty, as at start.
    static SettingsValues reload(const QString &configPath, const SettingsValues &shown);
    // Writes all nineteen keys, or only `keys`; other keys and sections of the file stay, as
    // another program wrote them. False when the file could not be written or is no plain
    // file, which is then left alone.
    bool save(const QString &configPath) const;
    bool save(const QString &configPath, const QList<Key> &keys) const;

    // What the job commands take: distances in plotter units (0 when off) and the
    // continuous-send count of a send (none when off).
    double knifeOffsetUnits() const;
    double closeOffsetUnits() const;
    std::optional<int> continuousSendCount() const;
    // The four calibration values of `other`.
    void takeCalibration(const SettingsValues &other);
    // The calibration correction in plotter units; the identity at the defaults.
    CalibrationCorrection calibration() const;
    // The contour offset in the drawing program's inches.
    double contourOffsetInches() const;

private:
    // Keys missing from the file read as empty, or keep the values held, `keepMissing`.
    void read(const QSettings &settings, bool keepMissing);
    bool write(QSettings &settings, const QList<Key> &keys) const;
    QVariant valueOf(Key key) const;
};
