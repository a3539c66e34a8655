// Registration marks: the geometry of both variants, the strokes' calls, the layer
// preparation and the state the layers are left in.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"
#include "corel/markgeometry.h"

#include <QtTest>

namespace {

// Checks the registration marks on an A4 page at two levels: the outline functions turn a layout
// into segments, while drawOnA4 drives a CdrControl against a FakeDrawing. The fake keeps the
// drawn segments by layer name and the final state of the layers, and the RecordedSession around
// it keeps the call log. Tests therefore compare coordinates, the order of calls, or what is left
// on the layers. Lengths are in inches, so kMm converts from millimetres: 210 mm becomes about
// 8.27.
constexpr double kMm = 1 / 25.4;
const double kA4Width = 210 * kMm;
const double kA4Height = 297 * kMm;

// Uses the same side margins and mark size as drawOnA4, so the computed outline and the drawn page
// describe one sheet. The 13 mm orientation offset is set here because the layout has a field for
// it, while the draw calls take no such argument.
MarkLayout a4Layout(double top, double bottom)
{
    MarkLayout layout;
    layout.pageWidth = kA4Width;
    layout.pageHeight = kA4Height;
    layout.top = top;
    layout.left = 8.5 * kMm;
    layout.right = 8.5 * kMm;
    layout.bottom = bottom;
    layout.markWidth = 9 * kMm;
    layout.markHeight = 9 * kMm;
    layout.orientationOffset = 13 * kMm;
    layout.guideInset = 8.5 * kMm;
    return layout;
}

// The tolerance is absolute and in inches. Page coordinates stay below 12, where double rounding
// is many orders smaller than 1e-9, so sums such as height minus margin still compare equal.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// Left and right margins are fixed at 8.5 mm; a test can move only top and bottom. The last five
// arguments are the 1 mm stroke width and the colour 0, 0, 0, 100, which strokeAndCrossCalls
// expects to find again on the mark strokes.
void drawOnA4(
    CdrControl &control, bool horizontal, double top = 8.5 * kMm, double bottom = 8.5 * kMm)
{
    if (horizontal)
        control.drawMarksHorizontal(
            top, 8.5 * kMm, 8.5 * kMm, bottom, 9 * kMm, 9 * kMm, kMm, 0, 0, 0, 100);
    else
        control.drawMarksVertical(
            top, 8.5 * kMm, 8.5 * kMm, bottom, 9 * kMm, 9 * kMm, kMm, 0, 0, 0, 100);
}

// Keeps the drawing order within the layer. The tests below pick strokes by index, so sorting or
// merging here would break them.
QVector<QLineF> segmentsOn(const FakeDrawing &drawing, const QString &layer)
{
    QVector<QLineF> result;
    for (const auto &segment : drawing.lineSegments) {
        if (segment.first == layer)
            result << segment.second;
    }
    return result;
}

} // namespace

class TestMarkDrawing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its tests among the private slots. A slot with the _data suffix is not a test
    // itself: it fills the table from which the slot of the same name runs once per row.
    void guideOutlineIsClosed_data();
    void guideOutlineIsClosed();
    void crossesLieOnTheMarginCorners_data();
    void crossesLieOnTheMarginCorners();
    void orientationMarkJoinsTheTopRightCross();
    void verticalOutlineFollowsThePageEdges();
    void strokeAndCrossCalls();
    void layersArePreparedAfterAllSearches_data();
    void layersArePreparedAfterAllSearches();
    void layersAreLeftLockedAndGuideNotPrintable();
};

void TestMarkDrawing::guideOutlineIsClosed_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("segments");
    // The counts 12 and 20 return in the drawing tests as strokes on the guide layer, so a change
    // to an outline's shape has to be carried through there as well.
    QTest::newRow("horizontal") << true << 12;
    QTest::newRow("vertical") << false << 20;
}

