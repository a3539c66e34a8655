#include "cutdata/pathgeometry.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

class TestPathGeometry : public QObject
{
    Q_OBJECT

private slots:
    void corners();
    void cornersOfNothing();
    void transforms_data();
    void transforms();
    void transformsKeepAttributesAndInput();
};

void TestPathGeometry::corners()
{
    const CutPathList paths{ chain({ { 5, 9 }, { 3, 12 } }),
        chain({ { 7, -2 }, { 1, 4 }, { 6, 6 } }) };
    QCOMPARE(minCorner(paths), QPointF(1, -2));
    QCOMPARE(pathMinCorner(paths[1]), QPointF(1, -2));
    QCOMPARE(pathMaxCorner(paths[1]), QPointF(7, 6));
    QCOMPARE(pathMaxCorner(paths[0]), QPointF(5, 12));
}

void TestPathGeometry::cornersOfNothing()
{
    QCOMPARE(minCorner({}), QPointF(0, 0));
    QCOMPARE(pathMinCorner(CutPath()), QPointF(0, 0));
    QCOMPARE(pathMaxCorner(CutPath()), QPointF(0, 0));
    // Far from the origin, an empty first path does not pull the corner to (0, 0).
    QCOMPARE(minCorner({ CutPath(), chain({ { 50, 60 }, { 70, 80 } }) }), QPointF(50, 60));
}

void TestPathGeometry::transforms_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<CutPathList>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("scaleDown by 5 keeps the lower corner")
        << QStringLiteral("scaleDown") << CutPathList{ square(100, 100, 500) }
        << QStringLiteral("[100,100>200,100 200,100>200,200 200,200>100,200 100,200>100,100]");
    QTest::newRow("scaleDown uses the corner of the whole list")
        << QStringLiteral("scaleDown")
        << CutPathList{ chain({ { 0, 50 }, { 50, 50 } }), chain({ { 100, 0 }, { 100, 100 } }) }
        << QStringLiteral("[0,10>10,10] [20,0>20,20]");
    QTest::newRow("flipY by 1000")
        << QStringLiteral("flipY") << CutPathList{ chain({ { 3, 100 }, { 4, 1200 } }) }
        << QStringLiteral("[3,900>4,-200]");
    QTest::newRow("translate by (340, 900)")
        << QStringLiteral("translate") << CutPathList{ chain({ { 1000, 1000 }, { 0, 0 } }) }
        << QStringLiteral("[660,100>-340,-900]");
}

void TestPathGeometry::transforms()
{
    QFETCH(QString, operation);
    QFETCH(CutPathList, input);
    QFETCH(QString, expected);

    CutPathList output;
    if (operation == QLatin1String("scaleDown"))
        output = scaleDown(input, 5.0);
    else if (operation == QLatin1String("flipY"))
        output = flipY(input, 1000.0);
    else
        output = translate(input, 340.0, 900.0);
    QCOMPARE(describe(output), expected);
}

void TestPathGeometry::transformsKeepAttributesAndInput()
{
    CutPath path = square(100, 100, 500);
    path.pen = 2;
    path.lineType = 1;
    path.patternLength = 4.5;
    path.lineTypeMode = 1;
    const CutPathList input{ path };
    const QString before = describe(input);

    for (const CutPathList &output :
        { scaleDown(input, 5.0), flipY(input, 10.0), translate(input, 1.0, 2.0) }) {
        QCOMPARE(output.size(), 1);
        QCOMPARE(output[0].pen, 2);
        QCOMPARE(output[0].lineType, 1);
        QCOMPARE(output[0].patternLength, 4.5);
        QCOMPARE(output[0].lineTypeMode, 1);
        QCOMPARE(output[0].segments.size(), 4);
    }
    QCOMPARE(describe(input), before);
}

QTEST_APPLESS_MAIN(TestPathGeometry)
#include "tst_pathgeometry.moc"
