// cutjob's contour offset and calibration as a child process: the trace offset outwards and
// inwards (from the option and from config.ini), the calibration sheet and the job that cuts
// its squares, the correction moving every path by exactly its amount, and the calibrate
// command that keeps it in config.ini.
#include "app/calibrationsheet.h"
#include "app/settingsvalues.h"
#include "tests/support/filecontents.h"
#include "tests/tools/cutjobprocess.h"

#include <QPolygon>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// CUTJOB_PATH has to be a string literal defined by the build.
const QString kCutjob = QStringLiteral(CUTJOB_PATH);

// Two squares 1 mm apart and two strips 1 mm wide, for the contour offset.
const QByteArray kOffsetSheet
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" "
      "viewBox=\"0 0 210 297\">\n"
      "  <rect x=\"40\" y=\"40\" width=\"30\" height=\"30\" />\n"
      "  <rect x=\"71\" y=\"40\" width=\"30\" height=\"30\" />\n"
      "  <rect x=\"40\" y=\"100\" width=\"60\" height=\"1\" />\n"
      "  <rect x=\"40\" y=\"110\" width=\"60\" height=\"1\" />\n"
      "</svg>\n";

// The paths of a job's cut section as points (x, y) in plotter units; a job writes y first.
QVector<QPolygon> jobPaths(const QByteArray &job)
{
    // A PU with coordinates opens a new path at its point and the PD instructions after it extend
    // that path. "PU80,40;PD80,440" thus becomes one path from (40, 80) to (440, 80). A PD with
    // coordinates must not come before the first such PU, as there would be no path to extend.
    QVector<QPolygon> paths;
    const QByteArray cut = job.mid(job.indexOf("SP2;"));
    for (const QByteArray &instruction : cut.split(';')) {
        const bool up = instruction.startsWith("PU");
        // A bare "PU" or "PD" is two characters long and carries no point, so it neither starts
        // nor extends a path.
        if ((!up && !instruction.startsWith("PD")) || instruction.size() == 2)
            continue;
        const QList<QByteArray> numbers = instruction.mid(2).split(',');
        if (up)
            paths.append(QPolygon());
        for (int i = 0; i + 1 < numbers.size(); i += 2)
            paths.last() << QPoint(numbers[i + 1].toInt(), numbers[i].toInt());
    }
    return paths;
}

} // namespace

// Each test works in a temporary folder of its own and judges the program by its exit code, its
// printed text and the files it writes. The _data slots supply the rows for the test of the same
// name.
class TestCutjobCalibration : public QObject
{
    Q_OBJECT

private slots:
    void contourOffsetOfTheTrace_data();
    void contourOffsetOfTheTrace();
    void calibrationSheetAndItsJob();
    void calibrationCorrectionMovesEveryPath_data();
    void calibrationCorrectionMovesEveryPath();
    void calibrateShowsAndSetsTheCorrection();

private:
    CutjobRun cutjob(const QStringList &arguments, const QString &home) const;
};

CutjobRun TestCutjobCalibration::cutjob(const QStringList &arguments, const QString &home) const
{
    // The rest of the environment is inherited; only what could lead to the settings of the user
    // running the tests is replaced or removed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The data folder with config.ini is found in the documents folder of this home.
    environment.insert(QStringLiteral("HOME"), home);
    // When set, this variable takes precedence over the configuration folder under HOME.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Appended so that options already set stay in force. Without it the leak checker may list its
    // matched suppressions on stderr, which some tests compare in full.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
        environment.value(QStringLiteral("LSAN_OPTIONS"))
            + QStringLiteral(":print_suppressions=0"));
    return runCutjob(kCutjob, arguments, environment);
}

void TestCutjobCalibration::contourOffsetOfTheTrace_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("status");
    // The sheet has two squares and two strips, so a trace without an offset finds 4 contours.
    QTest::newRow("on the edge") << QStringList() << QStringLiteral("Cut layer: 4 contours traced");
    // The squares end at 70 and begin at 71. Growing each by 0.6 mm covers 1.2 mm, more than the
    // gap, so they become one contour; the strips lie 9 mm apart and stay separate, which makes 3.
    QTest::newRow("outward, the squares merge") << QStringList{ "--contour-offset", "0.6" }
                                                << QStringLiteral("Cut layer: 3 contours traced");
    // A strip 1 mm wide loses 0.6 mm on both sides and nothing is left, while the squares shrink
    // to 28.8 mm and remain.
    QTest::newRow("inward, the strips vanish") << QStringList{ "--contour-offset", "-0.6" }
                                               << QStringLiteral("Cut layer: 2 contours traced; 2 "
                                                                 "contours vanished with the "
                                                                 "inward offset");
    // CONFIG is a placeholder, because the temporary folder does not exist yet when the rows are
    // built.
    QTest::newRow("from config.ini")
        << QStringList{ "--settings", "CONFIG" } << QStringLiteral("Cut layer: 3 contours traced");
}