void TestMarkDrawing::guideOutlineIsClosed()
{
    QFETCH(bool, horizontal);
    QFETCH(int, segments);
    // Top and bottom differ from each other and from the 8.5 mm sides, so the outline has to close
    // without relying on equal margins.
    const MarkLayout layout = a4Layout(20 * kMm, 15 * kMm);
    const QVector<QLineF> outline
        = horizontal ? horizontalGuideOutline(layout) : verticalGuideOutline(layout);
    QCOMPARE(outline.size(), segments);
    // Closed: every end point is shared by exactly two segments.
    for (const QLineF &line : outline) {
        for (const QPointF &end : { line.p1(), line.p2() }) {
            // The inner loop also visits the line itself, so a proper joint counts 2: once for
            // this line and once for its neighbour. A loose end gives 1 and a branching point 3 or
            // more. The two bool results are added as integers.
            int uses = 0;
            for (const QLineF &other : outline)
                uses += samePoint(other.p1(), end) + samePoint(other.p2(), end);
            QVERIFY2(uses == 2,
                qPrintable(QStringLiteral("(%1, %2) used %3 times")
                               .arg(end.x() / kMm)
                               .arg(end.y() / kMm)
                               .arg(uses)));
        }
    }
}

void TestMarkDrawing::crossesLieOnTheMarginCorners_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("horizontal") << true;
    QTest::newRow("vertical") << false;
}

void TestMarkDrawing::crossesLieOnTheMarginCorners()
{
    QFETCH(bool, horizontal);
    FakeDrawing drawing(kA4Width, kA4Height);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    drawOnA4(control, horizontal);

    const QVector<QLineF> strokes = segmentsOn(drawing, QStringLiteral("标记层"));
    QCOMPARE(strokes.size(), 8);
    // Y grows upwards, so the top corners are at page height minus margin. In millimetres the
    // order is (8.5, 288.5), (201.5, 288.5), (8.5, 8.5), (201.5, 8.5): top left, top right, bottom
    // left, bottom right.
    const QPointF centres[]
        = { { 8.5 * kMm, kA4Height - 8.5 * kMm }, { kA4Width - 8.5 * kMm, kA4Height - 8.5 * kMm },
              { 8.5 * kMm, 8.5 * kMm }, { kA4Width - 8.5 * kMm, 8.5 * kMm } };
    // Cross i owns strokes 2i and 2i + 1, the horizontal one first. The top right cross, i = 1, is
    // thus strokes 2 and 3.
    for (int i = 0; i < 4; ++i) {
        const QLineF across = strokes.at(2 * i);
        const QLineF upright = strokes.at(2 * i + 1);
        QVERIFY(samePoint(across.center(), centres[i]));
        QVERIFY(samePoint(upright.center(), centres[i]));
        // dx and dy are signed, so this also fixes the direction: the horizontal stroke runs left
        // to right and the upright one bottom to top.
        QVERIFY(near(across.dy(), 0) && near(across.dx(), 9 * kMm));
        QVERIFY(near(upright.dx(), 0) && near(upright.dy(), 9 * kMm));
    }
    QCOMPARE(segmentsOn(drawing, QStringLiteral("辅助层")).size(), horizontal ? 12 : 20);
    QCOMPARE(segmentsOn(drawing, QStringLiteral("附加层")).size(), 2);
    // Guide outline first, then the crosses, then the orientation mark.
    QCOMPARE(drawing.lineSegments.first().first, QStringLiteral("辅助层"));
    QCOMPARE(drawing.lineSegments.last().first, QStringLiteral("附加层"));
}

