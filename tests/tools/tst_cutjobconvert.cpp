// cutjob convert end to end: the real binary runs as a child of this test, on small PLT
// fixtures, on a generated sheet whose jobs are known byte for byte, and on files that must
// be refused: pipes, folders, files over the size limit, an output that names an input, a
// full disk and a machine out of memory.
#include "bench/pltsheetgenerator.h"
#include "tests/support/filecontents.h"
#include "tests/support/smalldisk.h"
#include "tests/tools/cutjobprocess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The blank-cut squares of the worked example, exported y up at five times the plotter
// resolution; and the registered cut's square and crease line on an 11880-high page.
const char kBlankPlt[] = "IN;PU400,12960;PD4400,12960,4400,8960,400,8960,400,12960;"
                         "PU8400,12960;PD12400,12960,12400,8960,8400,8960,8400,12960;PU;";
const char kRegisteredPlt[] = "IN;PU1000,14080;PD5000,14080,5000,10080,1000,10080,1000,14080;";
const char kCreasePlt[] = "IN;PU1000,8880;PD3000,8880;PU;";
// A square with a hole listed after it, and two squares one row above the other.
const char kNestedPlt[] = "IN;PU400,12960;PD8400,12960,8400,4960,400,4960,400,12960;"
                          "PU2400,10960;PD4400,10960,4400,8960,2400,8960,2400,10960;PU;";
const char kTwoRowsPlt[] = "IN;PU400,12960;PD4400,12960,4400,8960,400,8960,400,12960;"
                           "PU400,4960;PD4400,4960,4400,960,400,960,400,4960;PU;";
// Two lines with a NUL byte between them, as a damaged export may hold.
const char kNulPlt[] = "IN;PU0,0;PD500,500;\0PU2500,2500;PD4500,4500;PU;";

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

const QByteArray kOldJob = "an earlier job";

using Run = CutjobRun;

// A file of that size whose blocks are never written, so that it costs no disk.
bool writeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class TestCutjobConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jobs_data();
    void jobs();
    void referenceJobs_data();
    void referenceJobs();
    void writesOutputFile();
    void overcutOfSpecksStaysSmall();
    void refusals_data();
    void refusals();
    void jobsThatCannotBeRight_data();
    void jobsThatCannotBeRight();
    void outputNamingAnInputIsRefused_data();
    void outputNamingAnInputIsRefused();
    void fullDiskKeepsTheOldJob_data();
    void fullDiskKeepsTheOldJob();
    void fullStandardOutput();
    void readOnlyFolderIsWrittenInPlace();
    void outOfMemoryIsReported();
    void help();

private:
    Run cutjob(const QStringList &arguments) const;
    Run cutjob(const QStringList &arguments, QProcess &process) const;
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    QString m_sheetSize; // W,H of the generated sheet
};

void TestCutjobConvert::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QList<QPair<const char *, QByteArray>> files{ { "blank.plt", kBlankPlt },
        { "cut.plt", kRegisteredPlt }, { "crease.plt", kCreasePlt },
        { "nul.plt", QByteArray(kNulPlt, sizeof kNulPlt - 1) }, { "nested.plt", kNestedPlt },
        { "tworows.plt", kTwoRowsPlt } };
    for (const auto &entry : files)
        QVERIFY(writeAll(file(entry.first), entry.second));

    PltSheetGenerator::Target target;
    target.segments = 20000;
    const PltSheetGenerator::Sheet sheet = PltSheetGenerator::generate(target);
    QVERIFY(writeAll(file("sheet.plt"), QByteArray::fromStdString(sheet.plt)));
    m_sheetSize = QStringLiteral("%1,%2").arg(sheet.pageWidth).arg(sheet.pageHeight);

    QVERIFY(::mkfifo(QFile::encodeName(file("pipe.plt")).constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(file("folder.plt")));
    QVERIFY(writeSparse(file("huge.plt"), 512LL * 1024 * 1024 + 1));
    QVERIFY(QFile::link(file("cut.plt"), file("link-to-cut.plt")));
}

Run TestCutjobConvert::cutjob(const QStringList &arguments) const
{
    QProcess process;
    return cutjob(arguments, process);
}