void TestCutjobCalibration::contourOffsetOfTheTrace()
{
    QFETCH(QStringList, options);
    QFETCH(QString, status);
    QTemporaryDir work;
    const QString doc = work.filePath("sheet.svg");
    QVERIFY(writeAll(doc, kOffsetSheet));
    const QString config = work.filePath("config.ini");
    // Written for each row, but only the row that passes --settings names it; the others run
    // without this offset.
    QVERIFY(writeAll(config, "[cutcompanion]\ncontourOffset=0.6\n"));
    // The anchors restrict the replacement to an argument that is exactly the placeholder.
    options.replaceInStrings(QRegularExpression("^CONFIG$"), config);
    const CutjobRun run
        = cutjob(QStringList{ "cut-layer", "--trace", doc } + options, work.filePath("home"));
    QCOMPARE(run.exitCode, 0);
    // Comparing the whole of stderr makes an unexpected extra warning fail the test as well.
    QCOMPARE(QString::fromUtf8(run.err).trimmed(), status);
}

void TestCutjobCalibration::calibrationSheetAndItsJob()
{
    QTemporaryDir work;
    const QString doc = work.filePath("calibration.svg");
    const QString home = work.filePath("home");
    CutjobRun run = cutjob({ "calibration-sheet", doc }, home);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.startsWith("Calibration sheet calibration.svg written"), run.err.constData());
    // A sheet is never written over a file without --force.
    run = cutjob({ "calibration-sheet", doc }, home);
    QCOMPARE(run.exitCode, 2);

    const QString job = work.filePath("calibration.plt");
    run = cutjob({ "save", doc, "-o", job }, home);
    QCOMPARE(run.exitCode, 0);
    const QVector<QPolygon> paths = jobPaths(readAll(job));

    // One square of 10 mm around each target, in plotter units from the first mark; the
    // targets lie inside the rectangle of the marks.
    const SettingsValues defaults;
    // These marks are computed from default settings, so they match the child's sheet only while
    // its home holds no config.ini that says otherwise.
    const QVector<QPointF> marks = CalibrationSheet::markCentres(defaults);
    // Marks 0 and 3 serve as opposite corners of the rectangle.
    const QRectF inside(marks[0], marks[3]);
    QVector<QPoint> centres;
    for (const QPointF &target : CalibrationSheet::targets(defaults)) {
        QVERIFY(inside.contains(CalibrationSheet::squareAround(target)));
        // A plotter unit is 1/40 mm here: a target 25 mm to the right of the first mark gets x =
        // 1000.
        centres << ((target - marks[0]) * 40).toPoint();
    }
    QCOMPARE(paths.size(), centres.size());
    for (const QPolygon &path : paths) {
        const QRect box = path.boundingRect();
        // QRect counts both edges, so points from 0 to 400 give a width of 401. The span of 400
        // units is the 10 mm side.
        QCOMPARE(box.width() - 1, 400);
        QCOMPARE(box.height() - 1, 400);
        // The paths may come in any order, so the centre is looked up in the list. As the span is
        // even, the integer centre is exact.
        QVERIFY2(centres.contains(box.center()),
            qPrintable(QStringLiteral("%1,%2").arg(box.center().x()).arg(box.center().y())));
        // A square is cut closed: its last point repeats the first.
        QCOMPARE(path.first(), path.last());
    }
}

void TestCutjobCalibration::calibrationCorrectionMovesEveryPath_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("config"); // [cutcompanion] keys
    QTest::addColumn<QPointF>("scale");
    QTest::addColumn<QPoint>("move"); // plotter units
    QTest::newRow("none") << QStringList() << QByteArray() << QPointF(1, 1) << QPoint();
    // At 40 units per mm, 1 mm becomes 40 units and -0.5 mm becomes -20.
    QTest::newRow("move") << QStringList{ "--calibration-x", "1", "--calibration-y", "-0.5" }
                          << QByteArray() << QPointF(1, 1) << QPoint(40, -20);
    // The same conversion applies to the file's values: 0.25 mm is 10 units and 2 mm is 80.
    QTest::newRow("from config.ini")
        << QStringList() << QByteArray("calibrationX=0.25\ncalibrationY=2\n") << QPointF(1, 1)
        << QPoint(10, 80);
    // The file holds a correction, yet the option must give the same job as no correction at all.
    QTest::newRow("config.ini, switched off")
        << QStringList{ "--no-calibration" } << QByteArray("calibrationX=0.25\n") << QPointF(1, 1)
        << QPoint();
    // The order matters: x = 1000 becomes 1010 by the scale and then 930 by the move of -80.
    // Moving first would give 929.2.
    QTest::newRow("scale about the first mark, then move") << QStringList{
        "--calibration-scale-x", "1.01", "--calibration-scale-y", "0.99", "--calibration-x", "-2"
    } << QByteArray() << QPointF(1.01, 0.99) << QPoint(-80, 0);
}