void TestMarkDrawing::orientationMarkJoinsTheTopRightCross()
{
    FakeDrawing drawing(kA4Width, kA4Height);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    drawOnA4(control, true);
    // Both variants go onto one drawing. The fake's segment list keeps growing across runs, so
    // marks 0 and 1 belong to the horizontal variant and 2 and 3 to the vertical one.
    drawOnA4(control, false);

    const QVector<QLineF> marks = segmentsOn(drawing, QStringLiteral("附加层"));
    QCOMPARE(marks.size(), 4);
    // In millimetres this is (201.5, 288.5). The cross reaches 4.5 mm to each side, so the
    // horizontal variant's bar ends at x = 197, and its upright is centred at x = 188.5.
    const QPointF topRight(kA4Width - 8.5 * kMm, kA4Height - 8.5 * kMm);
    // Horizontal: a 13-mm bar ending at the left end of the cross, and an upright 13 mm left.
    QVERIFY(samePoint(marks.at(0).p2(), topRight - QPointF(4.5 * kMm, 0)));
    QVERIFY(near(marks.at(0).length(), 13 * kMm));
    QVERIFY(samePoint(marks.at(1).center(), topRight - QPointF(13 * kMm, 0)));
    QVERIFY(near(marks.at(1).length(), 9 * kMm));
    // Vertical: a bar 13 mm below the centre, and an upright from the cross's lower end
    // down by 13 mm.
    QVERIFY(samePoint(marks.at(2).center(), topRight - QPointF(0, 13 * kMm)));
    QVERIFY(near(marks.at(2).length(), 9 * kMm));
    // The upright starts at y = 288.5 - 4.5 = 284 and ends 13 mm lower at 271, which is the 17.5
    // mm below the centre tested next.
    QVERIFY(samePoint(marks.at(3).p1(), topRight - QPointF(0, 4.5 * kMm)));
    QVERIFY(samePoint(marks.at(3).p2(), topRight - QPointF(0, 17.5 * kMm)));
}

void TestMarkDrawing::verticalOutlineFollowsThePageEdges()
{
    FakeDrawing drawing(kA4Width, kA4Height);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    // The margins of 20 mm and 15 mm are chosen to differ from the 8.5 mm guide inset, so the
    // extremes below show which of the two the outline follows.
    drawOnA4(control, false, 20 * kMm, 15 * kMm);

    const QVector<QLineF> outline = segmentsOn(drawing, QStringLiteral("辅助层"));
    QCOMPARE(outline.size(), 20);
    // The start values lie far outside the page, so the first segment replaces both.
    double top = -1e9, bottom = 1e9;
    for (const QLineF &line : outline) {
        top = std::max({ top, line.y1(), line.y2() });
        bottom = std::min({ bottom, line.y1(), line.y2() });
    }
    // The top edge is 297 - 8.5 + 4.5 = 293 mm. Had it followed the 20 mm margin, it would be
    // 281.5 mm. Likewise the bottom edge is 4 mm and not 10.5 mm.
    QVERIFY(near(top, kA4Height - 8.5 * kMm + 4.5 * kMm));
    QVERIFY(near(bottom, 8.5 * kMm - 4.5 * kMm));
}