Run TestCutjobConvert::cutjob(const QStringList &arguments, QProcess &process) const
{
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
        << QStringList{ "--page-size", "8400,11880", "--marks", "340,900;7788,8600",
               "--knife-offset", "0.3", "--close-offset", "0.5", "--sort", file("cut.plt") }
        << QStringLiteral("SD;MD0,0,7700,7448,0;IN;PA;SP1;PU;SP2;PU100,672;PD100,1472,");
    // The hole (4000,800 to 4400,1200) before the square around it; without --inside-first
    // the square comes first, as listed.
    QTest::newRow("inside first") << QStringList{ "--page-size", "8128,10160", "--sort",
        "--inside-first", file("nested.plt") }
                                  << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU4000,800;PD")
            + corner("4000,1200") + QLatin1Char(',') + corner("4400,1200") + QLatin1Char(',')
            + corner("4400,800") + QStringLiteral(",4000,800;PU3600,400;PD") + corner("3600,2000")
            + QLatin1Char(',') + corner("5200,2000") + QLatin1Char(',') + corner("5200,400")
            + QStringLiteral(",3600,400;PU;!PG;;");
    // A 2 mm border (80 units) round both squares, compensated as they are, and in the gap
    // between the rows (y 8000) a line from the page's edge to the border and one from the
    // border to the other edge.
    QTest::newRow("weed border and lines")
        << QStringList{ "--page-size", "8128,10160", "--weed-border", "2", "--weed-lines",
               file("tworows.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU6800,400;PD") + corner("6800,1200")
            + QLatin1Char(',') + corner("7600,1200") + QLatin1Char(',') + corner("7600,400")
            + QStringLiteral(",6800,400;PU8400,400;PD") + corner("8400,1200") + QLatin1Char(',')
            + corner("9200,1200") + QLatin1Char(',') + corner("9200,400")
            + QStringLiteral(",8400,400;PU6720,320;PD") + corner("6720,1280") + QLatin1Char(',')
            + corner("9280,1280") + QLatin1Char(',') + corner("9280,320")
            + QStringLiteral(",6720,320;PU8000,0;PD8000,320;PU8000,1280;PD8000,8128;PU;!PG;;");
    // The NUL is a stray byte: the second line is cut as well.
    QTest::newRow("NUL byte between two lines")
        << QStringList{ "--page-size", "8128,10160", file("nul.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU10160,0;PD10060,100;PU9660,500;"
                          "PD9260,900;PU;!PG;;");
    QTest::newRow("NUL byte in the crease file")
        << QStringList{ "--page-size", "8128,10160", "--marks", "0,0;8128,10160", "--crease",
               file("nul.plt"), file("nul.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,0;IN;PA;SP1;PU10160,0;PD9660,500;PU7660,2500;"
                          "PD5660,4500;PU;SP2;PU10160,0;PD10060,100;PU9660,500;PD9260,900;PU;"
                          "!PG;;");
    // 1 mm right and 0.5 mm up: every pair (y first) moves by exactly (-20, +40), creases too.
    QTest::newRow("calibration moves crease and cut")
        << QStringList{ "--page-size", "8128,10160", "--marks", "0,0;8128,10160", "--crease",
               file("nul.plt"), "--calibration", "1,-0.5", file("nul.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,0;IN;PA;SP1;PU10140,40;PD9640,540;PU7640,2540;"
                          "PD5640,4540;PU;SP2;PU10140,40;PD10040,140;PU9640,540;PD9240,940;PU;"
                          "!PG;;");
    QTest::newRow("calibration scales across about the page's corner")
        << QStringList{ "--page-size", "8128,10160", "--calibration-scale", "1.01,1",
               file("nul.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU10160,0;PD10060,101;PU9660,505;"
                          "PD9260,909;PU;!PG;;");
    QTest::newRow("no calibration changes nothing")
        << QStringList{ "--page-size", "8128,10160", "--calibration", "0,0", "--calibration-scale",
               "1,1", file("nul.plt") }
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU10160,0;PD10060,100;PU9660,500;"
                          "PD9260,900;PU;!PG;;");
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

// The jobs of a generated sheet of 20,000 segments, byte for byte as the reference writes
// them, with sorting and both offsets, and as a registered cut with a crease layer.
void TestCutjobConvert::referenceJobs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("md5");

    // The generated roll is larger than the A4 page these jobs were first written for, and
    // its cut file doubles as a crease file at five times the size: off the page both.
    QTest::newRow("blank cut, sorted, both offsets") << QStringList{ "--page-size", "8400,11880",
        "--sort", "--knife-offset", "0.3", "--close-offset", "0.5", "--allow-off-page",
        file("sheet.plt") } << QByteArray("20f3ba0be70a52ba8696f620c6a6ac81");
    QTest::newRow("registered cut with crease, knife offset, copies") << QStringList{ "--page-size",
        "8400,11880", "--marks", "400,400;8000,400;400,11400;8000,11400", "--crease",
        file("sheet.plt"), "--sort", "--knife-offset", "0.3", "--copies", "2", "--allow-off-page",
        file("sheet.plt") } << QByteArray("20d2b8878351a0033142a5f4510194cc");
}

void TestCutjobConvert::referenceJobs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, md5);
    const Run run = cutjob(arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QCryptographicHash::hash(run.out, QCryptographicHash::Md5).toHex(), md5);
}

void TestCutjobConvert::writesOutputFile()
{
    const QString out = file("job.plt");
    QVERIFY(writeAll(out, kOldJob));
    const Run run = cutjob({ "--page-size", "8128,10160", "-o", out, file("blank.plt") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QString::fromLatin1(readAll(out)),
        QStringLiteral("SD;MD0,0,10160,8128,3;") + kBlankCutSection + QLatin1Char(';'));
}

// Closed specks far shorter than the 3 mm overcut are retraced once, not lap after lap:
// 300 laps each made hundreds of megabytes from a few thousand of them.
void TestCutjobConvert::overcutOfSpecksStaysSmall()
{
    QByteArray specks = "IN;";
    for (int i = 0; i < 500; ++i) {
        const QByteArray x = QByteArray::number(1000 + 100 * (i % 25));
        const QByteArray y = QByteArray::number(1000 + 100 * (i / 25));
        specks += "PU" + x + ',' + y + ";PD" + QByteArray::number(x.toInt() + 1) + ',' + y + ',' + x
            + ',' + y + ';';
    }
    QVERIFY(writeAll(file("specks.plt"), specks));
    const Run run
        = cutjob({ "--page-size", "8128,10160", "--close-offset", "3", file("specks.plt") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.size() < 500 * 1000, qPrintable(QString::number(run.out.size())));
    QCOMPARE(run.out.count("PU"), 500 + 1);
}

void TestCutjobConvert::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString cut = file("cut.plt");
    const QStringList registered{ "--page-size", "10,10", "--marks", "1,1;9,9", "--crease" };
    QTest::newRow("no page size") << QStringList{ cut } << "--page-size W,H is required";
    QTest::newRow("calibration beyond 5 mm") << QStringList{ "--page-size", "10,10",
        "--calibration", "6,0", cut } << "--calibration takes millimetres";
    QTest::newRow("calibration scale of 2") << QStringList{ "--page-size", "10,10",
        "--calibration-scale", "2,1", cut } << "--calibration-scale takes factors";
    QTest::newRow("page size not two numbers")
        << QStringList{ "--page-size", "8128", cut } << "--page-size takes";
    QTest::newRow("page size not whole")
        << QStringList{ "--page-size", "81.5,100", cut } << "--page-size takes";
    QTest::newRow("no PLT file") << QStringList{ "--page-size", "10,10" } << "no CUT.plt given";
    QTest::newRow("two PLT files")
        << QStringList{ "--page-size", "10,10", cut, cut } << "exactly one CUT.plt";
    QTest::newRow("unreadable PLT file")
        << QStringList{ "--page-size", "10,10", file("none.plt") }
        << QStringLiteral("cannot read %1: There is no such file.").arg(file("none.plt"));
    QTest::newRow("unreadable crease file")
        << registered + QStringList{ file("none.plt"), cut }
        << QStringLiteral("cannot read %1: There is no such file.").arg(file("none.plt"));
    // Reading a pipe nobody writes to would wait for ever.
    QTest::newRow("cut file is a named pipe")
        << QStringList{ "--page-size", "10,10", file("pipe.plt") }
        << QStringLiteral("cannot read %1: It is not a plain file").arg(file("pipe.plt"));
    QTest::newRow("crease file is a named pipe")
        << registered + QStringList{ file("pipe.plt"), cut }
        << QStringLiteral("cannot read %1: It is not a plain file").arg(file("pipe.plt"));
    QTest::newRow("cut file is a folder")
        << QStringList{ "--page-size", "10,10", file("folder.plt") } << "It is a folder";
    QTest::newRow("cut file over 512 MB")
        << QStringList{ "--page-size", "10,10", file("huge.plt") }
        << QStringLiteral("cannot read %1: It is larger than 512 MB.").arg(file("huge.plt"));
    QTest::newRow("crease file over 512 MB")
        << registered + QStringList{ file("huge.plt"), cut } << "It is larger than 512 MB.";
    // A name that would clear the screen and forge a line of output is shown escaped.
    QTest::newRow("terminal escape in a file name")
        << QStringList{ "--page-size", "10,10", file("\x1b[2J\ncutjob: done.plt") }
        << QStringLiteral("%1/\\x1b[2J\\ncutjob: done.plt: There").arg(m_dir.path());
    QTest::newRow("five marks") << QStringList{ "--page-size", "10,10", "--marks",
        "1,1;2,2;3,3;4,4;5,5", cut }
                                << "5 registration marks given";
    // The header would measure the sheet by nothing: "SD;MD0,0,0,0,0".
    QTest::newRow("marks coincide") << QStringList{ "--page-size", "8400,11880", "--marks",
        "1,1;1,1;1,1;1,1", cut } << "the marks coincide: two are at x = 0, y = 0 mm";
    QTest::newRow("marks in a row") << QStringList{ "--page-size", "8400,11880", "--marks",
        "7788,900;340,900", cut } << "the marks span no area: all lie on the line y = 22.5 mm";
    QTest::newRow("one mark") << QStringList{ "--page-size", "8400,11880", "--marks", "340,900",
        cut } << "the marks span no area: one mark alone, at x = 8.5, y = 22.5 mm";
    QTest::newRow("malformed mark")
        << QStringList{ "--page-size", "10,10", "--marks", "1,x", cut } << "--marks takes";
    QTest::newRow("orientation out of range") << QStringList{ "--page-size", "10,10", "--marks",
        "1,1;9,9", "--orientation", "3", cut } << "--orientation takes";
    QTest::newRow("crease without marks") << QStringList{ "--page-size", "10,10", "--crease",
        file("crease.plt"), cut } << "need --marks";
    QTest::newRow("negative knife offset") << QStringList{ "--page-size", "10,10", "--knife-offset",
        "-1", cut } << "--knife-offset takes";
    QTest::newRow("close offset not a number") << QStringList{ "--page-size", "10,10",
        "--close-offset", "abc", cut } << "--close-offset takes";
    QTest::newRow("copies out of range")
        << QStringList{ "--page-size", "10,10", "--copies", "501", cut } << "--copies takes";
    QTest::newRow("inside first without the sort")
        << QStringList{ "--page-size", "10,10", "--inside-first", cut } << "needs --sort";
    QTest::newRow("weed lines without a border")
        << QStringList{ "--page-size", "10,10", "--weed-lines", cut } << "needs --weed-border";
    QTest::newRow("weed border too wide") << QStringList{ "--page-size", "10,10", "--weed-border",
        "101", cut } << "--weed-border takes";
    QTest::newRow("unknown option")
        << QStringList{ "--page-size", "10,10", "--fast", cut } << "Unknown option 'fast'";
}

void TestCutjobConvert::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString out = file("refused.plt");
    QFile::remove(out);
    const Run run = cutjob(arguments + QStringList{ "-o", out });
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("cutjob convert: "), run.err.constData());
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
    QVERIFY(!run.err.contains('\x1b'));
    QVERIFY(!QFile::exists(out));
}

// A small PLT file for each way a file from another program gives a wrong job: refused with
// the cause named, or written all the same when the option for that cause is given.
void TestCutjobConvert::jobsThatCannotBeRight_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QByteArray relative = "IN;PU400,8000;PR;PD400,0,0,400;";
    // A decimal point is passed over: 271465.844 reads as 271465844.
    const QByteArray decimals = "IN;PU400,12960;PD271465.844,12075.200;";
    QTest::newRow("relative moves")
        << relative << QStringList() << 2 << "unsupported HPGL instructions: PR";
    QTest::newRow("relative moves, ignored")
        << relative << QStringList{ "--ignore-unsupported" } << 0 << QString();
    QTest::newRow("arcs and circles")
        << QByteArray("IN;PU400,12960;PD4400,12960;AA400,12960,90;CI500;") << QStringList() << 2
        << "unsupported HPGL instructions: AA, CI";
    QTest::newRow("label") << QByteArray(
        "IN;PU400,12960;PD4400,12960;LBUPDATE 2024\x03;PU400,100;PD4400,100;")
                           << QStringList() << 2 << "unsupported HPGL instructions: LB";
    QTest::newRow("encoded polyline") << QByteArray("IN;PU400,12960;PE<=_p_;PD4400,12960;")
                                      << QStringList() << 2 << "unsupported HPGL instructions: PE";
    QTest::newRow("lower-case mnemonics")
        << QByteArray("in;pu400,12960;pd4400,12960;") << QStringList() << 2
        << "unsupported HPGL instructions: in, pu, pd";
    QTest::newRow("blank-separated pairs")
        << QByteArray("IN;PU400 12960;PD4400 12960 4400 8960;") << QStringList() << 2
        << "unsupported HPGL instructions: PD with blank-separated pairs";
    QTest::newRow("decimal coordinates") << decimals << QStringList() << 2
                                         << "unsupported HPGL instructions: PD with decimal "
                                            "coordinates";
    QTest::newRow("decimal coordinates read anyway")
        << decimals << QStringList{ "--ignore-unsupported" } << 2
        << "the job reaches x = 1,357,337 mm; the page is 203.2 x 254 mm";
    QTest::newRow("decimal coordinates cut anyway")
        << decimals << QStringList{ "--ignore-unsupported", "--allow-off-page" } << 0 << QString();
    QTest::newRow("no cut paths") << QByteArray("IN;PU400,12960;SP0;") << QStringList() << 2
                                  << QStringLiteral("no cut paths in %1").arg(file("cause.plt"));
    // The crease layer is exported at true size: read as a cut export's, it overhangs. The
    // extent is told on the page, whose corner is not the job's origin at the first mark.
    QTest::newRow("registered, crease beyond the page")
        << QByteArray("IN;PU400,2000;PD9000,2000;")
        << QStringList{ "--marks", "340,900;7788,8600", "--crease", file("cause.plt") } << 2
        << "the job reaches x = 225 mm; the page is 203.2 x 254 mm";
}

