/*
 * Exercises the PLT export from end to end: shapes are drawn through the host's automation calls,
 * exported with the PLT filter to a temporary file, and the file is read back and compared as
 * plotter coordinates. The tests build their own HostFixture, most of them run exportTo, and many
 * turn the result into text with readText, readPlt and describe. They share the target path, which
 * is set afresh before each test and which two tests point elsewhere. With the usual 1016 units
 * per inch, 1 inch on the page reads back as 1016.
 */
#include "cutdata/pathgeometry.h"
#include "cutdata/pltreader.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/model/hostlayer.h"
#include "host/model/hostpage.h"
#include "tests/host/hostfixture.h"
#include "tests/support/smalldisk.h"

#include <QtTest>

namespace {

using Properties = QVector<QPair<QString, QVariant>>;

// The filter properties the cut and crease exports set, in their order.
Properties controllerProperties(double pageWidth, double pageHeight)
{
    // PlotterUnits counts units per inch, so 1016 gives 40 units per millimetre: an edge at 10 mm
    // lands on 400. PlotterOrigin 1 leaves coordinates measured from the page's lower-left corner,
    // whatever the page size.
    return { { "PenLibIndex", 0 }, { "FitToPage", false }, { "ScaleFactor", 100 },
        { "PageWidth", pageWidth }, { "PageHeight", pageHeight }, { "FillType", 0 },
        { "FillSpacing", 0.005 }, { "FillAngle", 0 }, { "HatchAngle", 90 },
        { "CurveResolution", 0.00025 }, { "RemoveHiddenLines", false }, { "AutomaticWeld", false },
        { "ExcludeWVC", false }, { "PlotterUnits", 1016 }, { "PlotterOrigin", 1 } };
}

// A file that can't be opened gives an empty string, which then fails the comparison with the
// expected text. Latin-1 maps every byte to one character, so stray bytes stay visible instead of
// being lost in decoding.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Writes each path as its start point followed by the end of each segment, so a closed contour
// shows its first point twice. Every path needs at least one segment, and segments are taken to
// join up: a gap between two of them would not show. Numbers are printed with six significant
// digits, which hides tiny floating-point differences after scaling.
QString describe(const CutPathList &paths)
{
    QStringList parts;
    for (const CutPath &path : paths) {
        QStringList points{
            QStringLiteral("%1,%2").arg(path.segments.first().x1()).arg(path.segments.first().y1())
        };
        for (const QLineF &segment : path.segments)
            points << QStringLiteral("%1,%2").arg(segment.x2()).arg(segment.y2());
        parts << points.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

// Qt Test runs the private slots as tests, calls init before each one and before each data row,
// and pairs a slot with the _data slot of the same name.
class TestPltExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cutSquareEnlargedFiveTimesReadsBack();
    void creaseLayerAloneAtTrueSize();
    void clippedShapesExportWhatShows();
    void optionsShapeTheCoordinates_data();
    void optionsShapeTheCoordinates();
    void curvesFollowTheCurveResolution();
    void selectionRange();
    void filterRefusesBadValues_data();
    void filterRefusesBadValues();
    void unwritableFileIsReported();
    void fullDiskKeepsTheOldExport();

private:
    // ExportEx with the PLT filter and range, the properties in order, then Finish.
    bool exportTo(HostFixture &host, const Properties &properties, int range = 0);

    // Lives as long as the test object, so all tests write to the same folder; it is deleted with
    // the object.
    QTemporaryDir m_folder;
    QString m_path;
};

// Removing the old file keeps a test from reading the export of the test before it. Setting the
// path again also undoes the changes made by the tests that export elsewhere.
void TestPltExport::init()
{
    QVERIFY(m_folder.isValid());
    m_path = m_folder.filePath(QStringLiteral("ABDOPQR.plt"));
    QFile::remove(m_path);
}

// False stands for a failure at any step: creating the option structures, opening the filter,
// setting a property or finishing. Callers that expect failure therefore pass no properties, which
// rules out a refused value as the cause.
bool TestPltExport::exportTo(HostFixture &host, const Properties &properties, int range)
{
    const AutomationHandle exportOptions
        = query(host.application.get(), "CreateStructExportOptions()");
    const AutomationHandle paletteOptions
        = query(host.application.get(), "CreateStructPaletteOptions()");
    if (!exportOptions || !paletteOptions)
        return false;
    const AutomationHandle filter
        = query(host.document.get(), "ExportEx(const QString&, enum, enum, QVariant, QVariant)",
            { m_path, 1281, range, QVariant(), QVariant() });
    if (!filter)
        return false;
    // The first refused property ends the export before Finish is called.
    for (const auto &[name, value] : properties) {
        if (!filter->setProperty(name, value))
            return false;
    }
    return call(filter.get(), "Finish()").toBool();
}

// The cut layer's 20 mm square, 10 mm from the left and bottom edges, exported as the cut
// export does it: enlarged five times about its lower-left corner, then shrunk back.
void TestPltExport::cutSquareEnlargedFiveTimesReadsBack()
{
    HostFixture host;
    const AutomationHandle art = query(host.layers.get(), "Item(int)", { 1 });
    rectangle(art.get(), 1, 5, 6, 1);
    const AutomationHandle cut = host.createLayer(QStringLiteral("切割层"));
    rectangle(cut.get(), 10 / 25.4, 30 / 25.4, 30 / 25.4, 10 / 25.4);
    // Leaves a layer other than the cut layer active, so the steps below have to reach the cut
    // layer by its name.
    call(art.get(), "Activate()");

    // Layers are numbered from 1. All are made unprintable first, so that only the layer switched
    // on afterwards ends up in the file.
    for (int i = 1; i <= host.count(host.layers.get()); ++i)
        call(query(host.layers.get(), "Item(int)", { i }).get(), "SetPrintable(bool)", { false });
    const AutomationHandle found = host.findLayer(QStringLiteral("切割层"));
    call(found.get(), "SetEditable(bool)", { true });
    call(found.get(), "SetPrintable(bool)", { true });
    call(query(query(found.get(), "Shapes()").get(), "All()").get(), "AddToSelection()");
    const AutomationHandle selection = host.selection();
    // The reference point must be set before stretching, since it decides which corner stays put.
    // The lower-left corner remains at 400 while the side grows from 800 to 4000 units, which puts
    // the far edges at 4400.
    call(host.document.get(), "SetReferencePoint(enum)", { 5 });
    call(selection.get(), "Stretch(double)", { 5.0 });
    QVERIFY(exportTo(host,
        controllerProperties(call(host.page.get(), "SizeWidth()").toDouble(),
            call(host.page.get(), "SizeHeight()").toDouble())));
    // 0.2 undoes the factor of 5 about the same reference point. It has to follow the export,
    // which must see the enlarged square.
    call(selection.get(), "Stretch(double)", { 0.2 });

    const QString text = readText(m_path);
    // Compares the exact text: one move with the pen up to the start, then a single pen-down
    // command through the other corners and back to the start.
    QCOMPARE(text,
        QStringLiteral("IN;PA;SP1;\nPU400,400;PD4400,400,4400,4400,400,4400,400,400;\n"
                       "PU;SP0;\n"));
    const CutPathList paths = readPlt(text);
    QCOMPARE(paths.size(), 1);
    QCOMPARE(paths.first().pen, 1);
    // Shrinking also keeps the lower-left corner: 400 + (4400 - 400) / 5 = 1200.
    QCOMPARE(describe(scaleDown(paths, 5.0)),
        QStringLiteral("400,400 1200,400 1200,1200 400,1200 400,400"));
    // The square is back at true size, the other layer untouched.
    QCOMPARE(boxOf(query(query(found.get(), "Shapes()").get(), "Item(int)", { 1 }).get()),
        QStringLiteral("0.393701,0.393701 1.181102,1.181102"));
    QCOMPARE(boxOf(query(query(art.get(), "Shapes()").get(), "Item(int)", { 1 }).get()),
        QStringLiteral("1,1 6,5"));
}

void TestPltExport::creaseLayerAloneAtTrueSize()
{
    HostFixture host;
    const AutomationHandle marks = host.createLayer(QStringLiteral("标记层"));
    // Lies on a layer that stays unprintable, so its coordinates must not turn up in the export.
    line(marks.get(), 0.2, 0.2, 0.5, 0.2);
    const AutomationHandle crease = host.createLayer(QStringLiteral("压痕层"));
    line(crease.get(), 1, 2, 3, 2);
    line(crease.get(), 1, 3, 1, 4);
    for (int i = 1; i <= host.count(host.layers.get()); ++i)
        call(query(host.layers.get(), "Item(int)", { i }).get(), "SetPrintable(bool)", { false });
    call(host.findLayer(QStringLiteral("压痕层")).get(), "SetPrintable(bool)", { true });
    QVERIFY(exportTo(host, controllerProperties(8.5, 11)));

    // The two lines don't touch, so they read back as two paths, in the order they were drawn.
    QCOMPARE(describe(readPlt(readText(m_path))),
        QStringLiteral("1016,2032 3048,2032 | 1016,3048 1016,4064"));

    // With no printable layer the export still writes a file, without paths.
    call(host.findLayer(QStringLiteral("压痕层")).get(), "SetPrintable(bool)", { false });
    QVERIFY(exportTo(host, controllerProperties(8.5, 11)));
    QCOMPARE(readText(m_path), QStringLiteral("IN;PA;SP1;\nPU;SP0;\n"));
}

// A cut contour clipped in the drawing is cut only where the drawing shows it; clipped
// shapes sharing a clip and clips within clips too.
void TestPltExport::clippedShapesExportWhatShows()
{
    HostFixture host;
    const AutomationHandle cut = host.createLayer(QStringLiteral("切割层"));
    // Squares of 1 inch at x 1..2 and 3..4, y 1..2, and a line across the page at y 5.
    rectangle(cut.get(), 1, 2, 2, 1);
    rectangle(cut.get(), 3, 2, 4, 1);
    line(cut.get(), 0, 5, 8, 5);
    // Clips are set directly on the model's shapes. The indices used below rely on the list
    // keeping the order of drawing: the two squares, then the line.
    const ShapeList shapes = DrawingHost::instance()
                                 .activeDocument()
                                 ->activePage()
                                 ->findLayer(QStringLiteral("切割层"))
                                 ->shapes();
    QCOMPARE(shapes.size(), 3);
    // Everything left of x = 1.5 shows; the line also only below y = 6, inside a circle.
    auto left = std::make_shared<ShapeClip>();
    QPainterPath leftPart;
    leftPart.addRect(QRectF(-1, -1, 2.5, 10));
    left->parts.append(leftPart);
    auto round = std::make_shared<ShapeClip>();
    QPainterPath circle;
    circle.addEllipse(QPointF(0, 5), 1, 1);
    round->parts.append(circle);
    shapes.at(0)->setClips({ left });
    shapes.at(1)->setClips({ left });
    shapes.at(2)->setClips({ left, round });
    for (int i = 1; i <= host.count(host.layers.get()); ++i)
        call(query(host.layers.get(), "Item(int)", { i }).get(), "SetPrintable(bool)", { false });
    call(host.findLayer(QStringLiteral("切割层")).get(), "SetPrintable(bool)", { true });
    QVERIFY(exportTo(host, controllerProperties(8.5, 11)));

    // The first square's left half: its left side and half of its top and bottom, the second
    // square not at all, the line from x = 0 to the circle's edge at x = 1.
    const CutPathList paths = readPlt(readText(m_path));
    double length = 0;
    for (const CutPath &path : paths) {
        for (const QLineF &segment : path.segments) {
            length += segment.length();
            for (const QPointF &end : { segment.p1(), segment.p2() }) {
                // The clip edge at x = 1.5 is 1524 units; the extra unit allows for rounding to
                // whole units.
                QVERIFY2(end.x() <= 1524 + 1, qPrintable(describe(paths)));
                QVERIFY2(end.y() <= 5080 + 1 && (end.y() <= 2032 + 1 || end.y() >= 5080 - 1),
                    qPrintable(describe(paths)));
            }
        }
    }
    // Total length doesn't depend on how the outline is split or in which direction it is drawn.
    // The terms are the square's left side, its half top and half bottom, and the line up to the
    // circle, 3048 in all. A stroke along the clip edge would pass the bounds above but add 1016
    // here.
    QVERIFY2(std::abs(length - (1016 + 508 + 508 + 1016)) <= 4, qPrintable(describe(paths)));
}

void TestPltExport::optionsShapeTheCoordinates_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("paths");
    // A line from (1, 1) to (3, 2) inches on the page.
    QTest::newRow("defaults") << Properties{} << "1016,1016 3048,2032";
    QTest::newRow("as the exports set them")
        << controllerProperties(8.5, 11) << "1016,1016 3048,2032";
    QTest::newRow("half size") << Properties{ { "ScaleFactor", 50 } } << "508,508 1524,1016";
    QTest::newRow("100 units per inch")
        << Properties{ { "PlotterUnits", 100 } } << "100,100 300,200";
    // The centre of an 8 by 10 page is (4, 5), so (1, 1) becomes (-3, -4) inches, or -3048,-4064.
    QTest::newRow("origin at the plot page's centre")
        << Properties{ { "PageWidth", 8.0 }, { "PageHeight", 10.0 }, { "PlotterOrigin", 0 } }
        << "-3048,-4064 -1016,-3048";
    // The drawing is 2 by 1 inches, so the width limits the enlargement to 2. It also moves to the
    // origin, ending at 4 by 2 inches, or 4064,2032.
    QTest::newRow("fit to a 4-inch page")
        << Properties{ { "PageWidth", 4.0 }, { "PageHeight", 4.0 }, { "FitToPage", true } }
        << "0,0 4064,2032";
}

void TestPltExport::optionsShapeTheCoordinates()
{
    QFETCH(Properties, properties);
    QFETCH(QString, paths);
    HostFixture host;
    line(query(host.layers.get(), "Item(int)", { 1 }).get(), 1, 1, 3, 2);
    QVERIFY(exportTo(host, properties));
    QCOMPARE(describe(readPlt(readText(m_path))), paths);
}

void TestPltExport::curvesFollowTheCurveResolution()
{
    HostFixture host;
    const AutomationHandle layer = query(host.layers.get(), "Item(int)", { 1 });
    // A circle of 1 inch radius about (2, 2).
    QVERIFY(query(layer.get(), "CreateEllipse(double,double,double,double)", { 1, 3, 3, 1 }));

    QMap<double, int> pointCounts;
    for (const double resolution : { 0.01, 0.00025 }) {
        QVERIFY(exportTo(host, { { "CurveResolution", resolution } }));
        const CutPathList paths = readPlt(readText(m_path));
        QCOMPARE(paths.size(), 1);
        const QVector<QLineF> &segments = paths.first().segments;
        QCOMPARE(segments.first().p1(), segments.last().p2());
        for (const QLineF &segment : segments) {
            // Every point on the circle, within the resolution and the rounding to units;
            // every segment's middle too.
            const QPointF middle = (segment.p1() + segment.p2()) / 2;
            // The middle of a chord is where it strays furthest from the circle, so testing only
            // the end points would miss segments that are too long.
            for (const QPointF &point : { segment.p2(), middle }) {
                const double radius = QLineF(QPointF(2032, 2032), point).length();
                // The allowance is about 11.2 units at 0.01 and about 1.25 at 0.00025.
                QVERIFY2(qAbs(radius - 1016) <= resolution * 1016 + 1.0,
                    qPrintable(QString::number(radius)));
            }
        }
        pointCounts.insert(resolution, segments.size());
    }
    // A chord's deviation grows with the square of its length, so a tolerance 40 times finer calls
    // for roughly six times as many segments; more than double is enough to pass.
    QVERIFY(pointCounts.value(0.00025) > 2 * pointCounts.value(0.01));
}

void TestPltExport::selectionRange()
{
    HostFixture host;
    const AutomationHandle layer = query(host.layers.get(), "Item(int)", { 1 });
    line(layer.get(), 1, 1, 2, 1);
    line(layer.get(), 1, 2, 2, 2);
    // Only the last line drawn is selected.
    QVERIFY(exportTo(host, {}, 2));
    QCOMPARE(describe(readPlt(readText(m_path))), QStringLiteral("1016,2032 2032,2032"));
}

void TestPltExport::filterRefusesBadValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("unknown property") << "PlotterSpeed" << QVariant(10);
    // Differs from the real name only in its first letter, so names must match in case.
    QTest::newRow("other case") << "plotterUnits" << QVariant(1016);
    QTest::newRow("zero scale") << "ScaleFactor" << QVariant(0);
    QTest::newRow("negative units") << "PlotterUnits" << QVariant(-1016);
    QTest::newRow("units as words") << "PlotterUnits" << QVariant(QStringLiteral("many"));
    QTest::newRow("unknown origin") << "PlotterOrigin" << QVariant(7);
    QTest::newRow("zero resolution") << "CurveResolution" << QVariant(0.0);
    // NaN compares false with everything, so a check for values at or below zero would not catch
    // it.
    QTest::newRow("page width not finite") << "PageWidth" << QVariant(qQNaN());
}