void TestMarkDrawing::strokeAndCrossCalls()
{
    FakeDrawing drawing(kA4Width, kA4Height);
    drawing.addLayer(QStringLiteral("图层 1"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    drawOnA4(control, true);

    const QVector<RecordedCall> &calls = session.log->calls();
    // Runs parallel to calls, index for index, so a position found by name here also reaches the
    // arguments and object ids there. Cutting the name at the bracket drops the argument suffix,
    // which lets one text match objects made with different arguments.
    QStringList members;
    for (const RecordedCall &call : calls)
        members << call.objectName().section(QLatin1Char('['), 0, 0) + QLatin1Char(' ')
                + call.member;

    // One guide stroke: the segment, no fill, the guide outline width and colour.
    const QString segment = QStringLiteral("CreateLineSegment(double,double,double,double)");
    // The drawing starts without mark layers, so the guide layer is created and its first stroke
    // follows directly. With an existing layer the emptying calls would stand in between.
    const int guide = members.indexOf(QStringLiteral("ActivePage() CreateLayer(QString)"));
    QVERIFY(guide > 0);
    QCOMPARE(calls.at(guide).arguments, QVariantList{ QStringLiteral("辅助层") });
    QCOMPARE(members.mid(guide + 1, 7),
        (QStringList{ QStringLiteral("CreateLayer(QString) ") + segment,
            segment + QStringLiteral(" Fill()"), QStringLiteral("Fill() ApplyNoFill()"),
            segment + QStringLiteral(" Outline()"), QStringLiteral("Outline() SetWidth(double)"),
            QStringLiteral("Outline() Color()"),
            QStringLiteral("Color() CMYKAssign(int,int,int,int)") }));
    QCOMPARE(calls.at(guide + 5).arguments, QVariantList{ 0.2 / 25.4 });
    QCOMPARE(calls.at(guide + 7).arguments, (QVariantList{ 0, 50, 0, 0 }));

    // The guide outline combined, locked and kept from printing.
    const int combine = members.indexOf(QStringLiteral("All() Combine()"));
    // Two calls back from the combine is where the layer's shapes are fetched. Locking has to come
    // after the combine, since it closes the layer for editing.
    QCOMPARE(members.mid(combine - 2, 5),
        (QStringList{ QStringLiteral("CreateLayer(QString) Shapes()"),
            QStringLiteral("Shapes() All()"), QStringLiteral("All() Combine()"),
            QStringLiteral("CreateLayer(QString) SetEditable(bool)"),
            QStringLiteral("CreateLayer(QString) SetPrintable(bool)") }));
    QCOMPARE(calls.at(combine + 1).arguments, QVariantList{ false });
    QCOMPARE(calls.at(combine + 2).arguments, QVariantList{ false });

    // A cross: two strokes of the mark weight and colour, both added to the selection,
    // then the selection combined.
    const int cross = members.indexOf(QStringLiteral("app ActiveSelection()"));
    QCOMPARE(members.mid(cross - 2, 3 + 1),
        (QStringList{ segment + QStringLiteral(" AddToSelection()"),
            segment + QStringLiteral(" AddToSelection()"), QStringLiteral("app ActiveSelection()"),
            QStringLiteral("ActiveSelection() Combine()") }));
    // Two equal member names could also come from one stroke added twice; different object ids
    // show that both strokes entered the selection.
    QVERIFY(calls.at(cross - 2).objectId != calls.at(cross - 1).objectId);
    const QVector<RecordedCall> colours
        = session.callsOf(QStringLiteral("CMYKAssign(int,int,int,int)"));
    // 12 guide strokes, 8 for the four crosses and 2 for the orientation mark make 22. The guide
    // comes first, so the mark colour is expected from index 12 on.
    QCOMPARE(colours.size(), 12 + 8 + 2);
    for (int i = 12; i < colours.size(); ++i)
        QCOMPARE(colours.at(i).arguments, (QVariantList{ 0, 0, 0, 100 }));
    const QVector<RecordedCall> widths = session.callsOf(QStringLiteral("SetWidth(double)"));
    for (int i = 12; i < widths.size(); ++i)
        QCOMPARE(widths.at(i).arguments, QVariantList{ kMm });
    // Five pairs of strokes: four crosses and the orientation mark, which is combined in the same
    // way.
    QCOMPARE(members.count(QStringLiteral("ActiveSelection() Combine()")), 5);
}

void TestMarkDrawing::layersArePreparedAfterAllSearches_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("layers exist") << true;
    QTest::newRow("layers missing") << false;
}

void TestMarkDrawing::layersArePreparedAfterAllSearches()
{
    QFETCH(bool, existing);
    FakeDrawing drawing(kA4Width, kA4Height);
    drawing.addLayer(QStringLiteral("图层 1"));
    if (existing) {
        // The layers are added in the reverse of the order in which they are searched, so the
        // three searches stop at different positions.
        drawing.addLayer(QStringLiteral("附加层"));
        drawing.addLayer(QStringLiteral("标记层"));
        drawing.addLayer(QStringLiteral("辅助层"));
    }
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    drawOnA4(control, true);
    const QStringList lines = session.lines();

    const QStringList names{ QStringLiteral("辅助层"), QStringLiteral("标记层"),
        QStringLiteral("附加层") };
    // Ends up at the last name read while walking the layers. Finding or creating a layer before
    // that point would change the collection during the searches.
    int lastSearch = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("Item(int)"))
            && lines.at(i).endsWith(QLatin1String(" Name()")))
            lastSearch = i;
    }
    // Moves forward with each layer, so the loop checks the order guide, marks, orientation mark
    // as well as the position after the searches. A missing line gives index -1 and fails the same
    // comparison.
    int previous = lastSearch;
    for (const QString &name : names) {
        if (existing) {
            const QString layer = QStringLiteral("Find(QString)[%1]").arg(name);
            const int find
                = lines.indexOf(QStringLiteral("Layers() Find(QString) %1 -> object").arg(name));
            QVERIFY(find > previous);
            // The layer is made editable before its shapes are deleted, because an earlier run
            // leaves it locked.
            QCOMPARE(lines.mid(find + 1, 5),
                (QStringList{ layer + QStringLiteral(" Activate()"),
                    layer + QStringLiteral(" SetEditable(bool) true"),
                    layer + QStringLiteral(" Shapes() -> object"),
                    QStringLiteral("Shapes() All() -> object"),
                    QStringLiteral("All() Delete()") }));
            previous = find;
        } else {
            const int create = lines.indexOf(
                QStringLiteral("ActivePage() CreateLayer(QString) %1 -> object").arg(name));
            QVERIFY(create > previous);
            previous = create;
        }
    }
    QCOMPARE(drawing.createdLayers.size(), existing ? 0 : 3);
    QCOMPARE(session.callsOf(QStringLiteral("Delete()")).size(), existing ? 3 : 0);
    // Each search walks the layers up to its match (4 + 3 + 2 of the four layers when they
    // exist, the one layer three times when they do not).
    QCOMPARE(session.callsOf(QStringLiteral("Item(int)")).size(), existing ? 9 : 3);

    // A second run finds the layers the first one made and empties them.
    session.clear();
    drawOnA4(control, true);
    QCOMPARE(drawing.createdLayers.size(), existing ? 0 : 3);
    QCOMPARE(session.callsOf(QStringLiteral("Delete()")).size(), 3);
}