void TestCutjobConvert::jobsThatCannotBeRight()
{
    QFETCH(QByteArray, plt);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(writeAll(file("cause.plt"), plt));
    const QString out = file("refused.plt");
    QFile::remove(out);
    const Run run = cutjob(QStringList{ "--page-size", "8128,10160", "-o", out } + options
        + QStringList{ file("cause.plt") });
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(run.err, QByteArray());
        QVERIFY(QFile::exists(out));
        return;
    }
    QCOMPARE(QString::fromLocal8Bit(run.err), QStringLiteral("cutjob convert: %1\n").arg(message));
    QVERIFY(!QFile::exists(out));
}

void TestCutjobConvert::outputNamingAnInputIsRefused_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");

    QTest::newRow("the cut file") << file("cut.plt") << "names the cut file";
    QTest::newRow("the cut file by another path")
        << m_dir.path() + QStringLiteral("/folder.plt/../cut.plt") << "names the cut file";
    QTest::newRow("a link to the cut file") << file("link-to-cut.plt") << "names the cut file";
    QTest::newRow("the crease file") << file("crease.plt") << "names the crease file";
}

void TestCutjobConvert::outputNamingAnInputIsRefused()
{
    QFETCH(QString, output);
    QFETCH(QString, message);
    const Run run = cutjob({ "--page-size", "8400,11880", "--marks", "340,900;7788,8600",
        "--crease", file("crease.plt"), "-o", output, file("cut.plt") });
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(message.toLatin1()), run.err.constData());
    QCOMPARE(readAll(file("cut.plt")), QByteArray(kRegisteredPlt));
    QCOMPARE(readAll(file("crease.plt")), QByteArray(kCreasePlt));
}