void TestPltExport::filterRefusesBadValues()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    HostFixture host;
    line(query(host.layers.get(), "Item(int)", { 1 }).get(), 1, 1, 3, 2);
    const AutomationHandle filter
        = query(host.document.get(), "ExportEx(const QString&, enum, enum, QVariant, QVariant)",
            { m_path, 1281, 0, QVariant(), QVariant() });
    // Setting the property must report the refusal itself, not leave it for Finish to discover.
    QVERIFY(!filter->setProperty(name, value));
    // The filter still writes with its earlier values.
    QCOMPARE(call(filter.get(), "PlotterUnits").toInt(), 1016);
    QVERIFY(call(filter.get(), "Finish()").toBool());
    QCOMPARE(describe(readPlt(readText(m_path))), QStringLiteral("1016,1016 3048,2032"));
}

void TestPltExport::unwritableFileIsReported()
{
    HostFixture host;
    line(query(host.layers.get(), "Item(int)", { 1 }).get(), 1, 1, 3, 2);
    // The subfolder is never created, so no file can be opened there.
    m_path = m_folder.filePath(QStringLiteral("missing/ABDOPQR.plt"));
    QVERIFY(!exportTo(host, {}));
    QVERIFY(!QFile::exists(m_path));
}

void TestPltExport::fullDiskKeepsTheOldExport()
{
    // Declared before the host, so the disk outlives it when the test ends.
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    HostFixture host;
    line(query(host.layers.get(), "Item(int)", { 1 }).get(), 1, 1, 3, 2);
    m_path = disk.path() + QStringLiteral("/ABDOPQR.plt");
    QVERIFY(exportTo(host, {}));
    const QByteArray exported = readBytes(m_path);
    QVERIFY(disk.fill());
    // A second line makes the new export differ from the old one, so an overwritten file would
    // show in the comparison.
    line(query(host.layers.get(), "Item(int)", { 1 }).get(), 2, 2, 3, 3);
    QVERIFY(!exportTo(host, {}));
    // The failed export must leave the earlier file byte for byte as it was, neither cut short nor
    // removed.
    QCOMPARE(readBytes(m_path), exported);
}

QTEST_MAIN(TestPltExport)
#include "tst_pltexport.moc"