void TestMarkDrawing::layersAreLeftLockedAndGuideNotPrintable()
{
    FakeDrawing drawing(kA4Width, kA4Height);
    const FakeNodePtr artwork = drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr marks = drawing.addLayer(QStringLiteral("标记层"));
    // Hides the mark layer beforehand, so that a run which set its printability would be noticed.
    marks->values.insert(QStringLiteral("Printable()"), false);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    drawOnA4(control, false);

    // The mark layer already exists, so just two are created: the guide layer first, then the
    // orientation layer.
    QCOMPARE(drawing.createdLayers.size(), 2);
    const FakeNodePtr guide = drawing.createdLayers.at(0);
    const FakeNodePtr orientation = drawing.createdLayers.at(1);
    QCOMPARE(guide->values.value(QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(guide->values.value(QStringLiteral("Printable()")), QVariant(false));
    QCOMPARE(marks->values.value(QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(marks->values.value(QStringLiteral("Printable()")), QVariant(false)); // untouched
    QCOMPARE(orientation->values.value(QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(orientation->values.value(QStringLiteral("Printable()")), QVariant(true));
    // Preparing an existing layer activates it, so the earlier active layer has to be put back for
    // this to hold.
    QCOMPARE(drawing.activeLayer(), artwork);
    const QStringList lines = session.lines();
    QCOMPARE(lines.mid(lines.size() - 4), frameEndLines());
}

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT must be included at
// the end, after the class is complete.
QTEST_GUILESS_MAIN(TestMarkDrawing)
#include "tst_markdrawing.moc"