void TestCutjobConvert::fullDiskKeepsTheOldJob_data()
{
    QTest::addColumn<QString>("cutFile");
    // Below the file's buffer, the full disk shows only when the buffer goes out.
    QTest::newRow("small job") << file("blank.plt");
    QTest::newRow("job past the buffer") << file("sheet.plt");
}

void TestCutjobConvert::fullDiskKeepsTheOldJob()
{
    QFETCH(QString, cutFile);
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString out = disk.path() + QStringLiteral("/job.plt");
    QVERIFY(writeAll(out, kOldJob));
    QVERIFY(disk.fill());

    // Scaled down about its lowest corner, the generated roll overhangs its own page.
    const Run run = cutjob({ "--page-size", m_sheetSize, "--allow-off-page", "-o", out, cutFile });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err),
        QStringLiteral("cutjob convert: cannot write %1: No space left on device.\n").arg(out));
    QCOMPARE(readAll(out), kOldJob);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files).size(), 2); // no temporary left behind
}

void TestCutjobConvert::fullStandardOutput()
{
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    const Run run
        = cutjob({ "--page-size", m_sheetSize, "--allow-off-page", file("sheet.plt") }, process);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err,
        QByteArray("cutjob convert: cannot write the job to standard output: No space left on "
                   "device.\n"));
}

