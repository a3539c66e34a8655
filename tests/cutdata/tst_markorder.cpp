/*
 * Checks that sortMarkCentres orders mark centres by y and then by x, and gives an empty list for
 * an empty one. QtTest runs the test slot once for each row of its data slot.
 */
#include "cutdata/markorder.h"

#include <QtTest>

class TestMarkOrder : public QObject
{
    Q_OBJECT

private slots:
    void sorted_data();
    void sorted();
};

void TestMarkOrder::sorted_data()
{
    QTest::addColumn<QVector<QPoint>>("read");
    QTest::addColumn<QVector<QPoint>>("expected");

    QTest::newRow("rows from the top, left to right")
        << QVector<QPoint>{ { 7788, 900 }, { 340, 900 }, { 340, 8600 }, { 7788, 8600 } }
        << QVector<QPoint>{ { 340, 900 }, { 7788, 900 }, { 340, 8600 }, { 7788, 8600 } };
    // (900, 20) has the largest x but the smallest y, so it leads.
    QTest::newRow("y decides before x") << QVector<QPoint>{ { 10, 30 }, { 900, 20 }, { 5, 30 } }
                                        << QVector<QPoint>{ { 900, 20 }, { 5, 30 }, { 10, 30 } };
    QTest::newRow("none") << QVector<QPoint>{} << QVector<QPoint>{};
}

void TestMarkOrder::sorted()
{
    QFETCH(QVector<QPoint>, read);
    QFETCH(QVector<QPoint>, expected);
    QCOMPARE(sortMarkCentres(read), expected);
}

QTEST_APPLESS_MAIN(TestMarkOrder)
#include "tst_markorder.moc"
