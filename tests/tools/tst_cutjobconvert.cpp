#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The blank-cut squares of the worked example, exported y up at five times the plotter
// resolution; and the registered cut's square and crease line on an 11880-high page.
const char kBlankPlt[] = "IN;PU400,12960;PD4400,12960,4400,8960,400,8960,400,12960;"
                         "PU8400,12960;PD12400,12960,12400,8960,8400,8960,8400,12960;PU;";
const char kRegisteredPlt[] = "IN;PU1000,14080;PD5000,14080,5000,10080,1000,10080,1000,14080;";
const char kCreasePlt[] = "IN;PU1000,8880;PD3000,8880;PU;";

// A pen-down pair repeated: the end of a side plus the four zero-length arc segments
// that the compensation puts at a corner of 270 degrees with no knife offset.
QString corner(const char *pair)
{
    QStringList repeated;
    for (int i = 0; i < 5; ++i)
        repeated << QString::fromLatin1(pair);
    return repeated.join(QLatin1Char(','));
}

const QString kBlankCutSection = QStringLiteral("SP2;PU400,400;PD") + corner("400,1200")
    + QLatin1Char(',') + corner("1200,1200") + QLatin1Char(',') + corner("1200,400")
    + QStringLiteral(",400,400;PU400,2000;PD") + corner("400,2800") + QLatin1Char(',')
    + corner("1200,2800") + QLatin1Char(',') + corner("1200,2000")
    + QStringLiteral(",400,2000;PU;!PG;");

const QString kRegisteredCutSection = QStringLiteral("SP2;PU100,660;PD") + corner("100,1460")
    + QLatin1Char(',') + corner("900,1460") + QLatin1Char(',') + corner("900,660")
    + QStringLiteral(",100,660;PU;!PG;");

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

class TestCutjobConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jobs_data();
    void jobs();
    void writesOutputFile();
    void refusals_data();
    void refusals();
    void help();

private:
    Run cutjob(const QStringList &arguments) const;
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

void TestCutjobConvert::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QList<QPair<const char *, const char *>> files{ { "blank.plt", kBlankPlt },
        { "cut.plt", kRegisteredPlt }, { "crease.plt", kCreasePlt } };
    for (const auto &entry : files) {
        QFile f(file(entry.first));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(entry.second);
    }
}

Run TestCutjobConvert::cutjob(const QStringList &arguments) const
{
    QProcess process;
    process.start(
        QStringLiteral(CUTJOB_PATH), QStringList{ QStringLiteral("convert") } + arguments);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void TestCutjobConvert::jobs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blank cut") << QStringList{ "--page-size", "8128,10160", file("blank.plt") }
                               << QStringLiteral("SD;MD0,0,10160,8128,3;") + kBlankCutSection
            + QLatin1Char(';');
    QTest::newRow("blank cut with copies")
        << QStringList{ "--page-size", "8128,10160", "--copies", "50", file("blank.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,3;CB50;") + kBlankCutSection + QLatin1Char(';');
    QTest::newRow("registered cut, marks in any order")
        << QStringList{ "--page-size", "8400,11880", "--marks",
               "7788,8600;7788,900;340,8600;340,900", "--orientation", "1", "--crease",
               file("crease.plt"), file("cut.plt") }
        << QStringLiteral("SD;MD0,0,7700,7448,1;IN;PA;SP1;PU2100,660;PD2100,2660;PU;")
            + kRegisteredCutSection + QLatin1Char(';');
    QTest::newRow("registered cut without crease file or orientation")
        << QStringList{ "--page-size", "8400,11880", "--marks", "340,900;7788,8600",
               file("cut.plt") }
        << QStringLiteral("SD;MD0,0,7700,7448,0;IN;PA;SP1;PU;") + kRegisteredCutSection
            + QLatin1Char(';');
    // 0.3 mm and 0.5 mm: 12 and 20 plotter units, the first side starting 12 later.
    QTest::newRow("offsets in millimetres")
        << QStringList{ "--page-size", "8400,11880", "--marks", "340,900", "--knife-offset", "0.3",
               "--close-offset", "0.5", "--sort", file("cut.plt") }
        << QStringLiteral("SD;MD0,0,0,0,0;IN;PA;SP1;PU;SP2;PU100,672;PD100,1472,");
}

void TestCutjobConvert::jobs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const Run run = cutjob(arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    if (expected.endsWith(QLatin1Char(',')))
        QVERIFY2(run.out.startsWith(expected.toLatin1()), run.out.constData());
    else
        QCOMPARE(QString::fromLatin1(run.out), expected);
}

void TestCutjobConvert::writesOutputFile()
{
    const QString out = file("job.plt");
    const Run run = cutjob({ "--page-size", "8128,10160", "-o", out, file("blank.plt") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QFile job(out);
    QVERIFY(job.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(job.readAll()),
        QStringLiteral("SD;MD0,0,10160,8128,3;") + kBlankCutSection + QLatin1Char(';'));
}

void TestCutjobConvert::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");

    const QString cut = file("cut.plt");
    QTest::newRow("no page size") << QStringList{ cut };
    QTest::newRow("page size not two numbers") << QStringList{ "--page-size", "8128", cut };
    QTest::newRow("page size not whole") << QStringList{ "--page-size", "81.5,100", cut };
    QTest::newRow("no PLT file") << QStringList{ "--page-size", "10,10" };
    QTest::newRow("two PLT files") << QStringList{ "--page-size", "10,10", cut, cut };
    QTest::newRow("unreadable PLT file") << QStringList{ "--page-size", "10,10", file("none.plt") };
    QTest::newRow("unreadable crease file") << QStringList{ "--page-size", "10,10", "--marks",
        "1,1", "--crease", file("none.plt"), cut };
    QTest::newRow("five marks") << QStringList{ "--page-size", "10,10", "--marks",
        "1,1;2,2;3,3;4,4;5,5", cut };
    QTest::newRow("malformed mark") << QStringList{ "--page-size", "10,10", "--marks", "1,x", cut };
    QTest::newRow("orientation out of range")
        << QStringList{ "--page-size", "10,10", "--marks", "1,1", "--orientation", "3", cut };
    QTest::newRow("crease without marks")
        << QStringList{ "--page-size", "10,10", "--crease", file("crease.plt"), cut };
    QTest::newRow("negative knife offset")
        << QStringList{ "--page-size", "10,10", "--knife-offset", "-1", cut };
    QTest::newRow("close offset not a number")
        << QStringList{ "--page-size", "10,10", "--close-offset", "abc", cut };
    QTest::newRow("copies out of range")
        << QStringList{ "--page-size", "10,10", "--copies", "501", cut };
    QTest::newRow("unknown option") << QStringList{ "--page-size", "10,10", "--fast", cut };
}

void TestCutjobConvert::refusals()
{
    QFETCH(QStringList, arguments);
    const QString out = file("refused.plt");
    const Run run = cutjob(arguments + QStringList{ "-o", out });
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("cutjob convert: "), run.err.constData());
    QVERIFY(!QFile::exists(out));
}

void TestCutjobConvert::help()
{
    const Run run = cutjob({ "--help" });
    QCOMPARE(run.exitCode, 0);
    for (const char *option : { "--page-size", "--marks", "--orientation", "--crease", "--sort",
             "--knife-offset", "--close-offset", "--copies", "--output" })
        QVERIFY2(run.out.contains(option), option);
}

QTEST_GUILESS_MAIN(TestCutjobConvert)
#include "tst_cutjobconvert.moc"