void TestCutjobCalibration::calibrationCorrectionMovesEveryPath()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, config);
    QFETCH(QPointF, scale);
    QFETCH(QPoint, move);
    QTemporaryDir work;
    const QString settings = work.filePath("config.ini");
    QVERIFY(writeAll(settings, "[cutcompanion]\n" + config));
    const QString doc = work.filePath("calibration.svg");
    const QString plain = work.filePath("plain.plt");
    const QString corrected = work.filePath("corrected.plt");
    const QString home = work.filePath("home");
    QCOMPARE(cutjob({ "calibration-sheet", doc }, home).exitCode, 0);
    // The reference job is saved without --settings, from the same sheet as the corrected one.
    QCOMPARE(cutjob({ "save", doc, "-o", plain }, home).exitCode, 0);
    const CutjobRun run = cutjob(
        QStringList{ "save", doc, "-o", corrected, "--settings", settings } + options, home);
    QCOMPARE(run.exitCode, 0);
    // A row counts as corrected when it scales or moves; the notice on stderr must appear in
    // exactly those rows.
    const bool inForce = scale != QPointF(1, 1) || !move.isNull();
    QCOMPARE(run.err.contains("calibration correction in force"), inForce);
    if (!inForce) {
        // Without a correction the two jobs must agree byte for byte, not just in their paths.
        QCOMPARE(readAll(corrected), readAll(plain));
        return;
    }
    const QVector<QPolygon> before = jobPaths(readAll(plain));
    const QVector<QPolygon> after = jobPaths(readAll(corrected));
    QCOMPARE(after.size(), before.size());
    // Paths and points are compared index by index, so the correction must keep their number and
    // order.
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].size(), before[i].size());
        for (int j = 0; j < before[i].size(); ++j) {
            // The job rounds to whole units: a scaled point within one of the exact one.
            const QPointF exact(
                before[i][j].x() * scale.x() + move.x(), before[i][j].y() * scale.y() + move.y());
            const QPointF got = after[i][j];
            // On an axis with scale 1 the move is a whole number of units, so no deviation is
            // allowed. A scaled axis may differ by up to one unit.
            QVERIFY2(std::abs(got.x() - exact.x()) <= (scale.x() == 1 ? 0 : 1)
                    && std::abs(got.y() - exact.y()) <= (scale.y() == 1 ? 0 : 1),
                qPrintable(QStringLiteral("%1,%2 for %3,%4")
                               .arg(got.x())
                               .arg(got.y())
                               .arg(exact.x())
                               .arg(exact.y())));
        }
    }
}

// The steps share one config.ini and build on each other, so their order counts.
void TestCutjobCalibration::calibrateShowsAndSetsTheCorrection()
{
    QTemporaryDir work;
    const QString config = work.filePath("config.ini");
    // A key of another group is there from the start, to show later that calibrate leaves it
    // alone.
    QVERIFY(writeAll(config, "[TK_Plugin]\nknifeOffsetChx=true\n"));
    const QString home = work.filePath("home");
    CutjobRun run = cutjob({ "calibrate", "--settings", config }, home);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("no calibration correction\n"));

    // Only two of the four values are given; the others are reported as zero move and scale 1.
    run = cutjob({ "calibrate", "--settings", config, "--x", "0.3", "--scale-y", "1.002" }, home);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
        QByteArray(
            "calibration correction in force: x +0.30 mm, y +0.00 mm, scale 1.0000 x 1.0020\n"));
    // Only the keys it sets are written; the others stay as they were.
    QSettings settings(config, QSettings::IniFormat);
    // QSettings returns the keys sorted, with upper case first, so the expected list follows that
    // order and not the order of writing. The keys for y and the x scale must be absent.
    QCOMPARE(settings.allKeys(),
        (QStringList{ "TK_Plugin/knifeOffsetChx", "cutcompanion/calibrationScaleY",
            "cutcompanion/calibrationX" }));

    // 9 lies outside the range and is refused with exit code 2.
    run = cutjob({ "calibrate", "--settings", config, "--y", "9" }, home);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("cutjob calibrate: --y takes a number from -5 to 5"),
        run.err.constData());
    // The x move and y scale set above are still stored, so the reset has something to remove; the
    // output then equals that of the first run.
    run = cutjob({ "calibrate", "--settings", config, "--reset" }, home);
    QCOMPARE(run.out, QByteArray("no calibration correction\n"));
}

// The moc file included below is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestCutjobCalibration)
#include "tst_cutjobcalibration.moc"