// A folder that takes no new file, over a job file that may be written: the job is written
// in place.
void TestCutjobConvert::readOnlyFolderIsWrittenInPlace()
{
    if (geteuid() == 0 && !mayDropCapabilities())
        QSKIP("running as root without the right to drop a child's capabilities");
    const QString folder = file("locked");
    const QString out = folder + QStringLiteral("/job.plt");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(out, kOldJob));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

    PreparedProcess process(dropPermissionOverride);
    const Run run = cutjob({ "--page-size", "8128,10160", "-o", out, file("blank.plt") }, process);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromLatin1(readAll(out)),
        QStringLiteral("SD;MD0,0,10160,8128,3;") + kBlankCutSection + QLatin1Char(';'));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{ "job.plt" });
}

// A file within the size limit that the memory cannot hold ends the command with a
// message and exit code 1, not with an abort.
void TestCutjobConvert::outOfMemoryIsReported()
{
    const QString big = file("big.plt");
    QVERIFY(writeSparse(big, 400LL * 1024 * 1024));
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator reserves terabytes of address space, so the limit is its own.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS"))
            + QStringLiteral(":allocator_may_return_null=1:max_allocation_size_mb=128"));
    process.setProcessEnvironment(environment);
#else
    PreparedProcess process([] {
        const rlimit limit{ 256 * 1024 * 1024, 256 * 1024 * 1024 };
        setrlimit(RLIMIT_AS, &limit);
    });
#endif
    const QString out = file("kept.plt");
    QVERIFY(writeAll(out, kOldJob));
    const Run run = cutjob({ "--page-size", "8128,10160", "-o", out, big }, process);
    QFile::remove(big);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.endsWith("\ncutjob: not enough memory for this job\n")
            || run.err == "cutjob: not enough memory for this job\n",
        run.err.constData());
    QCOMPARE(readAll(out), kOldJob);
}

void TestCutjobConvert::help()
{
    const Run run = cutjob({ "--help" });
    QCOMPARE(run.exitCode, 0);
    for (const char *option : { "--page-size", "--marks", "--orientation", "--crease", "--sort",
             "--knife-offset", "--close-offset", "--copies", "--output", "512 MB" })
        QVERIFY2(run.out.contains(option), option);
}

QTEST_GUILESS_MAIN(TestCutjobConvert)
#include "tst_cutjobconvert.moc"
