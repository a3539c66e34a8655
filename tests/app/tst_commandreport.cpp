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
    void earlyEnding_data();
    void earlyEnding();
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

// A send that ended early says what the cutter got and how the job was left on it.
void TestCommandReport::earlyEnding_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("close");
    QTest::addColumn<int>("pathsSent");
    QTest::addColumn<int>("pathsTotal");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QString>("text");

    const int cancelled = int(cutterport::Status::Cancelled);
    const int stalled = int(cutterport::Status::Stalled);
    const int closed = int(cutterport::JobClose::Closed);
    const int failed = int(cutterport::JobClose::Failed);
    QTest::newRow("stopped and closed")
        << cancelled << 6200 << closed << 41 << 84 << 0
        << "Stopped after 41 of 84 paths; the knife was lifted and the job closed";
    QTest::newRow("stopped, queued jobs dropped")
        << cancelled << 6200 << closed << 41 << 84 << 2
        << "Stopped after 41 of 84 paths; the knife was lifted and the job closed; 2 jobs "
           "dropped";
    QTest::newRow("stopped, the closing not taken")
        << cancelled << 6200 << failed << 41 << 84 << 0
        << "Stopped after 41 of 84 paths; the job's closing could not be sent: the knife may "
           "still be down";
    QTest::newRow("stopped, a text of unknown make")
        << cancelled << 3100 << int(cutterport::JobClose::NoClosing) << 0 << 0 << 0
        << "Stopped: 3.1 of 12.7 kB sent to SN0001; the job was left open: its closing is not "
           "known";
    QTest::newRow("stopped before the first byte")
        << cancelled << 0 << int(cutterport::JobClose::NotNeeded) << 0 << 84 << 0
        << "Stopped: nothing sent to SN0001";
    QTest::newRow("stalled, the closing not taken")
        << stalled << 3100 << failed << 20 << 84 << 0
        << "Send stopped after 3.1 of 12.7 kB: SN0001 took no data; the job's closing could "
           "not be sent: the knife may still be down";
}

void TestCommandReport::earlyEnding()
{
    QFETCH(int, status);
    QFETCH(int, bytes);
    QFETCH(int, close);
    QFETCH(int, pathsSent);
    QFETCH(int, pathsTotal);
    QFETCH(int, dropped);
    QFETCH(QString, text);
    cutterport::WriteResult result;
    result.status = cutterport::Status(status);
    result.bytesWritten = std::size_t(bytes);
    result.close = cutterport::JobClose(close);
    result.pathsSent = std::size_t(pathsSent);
    result.pathsTotal = std::size_t(pathsTotal);
    QCOMPARE(CommandReport::sendEnded(QStringLiteral("SN0001"), 12700, result, dropped), text);
}

QTEST_MAIN(TestCommandReport)
#include "tst_commandreport.moc"
