/*
 * Checks how a job stopped part-way is taken up again. wholePathsSent() turns a count of sent
 * bytes into a count of complete paths, and resumedJob() builds the job that remains after
 * skipping that many. Both number crease and cut paths in one sequence, creases first, so kJob has
 * four.
 */
#include "cutdata/jobresume.h"

#include <QtTest>

namespace {

// A registered cut: one crease line, three cut paths, fifty copies.
const char kJob[] = "SD;MD0,0,7700,7448,0;CB50;IN;PA;SP1;PU10,10;PD20,10;PU;"
                    "SP2;PU100,100;PD100,200,200,200;PU300,300;PD300,400;PU500,500;PD500,600;"
                    "PU;!PG;;";

} // namespace

class TestJobResume : public QObject
{
    Q_OBJECT

private slots:
    void wholePaths_data();
    void wholePaths();
    void resumed_data();
    void resumed();
};

void TestJobResume::wholePaths_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("whole");
    const QByteArray job(kJob);
    // Gives the byte count just past the first occurrence of the text, which must occur in the
    // job. after("PA;") is 32: 21 for SD and MD, 5 for CB50; and 3 each for IN; and PA;.
    const auto after
        = [&job](const char *text) { return qint64(job.indexOf(text) + qstrlen(text)); };
    QTest::newRow("nothing sent") << qint64(0) << 0;
    QTest::newRow("the header") << after("PA;") << 0;
    QTest::newRow("inside the crease line") << after("PD20") << 0;
    // The semicolon of the PD completes a path; the PU after it need not have been sent.
    QTest::newRow("the crease line to its ';'") << after("PD20,10;") << 1;
    // The crease line and the first cut path are complete; a move without its PD adds nothing.
    QTest::newRow("a cut path's move only") << after("PU300,300;") << 2;
    QTest::newRow("all of it") << qint64(job.size()) << 4;
    // A byte count past the end does not raise the result above the number of paths.
    QTest::newRow("more than all") << qint64(job.size() + 10) << 4;
}

void TestJobResume::wholePaths()
{
    QFETCH(qint64, bytes);
    QFETCH(int, whole);
    QCOMPARE(wholePathsSent(QString::fromLatin1(kJob), bytes), whole);
}

void TestJobResume::resumed_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("expected");
    const QString job = QString::fromLatin1(kJob);
    // Even with nothing skipped the job changes: CB50 is dropped, so it runs once.
    QTest::newRow("from the start: the job, once")
        << job << 0
        << QStringLiteral("SD;MD0,0,7700,7448,0;IN;PA;SP1;PU10,10;PD20,10;PU;SP2;PU100,100;"
                          "PD100,200,200,200;PU300,300;PD300,400;PU500,500;PD500,600;PU;!PG;;");
    // The crease section stays as SP1;PU; although its only line is gone.
    QTest::newRow("after the crease line")
        << job << 1
        << QStringLiteral("SD;MD0,0,7700,7448,0;IN;PA;SP1;PU;SP2;PU100,100;PD100,200,200,200;"
                          "PU300,300;PD300,400;PU500,500;PD500,600;PU;!PG;;");
    QTest::newRow("the last path alone")
        << job << 3
        << QStringLiteral("SD;MD0,0,7700,7448,0;IN;PA;SP1;PU;SP2;PU500,500;PD500,600;PU;!PG;;");
    // With every path skipped the result is an empty string, not a job without cuts.
    QTest::newRow("nothing left") << job << 4 << QString();
    QTest::newRow("a blank cut without copies")
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU1,1;PD2,2;PU3,3;PD4,4;PU;!PG;;") << 1
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU3,3;PD4,4;PU;!PG;;");
    QTest::newRow("no paths at all")
        << QStringLiteral("SD;MD0,0,1,1,3;SP2;PU;!PG;;") << 0 << QString();
}

void TestJobResume::resumed()
{
    QFETCH(QString, job);
    QFETCH(int, skipped);
    QFETCH(QString, expected);
    QCOMPARE(resumedJob(job, skipped), expected);
}

QTEST_APPLESS_MAIN(TestJobResume)
#include "tst_jobresume.moc"
