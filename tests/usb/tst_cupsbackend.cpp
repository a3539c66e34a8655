// The CUPS backend run as the scheduler runs it (no arguments to list; "job-id user title
// copies options [file]" and DEVICE_URI for a job) against emulated cutters held by this test.
#include "cutdata/jobwriter.h"
#include "tests/tools/cutjobprocess.h"
#include "tests/usb/usbtestbed.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The backend as the scheduler starts it for one job, with the job on standard input when
// `file` is empty.
struct BackendRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QProcessEnvironment backendEnvironment(const QString &deviceUri)
{
    QProcessEnvironment environment = environmentInLocale({});
    environment.insert(QStringLiteral("DEVICE_URI"), deviceUri);
    environment.insert(QStringLiteral("CONTENT_TYPE"), QStringLiteral("application/vnd.cups-raw"));
    return environment;
}

QStringList jobArguments(const QString &file, const QString &options = QString())
{
    QStringList arguments{ QStringLiteral("7"), QStringLiteral("ana"),
        QStringLiteral("stickers.plt"), QStringLiteral("1"), options };
    if (!file.isEmpty())
        arguments << file;
    return arguments;
}

BackendRun runBackend(const QStringList &arguments, const QProcessEnvironment &environment,
    const QByteArray &input = QByteArray(), QProcess &&process = QProcess())
{
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CUPS_BACKEND_PATH), arguments);
    BackendRun run;
    if (!process.waitForStarted(30000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestCupsBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload");
        job = "SD;MD0,0,11880,8400,3;IN;CT1;PU0,0;";
        for (int i = 0; job.size() < (3 << 19); ++i)
            job += "PD" + QByteArray::number(i) + ",1;";
        job += kJobClosing;
        QVERIFY(jobFile.open());
        QCOMPARE(jobFile.write(job), qint64(job.size()));
        QVERIFY(jobFile.flush());
    }
    void init() { testbed = std::make_unique<UsbTestbed>(); }
    void cleanup() { testbed.reset(); }

    // Without arguments: every attached cutter as a direct device named by its instance id,
    // also one the scheduler's user may not open (marked), so that set-up dialogs show it.
    void listsTheCutters()
    {
        const BackendRun none = runBackend({}, backendEnvironment(QString()));
        QCOMPARE(none.exitCode, 0);
        QCOMPARE(none.out, QByteArray());

        testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        testbed->plug(cutterProfile(QStringLiteral("4")));
        const BackendRun two = runBackend({}, backendEnvironment(QString()));
        QCOMPARE(two.exitCode, 0);
        QCOMPARE(two.out,
            QByteArray("direct cutcompanion://SN0001 \"cutcompanion Contour Cutter\" \"Contour "
                       "cutter SN0001\" \"MFG:cutcompanion;MDL:Contour Cutter;CMD:HPGL;"
                       "CLS:PRINTER;SN:SN0001;\" \"USB\"\n"
                       "direct cutcompanion://1-4 \"cutcompanion Contour Cutter\" \"Contour "
                       "cutter 1-4\" \"MFG:cutcompanion;MDL:Contour Cutter;CMD:HPGL;"
                       "CLS:PRINTER;SN:1-4;\" \"USB\"\n"));
    }

    // The job's bytes reach the cutter the URI names, unchanged, from a file or from
    // standard input; progress and the end are told in the scheduler's own lines.
    void sendsTheJob_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("uri");
        QTest::newRow("file") << true << QStringLiteral("cutcompanion://SN0002");
        QTest::newRow("standard input") << false << QStringLiteral("cutcompanion://SN0002");
        QTest::newRow("trailing slash") << true << QStringLiteral("cutcompanion://SN0002/");
    }

    void sendsTheJob()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, uri);
        EmulatedCutter *other
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        EmulatedCutter *target
            = testbed->plug(cutterProfile(QStringLiteral("4"), QStringLiteral("SN0002")));
        const BackendRun run = runBackend(jobArguments(fromFile ? jobFile.fileName() : QString()),
            backendEnvironment(uri), fromFile ? QByteArray() : job);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(target->received() == job);
        QVERIFY(other->received().isEmpty());
        QVERIFY2(run.err.contains("ATTR: job-media-progress=0\n"), run.err);
        QVERIFY2(run.err.contains("ATTR: job-media-progress=100\n"), run.err);
        QVERIFY2(
            run.err.endsWith("INFO: sent " + QByteArray::number(job.size()) + " bytes to SN0002\n"),
            run.err);
    }

    // What cannot go now is tried again later (the scheduler keeps the job); what can never
    // go, or failed on the way, ends with the reason.
    void failures_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("line");
        const QString sn1 = QStringLiteral("cutcompanion://SN0001");
        QTest::newRow("cutter absent: retry")
            << QStringLiteral("cutcompanion://SN0009") << QByteArray("SD;MD0,0,1,1,3;PU;!PG;;")
            << QString() << 6
            << QByteArray("INFO: no cutter with id \"SN0009\" is attached; the job waits for it\n");
        QTest::newRow("not a cutter job: cancelled")
            << sn1 << QByteArray("%PDF-1.4\n") << QString() << 5
            << QByteArray("ERROR: the job is not a cutter job: it does not begin with the job "
                          "header SD;MD\n");
        QTest::newRow("empty job: cancelled")
            << sn1 << QByteArray() << QString() << 5 << QByteArray("ERROR: the job is empty\n");
        QTest::newRow("another backend's URI: stop")
            << QStringLiteral("usb://Maker/Model") << QByteArray("SD;MD0,0,1,1,3;") << QString()
            << 4
            << QByteArray("ERROR: the device URI \"usb://Maker/Model\" names no cutter "
                          "(cutcompanion://ID)\n");
        QTest::newRow("bad stall-timeout")
            << sn1 << QByteArray("SD;MD0,0,1,1,3;") << QStringLiteral("stall-timeout=0") << 5
            << QByteArray("ERROR: stall-timeout takes a whole number of seconds from 1 to 86400\n");
    }

    void failures()
    {
        QFETCH(QString, uri);
        QFETCH(QByteArray, input);
        QFETCH(QString, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, line);
        EmulatedCutter *cutter
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        const BackendRun run
            = runBackend(jobArguments(QString(), options), backendEnvironment(uri), input);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.endsWith(line), run.err);
        QVERIFY(cutter->received().isEmpty());
    }

    // A cutter that takes nothing for the stall timeout fails the job with the reason, and the
    // job is ended at its instruction with its closing.
    void stalledCutterFailsTheJob()
    {
        EmulatedCutter *cutter
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        cutter->stopAcceptingAfter(300000);
        const BackendRun run = runBackend(
            jobArguments(jobFile.fileName(), QStringLiteral("copies=1 stall-timeout=1")),
            backendEnvironment(QStringLiteral("cutcompanion://SN0001")));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("ERROR: cutter stopped accepting data after 300000 of "
                     + QByteArray::number(job.size()) + " bytes (it took nothing for 1 s)"),
            run.err);
        QVERIFY(cutter->received() == job.left(300000));
    }

    // While another program sends to the cutter the job is tried again later, not queued
    // behind it inside the backend: a program of the same user holds the cutter's lock, one
    // of another user (whose lock is in a folder of its own) the cutter's interface.
    void busyCutterIsRetried_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("same user") << false;
        QTest::newRow("another user") << true;
    }

    void busyCutterIsRetried()
    {
        QFETCH(bool, otherUser);
        EmulatedCutter *cutter
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        cutter->holdTransfers();
        QProcess first;
        first.start(QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), jobFile.fileName() });
        QVERIFY(cutter->waitForHeldTransfer());
        QProcessEnvironment environment
            = backendEnvironment(QStringLiteral("cutcompanion://SN0001"));
        QTemporaryDir otherRuntime;
        if (otherUser)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
        const BackendRun run = runBackend(jobArguments(jobFile.fileName()), environment);
        QCOMPARE(run.exitCode, 6);
        QVERIFY2(run.err.endsWith("INFO: cutter busy: another program is sending to SN0001; the "
                                  "job waits for it\n"),
            run.err);
        cutter->releaseTransfers();
        QVERIFY(first.waitForFinished(120000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(cutter->received() == job);
    }

    // A job cancelled in CUPS (SIGTERM) ends at its instruction with its closing, so the knife
    // lifts and the next job starts as a new one.
    void cancelEndsTheJobCleanly()
    {
        EmulatedCutter *cutter
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        cutter->acceptSlowly(2048, 20);
        QProcess process;
        process.setProcessEnvironment(backendEnvironment(QStringLiteral("cutcompanion://SN0001")));
        process.start(QStringLiteral(CUPS_BACKEND_PATH), jobArguments(jobFile.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().size() > 5000, 60000);
        QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QByteArray received = cutter->received();
        QVERIFY(received.endsWith(kJobClosing));
        const QByteArray jobPart = received.chopped(int(sizeof kJobClosing) - 1);
        QVERIFY(jobPart.endsWith(';'));
        QVERIFY(jobPart.size() < job.size() - 100);
        QVERIFY(jobPart == job.left(jobPart.size()));
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.endsWith("INFO: stopped: " + QByteArray::number(jobPart.size()) + " of "
                     + QByteArray::number(job.size())
                     + " bytes went to SN0001; the knife was lifted and the job closed\n"),
            err);
        QVERIFY(!cutter->interfaceClaimed());
    }

    // The scheduler's user without the udev rule: the job fails with what to do.
    void noPermissionFailsWithTheRule()
    {
        if (::geteuid() == 0 && !mayDropCapabilities())
            QSKIP("root without CAP_SETPCAP: a child cannot be denied the device node");
        EmulatedCutter *cutter
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        QCOMPARE(::chmod(QFile::encodeName(testbed->deviceNodeFile(cutter)).constData(), 0), 0);
        const BackendRun run = runBackend(jobArguments(jobFile.fileName()),
            backendEnvironment(QStringLiteral("cutcompanion://SN0001")), QByteArray(),
            PreparedProcess(dropPermissionOverride));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("ERROR: No permission to open the cutter SN0001")
                && run.err.contains("/usr/lib/udev/rules.d/60-cutcompanion.rules"),
            run.err);
        QVERIFY(cutter->received().isEmpty());
    }

private:
    std::unique_ptr<UsbTestbed> testbed;
    QTemporaryFile jobFile;
    QByteArray job;
};

QTEST_GUILESS_MAIN(TestCupsBackend)
#include "tst_cupsbackend.moc"
