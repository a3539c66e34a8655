// The amounts in the status texts: the unit follows the total, decimals stay at one, and
// cut lengths add up every segment.
#include "app/commandreport.h"

#include <QtTest>

class TestCommandReport : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void partOfATotal_data();
    void partOfATotal();
    void cutLength_data();
    void cutLength();
};

void TestCommandReport::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("one byte") << qint64(1) << "1 byte";
    QTest::newRow("below a kilobyte") << qint64(999) << "999 bytes";
    QTest::newRow("a kilobyte") << qint64(1000) << "1.0 kB";
    QTest::newRow("rounded") << qint64(1649) << "1.6 kB";
    QTest::newRow("just below a megabyte") << qint64(999949) << "999.9 kB";
    QTest::newRow("40 MB job") << qint64(40000000) << "40.0 MB";
}

void TestCommandReport::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CommandReport::size(bytes), text);
}

void TestCommandReport::partOfATotal_data()
{
    QTest::addColumn<qint64>("part");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("kilobytes") << qint64(3100) << qint64(12700) << "3.1 of 12.7 kB";
    QTest::newRow("part below a kilobyte") << qint64(500) << qint64(12700) << "0.5 of 12.7 kB";
    QTest::newRow("bytes") << qint64(0) << qint64(301) << "0 of 301 bytes";
    QTest::newRow("megabytes") << qint64(2500000) << qint64(40000000) << "2.5 of 40.0 MB";
}

void TestCommandReport::partOfATotal()
{
    QFETCH(qint64, part);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    QCOMPARE(CommandReport::sizeOf(part, total), text);
}

void TestCommandReport::cutLength_data()
{
    QTest::addColumn<QVector<QLineF>>("segments");
    QTest::addColumn<QString>("text");
    // 40 plotter units are a millimetre.
    QTest::newRow("nothing") << QVector<QLineF>() << "0 cm";
    QTest::newRow("a 3-4-5 triangle side")
        << QVector<QLineF>{ QLineF(0, 0, 3 * 400, 4 * 400) } << "5 cm";
    QTest::newRow("over a metre in two paths")
        << QVector<QLineF>{ QLineF(0, 0, 40000, 0), QLineF(0, 0, 0, 12000) } << "1.3 m";
}

void TestCommandReport::cutLength()
{
    QFETCH(QVector<QLineF>, segments);
    QFETCH(QString, text);
    CutPathList paths;
    for (const QLineF &segment : segments) {
        CutPath path;
        path.segments = { segment };
        paths << path;
    }
    QCOMPARE(CommandReport::cutLength(paths), text);
}

QTEST_MAIN(TestCommandReport)
#include "tst_commandreport.moc"
