// cutjob devices and cutjob send end to end: the real binary runs as a child of this test,
// which holds the emulated cutters (the child inherits the testbed through UMOCKDEV_DIR).
#include "cutdata/jobwriter.h"
#include "tests/tools/cutjobprocess.h"
#include "tests/usb/usbtestbed.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A child that cannot override file permissions even when the test runs as root, so that a
// device node without access rights refuses it as it refuses an ordinary user.
class UnprivilegedProcess : public PreparedProcess
{
public:
    UnprivilegedProcess()
        : PreparedProcess(dropPermissionOverride)
    { }
};

// A child whose standard error is the slave side of a pseudo-terminal, as when cutjob runs
// in a terminal; the test reads what it shows from the master side.
class TerminalProcess : public QProcess
{
public:
    // On failure both descriptors go back to -1 together, so isValid() turns false and the
    // destructor has nothing to close.
    TerminalProcess()
    {
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
            m_master = m_slave = -1;
    }
    // The slave side stays open in the test as well for the life of this object, not just in the
    // child. The terminal therefore doesn't hang up when cutjob exits, and what it wrote can still
    // be read from the master afterwards.
    ~TerminalProcess() override
    {
        for (int fd : { m_master, m_slave }) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    bool isValid() const { return m_master >= 0; }
    // Everything the terminal has received so far.
    QByteArray readTerminal()
    {
        // Drains what is waiting and returns without blocking. Because the test holds the slave
        // open itself, a read on an empty master would wait rather than report an end, so select()
        // with a zero timeout is asked before each read.
        char buffer[4096];
        for (;;) {
            // Both the timeout and the descriptor set are built anew in each round, since select()
            // overwrites the set with its result and may change the timeout on Linux.
            timeval none{ 0, 0 };
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(m_master, &readable);
            if (::select(m_master + 1, &readable, nullptr, nullptr, &none) <= 0)
                break;
            const ssize_t count = ::read(m_master, buffer, sizeof buffer);
            if (count <= 0)
                break;
            m_shown.append(buffer, int(count));
        }
        // The text gathers in m_shown over repeated calls, so a later call returns the earlier
        // output too and not just what is new.
        return m_shown;
    }

protected:
    // Runs in the child between fork and exec, after QProcess has put its own pipe on standard
    // error. The dup2 replaces that pipe with the terminal, which is why readAllStandardError()
    // stays empty for such a process. Code added here must be async-signal-safe.
    void setupChildProcess() override { ::dup2(m_slave, STDERR_FILENO); }

private:
    int m_master = -1;
    int m_slave = -1;
    QByteArray m_shown;
};

// cutjob with the test's environment, which holds the testbed; sends to slow cutters may
// take a while.
CutjobRun runCutjob(const QStringList &arguments, QProcess &&process = QProcess())
{
    // Overload for the common case, told apart from the helper it calls by its first argument, a
    // list instead of a program path. `process` has a name and so is an lvalue here, which lets a
    // temporary be handed on by reference; the default one lives until the caller's full
    // expression ends.
    return runCutjob(QStringLiteral(CUTJOB_PATH), arguments,
        QProcessEnvironment::systemEnvironment(), process, 120000);
}

} // namespace

// Each test plugs emulated cutters into a fresh testbed, runs cutjob against them and compares
// three things: the exit code, the exact text on its output streams and the bytes the cutter took.
// The job files are written once in initTestCase() and shared, so tests must not change them. The
// exit codes expected here are 0 for success, 2 for bad arguments or a refused file or history
// entry, 3 when no usable cutter is found, 4 for a busy, stalled or unplugged cutter, and 130
// after an interrupt.
class TestCutjobUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes QtTest skip the test functions, so without the preload
        // nothing goes on to run against the machine's real USB devices.
        QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload");
        QVERIFY(jobFile.open());
        // The fixed start is 58 bytes and the 20000 instructions add 188890, so this job has
        // 188948 bytes. Other tests lean on that size: it is below the 300000 bytes at which the
        // stalled cutter stops, and it sets how long the slow cutter takes.
        job = "SD;MD0,0,11880,8400,3;IN;CT1;PU0,0;PD400,0,400,400;PU0,0;@";
        for (int i = 0; i < 20000; ++i) // past one transfer piece
            job += "PD" + QByteArray::number(i) + ",1;";
        QCOMPARE(jobFile.write(job), qint64(job.size()));
        // The child opens the file by name, so bytes still in this process's buffer would be
        // missing from what it reads.
        QVERIFY(jobFile.flush());
        // Two jobs of several transfer pieces each, told apart byte by byte.
        for (int j = 0; j < 2; ++j) {
            // The second coordinate is the job's index, 0 or 1, so the third instruction onwards
            // reads PD0,0; in one job and PD0,1; in the other. Pieces of one landing inside the
            // other would show up in a comparison.
            QByteArray &text = largeJobs[j];
            text = "SD;MD0,0,11880,8400,3;IN;";
            // 5 << 19 is 2621440 bytes. The loop ends with the first whole instruction that
            // reaches it, so the text never breaks off inside an instruction.
            for (int i = 0; text.size() < (5 << 19); ++i)
                text += "PD" + QByteArray::number(i) + ',' + QByteArray::number(j) + ';';
            // With the closing at its end, a large job sent whole also ends in kJobClosing;
            // interruptStopsTheTransfer() therefore has to check the length as well to know that
            // the job was cut short.
            text += kJobClosing;
            QVERIFY(largeJobFiles[j].open());
            QCOMPARE(largeJobFiles[j].write(text), qint64(text.size()));
            QVERIFY(largeJobFiles[j].flush());
        }
    }
    // QtTest calls this before each data row too, not once per test function, so no cutter and no
    // received byte carries over from one row to the next. The _data functions run before it and
    // must not touch the testbed.
    void init() { testbed = std::make_unique<UsbTestbed>(); }
    // Called after a failed test as well, so the emulated devices go away before the next row
    // plugs its own at the same ports.
    void cleanup() { testbed.reset(); }

    void devicesListsTheCutters_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // Finding nothing is no error: the exit code stays 0 and the notice goes to standard
        // error, which leaves standard output empty for a script that reads ids from it.
        QTest::newRow("none") << 0 << QByteArray()
                              << QByteArray("cutjob devices: no cutter attached\n");
        // The second cutter is plugged without a serial number, so it is listed by its port path:
        // port 4 gives 1-4.
        QTest::newRow("two") << 2 << QByteArray("SN0001\n1-4\n") << QByteArray();
    }

    void devicesListsTheCutters()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        if (count > 0) {
            testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
            testbed->plug(cutterProfile(QStringLiteral("4")));
        }
        const CutjobRun run = runCutjob({ QStringLiteral("devices") });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }

    void sendWritesTheFile_data()
    {
        // "target" is the index in the test's array of the cutter that must get the job; the other
        // one, at 1 - target, must get nothing.
        QTest::addColumn<QStringList>("device");
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("first cutter by default") << QStringList() << 0 << QByteArray("SN0001");
        QTest::newRow("--device by port path") << QStringList{ QStringLiteral("--device"),
            QStringLiteral("1-4") } << 1 << QByteArray("1-4");
    }

    void sendWritesTheFile()
    {
        QFETCH(QStringList, device);
        QFETCH(int, target);
        QFETCH(QByteArray, id);
        // A braced list is evaluated from left to right, so SN0001 is plugged before the cutter
        // without a serial number and index 0 is the one expected by default.
        EmulatedCutter *cutters[] = {
            testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001"))),
            testbed->plug(cutterProfile(QStringLiteral("4"))),
        };
        const CutjobRun run
            = runCutjob(QStringList{ QStringLiteral("send") } << device << jobFile.fileName());
        QCOMPARE(run.exitCode, 0);
        // Compares the whole of standard error: away from a terminal the outcome line stands
        // alone, with no progress before it.
        QCOMPARE(run.err, "sent " + QByteArray::number(job.size()) + " bytes to " + id + "\n");
        QVERIFY(cutters[target]->received() == job);
        QVERIFY(cutters[1 - target]->received().isEmpty());
    }

    // Apart from the first row a cutter is attached, so the failure comes from the argument under
    // test and not from a missing device. A missing cutter gives 3; a bad option or file gives 2.
    void sendFailures_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::addColumn<QStringList>("arguments"); // "JOB" stands for the job file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        const QString jobArg = QStringLiteral("JOB");
        QTest::newRow("no cutter attached")
            << false << QStringList{ jobArg } << 3 << QByteArray("no cutter attached");
        QTest::newRow("unknown id")
            << true << QStringList{ QStringLiteral("--device"), QStringLiteral("SN0009"), jobArg }
            << 3 << QByteArray("no cutter with id \"SN0009\" is attached");
        QTest::newRow("missing file")
            << true << QStringList{ QStringLiteral("/nonexistent/job.plt") } << 2
            << QByteArray("cannot read /nonexistent/job.plt");
        QTest::newRow("no file") << true << QStringList{ QStringLiteral("--device=SN0001") } << 2
                                 << QByteArray("one job file");
        QTest::newRow("empty --device")
            << true << QStringList{ QStringLiteral("--device="), jobArg } << 2
            << QByteArray("--device needs");
        // Covers zero, a negative number, a word, an empty value and "1e9", which reads as a
        // number in exponent form and must be refused all the same. The value is an argument of
        // its own here, so "-1" also has to be taken as the option's value.
        for (const char *timeout : { "0", "-1", "abc", "", "1e9" }) {
            QTest::addRow("--timeout %s", timeout)
                << true
                << QStringList{ QStringLiteral("--timeout"), QString::fromLatin1(timeout), jobArg }
                << 2 << QByteArray("--timeout needs a number of seconds");
        }
        // The option comes last, so there is no argument left that could be its value.
        QTest::newRow("--timeout without a value")
            << true << QStringList{ jobArg, QStringLiteral("--timeout") } << 2
            << QByteArray("--timeout");
    }

    void sendFailures()
    {
        QFETCH(bool, attached);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        EmulatedCutter *device = attached
            ? testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")))
            : nullptr;
        // The pattern is anchored, so an argument is replaced when it is exactly JOB: {
        // "--device", "SN0009", "JOB" } keeps its first two entries and ends in the real path.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^JOB$")), jobFile.fileName());
        const CutjobRun run = runCutjob(QStringList{ QStringLiteral("send") } << arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("cutjob send: ") && run.err.contains(message), run.err);
        // One line break means that the failure is told in one line, without a usage text or a
        // second message after it.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(!device || device->received().isEmpty());
    }

    // The failures cutjob names itself speak the reader's language, as its other lines do.
    void failuresSpeakTheLanguage()
    {
        // A cutter is attached so that the message is the one about an unknown id, not the one
        // about no cutter at all.
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        QVERIFY(device);
        const CutjobRun run = runCutjob(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("send"), QStringLiteral("--device"), QStringLiteral("SN0009"),
                jobFile.fileName() },
            environmentInLocale({ QStringLiteral("LANGUAGE=zh_CN") }));
        QCOMPARE(run.exitCode, 3);
        // The whole line is compared: the "cutjob send: " prefix stays as it is while the rest is
        // translated, down to the quotation marks around the id.
        QCOMPARE(QString::fromUtf8(run.err),
            QStringLiteral("cutjob send: 没有连接 ID 为“SN0009”的切割机\n"));
    }

    // A cutter whose device node this user may not open is listed marked, and a send to it
    // fails as one with no cutter (exit 3) with a line that says what to do. A cutter beside
    // it that opens is used as usual.
    void cutterWithoutPermission_data()
    {
        QTest::addColumn<QString>("serial"); // of the cutter this user may not open, at 1-3
        QTest::addColumn<bool>("beside"); // SN0002 at 1-4 opens
        QTest::addColumn<QStringList>("arguments"); // "JOB" stands for the job file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        // Names the cutter as the hint must name it: by serial number, or by port path when it has
        // none. An empty value also tells the test to expect a successful send.
        QTest::addColumn<QString>("hintFor"); // empty: no hint on standard error

        const QString sn1 = QStringLiteral("SN0001");
        const QString port = QStringLiteral("1-3");
        const QStringList devices{ QStringLiteral("devices") };
        const QStringList send{ QStringLiteral("send"), QStringLiteral("JOB") };
        const QStringList sendTo{ QStringLiteral("send"), QStringLiteral("--device=SN0001"),
            QStringLiteral("JOB") };
        QTest::newRow("devices: marked")
            << sn1 << false << devices << 0 << QByteArray("SN0001 — no permission\n") << sn1;
        QTest::newRow("devices: no serial, by port path")
            << QString() << false << devices << 0 << QByteArray("1-3 — no permission\n") << port;
        // The denied cutter keeps its place in the list, and the exit code is still 0, although
        // the hint goes to standard error.
        QTest::newRow("devices: beside one that opens")
            << sn1 << true << devices << 0 << QByteArray("SN0001 — no permission\nSN0002\n") << sn1;
        QTest::newRow("send: the only cutter") << sn1 << false << send << 3 << QByteArray() << sn1;
        QTest::newRow("send: no serial") << QString() << false << send << 3 << QByteArray() << port;
        QTest::newRow("send --device") << sn1 << false << sendTo << 3 << QByteArray() << sn1;
        QTest::newRow("send --device beside one that opens")
            << sn1 << true << sendTo << 3 << QByteArray() << sn1;
        // Without --device the denied cutter at 1-3 is passed over for SN0002, and no hint
        // appears, since the job could be sent.
        QTest::newRow("send: to the one that opens")
            << sn1 << true << send << 0 << QByteArray() << QString();
    }

    void cutterWithoutPermission()
    {
        QFETCH(QString, serial);
        QFETCH(bool, beside);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QString, hintFor);
        // Root passes file modes by capability, so mode 0 refuses the child only if that
        // capability can be dropped. Where it can't, the test would see a send that works and is
        // skipped instead.
        if (::geteuid() == 0 && !mayDropCapabilities())
            QSKIP("root without CAP_SETPCAP: a child cannot be denied the device node");
        EmulatedCutter *denied = testbed->plug(cutterProfile(QStringLiteral("3"), serial));
        // The mode is taken away after plugging, when the node exists, and before cutjob starts.
        // Mode 0 also shuts out the owner, so this works when the test runs as an ordinary user.
        QCOMPARE(::chmod(QFile::encodeName(testbed->deviceNodeFile(denied)).constData(), 0), 0);
        EmulatedCutter *other = beside
            ? testbed->plug(cutterProfile(QStringLiteral("4"), QStringLiteral("SN0002")))
            : nullptr;
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^JOB$")), jobFile.fileName());

        UnprivilegedProcess process;
        const CutjobRun run = runCutjob(
            QStringLiteral(CUTJOB_PATH), arguments, environmentInLocale({}), process, 120000);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QVERIFY(denied->received().isEmpty());
        // The one row without a hint is the send to SN0002: the outcome line must be the whole of
        // standard error, and the job must have reached the second cutter.
        if (hintFor.isEmpty()) {
            QCOMPARE(run.err, "sent " + QByteArray::number(job.size()) + " bytes to SN0002\n");
            QVERIFY(other && other->received() == job);
            return;
        }
        // One line: what the package installs, to plug the cutter in again, the group.
        const QString err = QString::fromUtf8(run.err);
        // arguments.first() is the subcommand, so the same check fits "cutjob devices: " and
        // "cutjob send: ".
        QVERIFY2(err.startsWith(QStringLiteral("cutjob %1: No permission to open the cutter %2. ")
                                    .arg(arguments.first(), hintFor)),
            run.err);
        for (const char *part : { "/usr/lib/udev/rules.d/60-cutcompanion.rules",
                 "unplug the cutter and plug it in again", "sudo adduser $USER plugdev",
                 "log out and in again" })
            QVERIFY2(err.contains(QLatin1String(part)), part);
        QVERIFY2(!err.contains(QLatin1String("README")), run.err);
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(!other || other->received().isEmpty());
    }

    // A job whose send failed after its first path, kept by the history: resumed, the cutter
    // gets the header, the two paths left and the closing, and the history keeps that send.
    void historyResumesAFailedJob()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // HOME points here for the children, so the history they read and write is this folder's
        // and the history of whoever runs the test stays as it is.
        QTemporaryDir home;
        const QString jobs = home.filePath(QStringLiteral("Documents/TalvikCommonPlugin/QR Jobs"));
        QVERIFY(QDir().mkpath(jobs));
        // Three paths of one PU and one PD each, 400 units long. The entry below gives 30 mm for
        // the 1200 units together, so one path is 10 mm.
        const QByteArray text = "SD;MD0,0,10160,8128,3;CB5;SP2;PU0,0;PD400,0;PU800,0;PD800,400;"
                                "PU900,0;PD900,400;PU;!PG;;";
        // "pathsWhole": 1 means that the first of the 3 paths was cut in full, so resuming has to
        // begin with path 2.
        const QByteArray entry = R"({ "document": "/tmp/stickers.svg",
            "time": "2026-12-31T10:00:00.000", "cutter": "SN0001", "paths": 3,
            "cutLengthMm": 30, "copies": 5, "outcome": "failed", "pathsWhole": 1,
            "message": "cutter unplugged", "settings": {} })";
        // The job text and its entry belong together by their shared name, which repeats the
        // entry's time. The file object closes at the end of each round, so both are complete on
        // disk before cutjob looks for them.
        for (const auto &[suffix, bytes] :
            { std::pair{ ".plt", text }, std::pair{ ".json", entry } }) {
            QFile file(jobs + QStringLiteral("/job-20261231-100000-000") + QLatin1String(suffix));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        // If inherited, this variable would win over .config under the new HOME, and a
        // user-dirs.dirs found there could place the Documents folder outside the temporary one.
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        QProcess process;
        const CutjobRun listed = runCutjob(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("history") }, environment, process, 120000);
        QCOMPARE(listed.exitCode, 0);
        QVERIFY2(listed.out.startsWith("1  2026-12-31 10:00  stickers.svg  SN0001  3 paths, "
                                       "0.03 m, 5 copies  failed after path 1 of 3: cutter "
                                       "unplugged\n"),
            listed.out.constData());

        QProcess resume;
        const CutjobRun run = runCutjob(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("history"), QStringLiteral("resume"), QStringLiteral("1") },
            environment, resume, 120000);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("resuming job 1 from path 2 of 3"), run.err.constData());
        // Between the header and the closing, SP2 stays, while CB5 and the first path,
        // PU0,0;PD400,0;, are gone.
        QCOMPARE(device->received(),
            QByteArray("SD;MD0,0,10160,8128,3;SP2;PU800,0;PD800,400;PU900,0;PD900,400;PU;!PG;;"));

        QProcess again;
        const CutjobRun after = runCutjob(
            QStringLiteral(CUTJOB_PATH), { QStringLiteral("history") }, environment, again, 120000);
        // The resumed send is now entry 1, ahead of the failed one. Its two paths of 10 mm make
        // 0.02 m, and no copies are shown.
        QVERIFY2(after.out.split('\n').value(0).endsWith("SN0001  2 paths, 0.02 m  sent"),
            after.out.constData());
        // A job sent whole has nothing to resume; a number past the list names no job.
        QProcess refused;
        // Number 1 now means the resumed send, which went whole, and not the failed entry that had
        // this number before.
        QCOMPARE(runCutjob(QStringLiteral(CUTJOB_PATH),
                     { QStringLiteral("history"), QStringLiteral("resume"), QStringLiteral("1") },
                     environment, refused, 120000)
                     .exitCode,
            2);
        QProcess past;
        // The history holds two entries by now, the failed job and its resumed send, so 3 is the
        // first number past its end.
        QCOMPARE(runCutjob(QStringLiteral(CUTJOB_PATH),
                     { QStringLiteral("history"), QStringLiteral("send"), QStringLiteral("3") },
                     environment, past, 120000)
                     .exitCode,
            2);
    }

    void unplugDuringSendFailsWithLibusbText()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // Holding transfers before cutjob starts makes sure that one is in flight when the cutter
        // is unplugged; otherwise the send could finish first. The exit code is then 4 and not 3,
        // because the cutter had been found.
        device->holdTransfers();
        QProcess process;
        process.start(QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), jobFile.fileName() });
        QVERIFY(device->waitForHeldTransfer());
        testbed->unplug(device);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 4);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("transfer to SN0001 failed") && err.contains("No such device"), err);
    }

    void sendGivesUpOnACutterThatStopsTakingData()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // The large job is needed here: the plain one, with 188948 bytes, would fit below the
        // limit and be sent whole.
        device->stopAcceptingAfter(300000);
        const CutjobRun run = runCutjob({ QStringLiteral("send"), QStringLiteral("--timeout"),
            QStringLiteral("1"), largeJobFiles[0].fileName() });
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.startsWith("cutjob send: cutter stopped accepting data after 300000 of "
                     + QByteArray::number(largeJobs[0].size()) + " bytes"),
            run.err);
        QCOMPARE(run.err.count('\n'), 1);
        // Exactly the accepted part arrived. No closing follows it, because the cutter takes
        // nothing more.
        QVERIFY(device->received() == largeJobs[0].left(300000));
    }

    void slowCutterCompletesWithinTheTimeout()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // The job takes about twice the timeout, with no pause as long as the timeout.
        device->acceptSlowly(40000, 200);
        const CutjobRun run = runCutjob(
            { QStringLiteral("send"), QStringLiteral("--timeout=0.5"), jobFile.fileName() });
        QCOMPARE(run.exitCode, 0);
        QVERIFY(device->received() == job);
    }

    void twoSendersToOneCutterTakeTurns()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // While the first sender's transfer is held it can't finish, so the second one is certain
        // to find the cutter taken, however slowly it starts.
        device->holdTransfers();
        QProcess first;
        first.start(
            QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), largeJobFiles[0].fileName() });
        QVERIFY(device->waitForHeldTransfer()); // the first sender has the cutter

        QProcess second;
        second.start(
            QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), largeJobFiles[1].fileName() });
        // The second sender queues behind the first and says so; were the cutter not kept
        // for the first, a piece of the second would be in flight beside the first's.
        QByteArray secondErr;
        // Each read empties the pipe, so the pieces are gathered in secondErr across the polls.
        // The second condition ends the wait early if both programs reach the cutter; the
        // comparison of secondErr below then fails for want of the waiting line.
        QTRY_VERIFY_WITH_TIMEOUT(
            (secondErr += second.readAllStandardError()).contains("waiting for SN0001")
                || device->heldTransferCount() > 1,
            60000);
        // Must come after the wait above: released earlier, the first job could be done before the
        // second sender looks, and no waiting line would appear.
        device->releaseTransfers();

        QVERIFY(first.waitForFinished(120000));
        QVERIFY(second.waitForFinished(120000));
        secondErr += second.readAllStandardError();
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(secondErr,
            "cutjob send: waiting for SN0001: another program is sending to it\nsent "
                + QByteArray::number(largeJobs[1].size()) + " bytes to SN0001\n");
        // The first job stands whole before the second, with no piece of one inside the other.
        QVERIFY(device->received() == largeJobs[0] + largeJobs[1]);
    }

    void noWaitFailsWhileAnotherProgramSends()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        device->holdTransfers();
        QProcess first;
        first.start(
            QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), largeJobFiles[0].fileName() });
        QVERIFY(device->waitForHeldTransfer());

        // This call returns while the first sender's transfer is still held, which shows that
        // --no-wait gives up rather than queues.
        const CutjobRun busy = runCutjob(
            { QStringLiteral("send"), QStringLiteral("--no-wait"), largeJobFiles[1].fileName() });
        QCOMPARE(busy.exitCode, 4);
        QVERIFY2(busy.err.startsWith("cutjob send: cutter busy"), busy.err);
        QCOMPARE(busy.err.count('\n'), 1);

        device->releaseTransfers();
        QVERIFY(first.waitForFinished(120000));
        QCOMPARE(first.exitCode(), 0);
        // Checked before the next send, so it also shows that the refused program left no byte at
        // the cutter.
        QVERIFY(device->received() == largeJobs[0]);

        // Once the cutter is free, --no-wait sends as usual.
        const CutjobRun free = runCutjob(
            { QStringLiteral("send"), QStringLiteral("--no-wait"), jobFile.fileName() });
        QCOMPARE(free.exitCode, 0);
        // received() goes on growing over the sends of one test, so the expected bytes are those
        // of both jobs in order.
        QVERIFY(device->received() == largeJobs[0] + job);
    }

    void progressOnATerminal()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // Slowed down so that the transfer lasts about 250 ms, 5 steps of 50 ms, and progress has
        // time to show.
        device->acceptSlowly(40000, 50);
        TerminalProcess process;
        QVERIFY(process.isValid());
        process.start(QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), jobFile.fileName() });
        // The terminal is read after the exit, so all that cutjob draws has to fit into the
        // terminal's kernel buffer; with much more output it would block in its write and this
        // wait would run out.
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(device->received() == job);

        // One line redrawn in place, then wiped for the outcome.
        const QByteArray shown = process.readTerminal();
        const QByteArray size = QByteArray::number(job.size());
        QVERIFY2(shown.contains("\rsending to SN0001: 0 of " + size + " bytes (0%)"), shown);
        QVERIFY2(shown.contains(" of " + size + " bytes ("), shown);
        // \033[K clears the rest of the line after the return to its start. cutjob's own line end
        // is a plain \n, which the terminal turns into \r\n.
        QVERIFY2(shown.endsWith("\r\033[Ksent " + size + " bytes to SN0001\r\n"), shown);
        QCOMPARE(shown.count('\n'), 1);
        // Not a terminal: the outcome alone (sendWritesTheFile checks it byte for byte).
        QVERIFY(process.readAllStandardError().isEmpty());
    }

    void interruptStopsTheTransfer()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // At 2048 bytes per 20 ms the 2621440 bytes of the job would need about 25 s, so the
        // signal is sure to arrive in the middle of it.
        device->acceptSlowly(2048, 20);
        QProcess process;
        process.start(
            QStringLiteral(CUTJOB_PATH), { QStringLiteral("send"), largeJobFiles[0].fileName() });
        // Waits for bytes at the cutter rather than for a fixed time, so the signal can't come
        // before the job has begun.
        QTRY_VERIFY_WITH_TIMEOUT(device->received().size() > 5000, 60000);

        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(60000));
        // cutjob has to handle the signal and exit by itself; had the signal killed it, this would
        // be CrashExit. The code 130 is the shell's 128 plus 2, the number of SIGINT.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        // The cutter got the job up to an instruction boundary and then the job's closing.
        const QByteArray received = device->received();
        QVERIFY(received.endsWith(kJobClosing));
        // sizeof counts the terminating zero of kJobClosing, hence the 1 taken off to get the
        // length of its text.
        const QByteArray jobPart = received.chopped(int(sizeof kJobClosing) - 1);
        QVERIFY(jobPart.endsWith(';'));
        // A job sent to its end would pass the checks above as well, since it closes with the same
        // bytes. At least 100 missing bytes show that it was really stopped.
        QVERIFY(jobPart.size() < largeJobs[0].size() - 100);
        QVERIFY(jobPart == largeJobs[0].left(jobPart.size()));
        QCOMPARE(process.readAllStandardError(),
            "cutjob send: stopped: " + QByteArray::number(jobPart.size()) + " of "
                + QByteArray::number(largeJobs[0].size())
                + " bytes went to SN0001; the knife was lifted and the job closed\n");
        QVERIFY(!device->interfaceClaimed());

        // The cutter is free again at once: its lock went with the stopped program, and the
        // next job arrives whole after the closed one.
        device->acceptNormally();
        // --no-wait makes this a test of the lock: if the stopped program still held it, the send
        // would fail at once with exit code 4 instead of waiting it out.
        const CutjobRun next = runCutjob(
            { QStringLiteral("send"), QStringLiteral("--no-wait"), jobFile.fileName() });
        QCOMPARE(next.exitCode, 0);
        QVERIFY(device->received() == received + job);
    }

    // Only a plain file holding a job text goes to the cutter; --raw lets any plain file's
    // bytes go. Nothing reaches the cutter for a refusal, and nothing blocks on a pipe.
    void sendTakesOnlyJobTexts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("sent"); // empty: refused
        QTest::addColumn<QString>("message");

        // Runs once, before the rows, and the files must outlast it, which is why the folder is a
        // member and not a local.
        QVERIFY(jobFolder.isValid());
        // A failed check in here returns from the lambda alone: the failure is recorded, but the
        // rest of the data function still runs.
        const auto write = [this](const char *name, const QByteArray &bytes) {
            QFile file(jobFolder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        };
        const QByteArray good("SD;MD0,0,10160,8128,3;SP2;PU0,0;PD400,400;PU;!PG;;\n");
        // The length is given because the text holds zero bytes, at which the constructor would
        // otherwise stop. The header takes offsets 0 to 14, so 0x89 is at 15, the offset that the
        // message must name; 8 bytes and 3 zeros more make 26.
        const QByteArray binary("SD;MD0,0,1,1,3;\x89PNG\r\n\x1a\n\0\0\0", 26);
        write("good.plt", good);
        write("empty.plt", QByteArray());
        write("binary.plt", binary);
        write("export.plt", "IN;PA;SP1;PU0,0;PD400,400;");
        const QString fifo = jobFolder.filePath(QStringLiteral("fifo.plt"));
        // Nobody opens the pipe for writing, so a program that simply opened it for reading would
        // hang. The refusal has to come from looking at the kind of file first.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Sparse: nothing of it is written to the disk.
        const QString huge = jobFolder.filePath(QStringLiteral("huge.plt"));
        QVERIFY(QFile(huge).open(QIODevice::WriteOnly));
        // 536870913 bytes, one more than 512 MB, so the row tests the limit at its edge.
        QVERIFY(QFile::resize(huge, 512LL * 1024 * 1024 + 1));

        const QStringList plain;
        const QStringList raw{ QStringLiteral("--raw") };
        QTest::newRow("a job") << plain << "good.plt" << good << QString();
        QTest::newRow("a named pipe")
            << plain << "fifo.plt" << QByteArray() << "%1 is not a plain file";
        // The raw rows show what --raw doesn't lift: the checks for a plain file, for an empty one
        // and for the size. What it lifts is the check of the contents.
        QTest::newRow("a named pipe, raw")
            << raw << "fifo.plt" << QByteArray() << "%1 is not a plain file";
        QTest::newRow("/dev/zero")
            << plain << "/dev/zero" << QByteArray() << "%1 is not a plain file";
        QTest::newRow("a folder") << raw << jobFolder.path() << QByteArray()
                                  << "%1 is not a plain file";
        QTest::newRow("empty") << plain << "empty.plt" << QByteArray() << "%1 is empty";
        QTest::newRow("empty, raw") << raw << "empty.plt" << QByteArray() << "%1 is empty";
        QTest::newRow("over 512 MB")
            << raw << "huge.plt" << QByteArray() << "%1 is larger than 512 MB";
        QTest::newRow("binary after the header")
            << plain << "binary.plt" << QByteArray()
            << "%1 is not a cutter job: byte 0x89 at offset 15 "
               "is not text (--raw sends it anyway)";
        QTest::newRow("a PLT export, no job") << plain << "export.plt" << QByteArray()
                                              << "%1 is not a cutter job: it does not begin with "
                                                 "the job header SD;MD (--raw sends it anyway)";
        QTest::newRow("binary, raw") << raw << "binary.plt" << binary << QString();
    }

    void sendTakesOnlyJobTexts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // /dev/zero and the folder's own path are absolute and pass unchanged; the other names are
        // files in jobFolder.
        const QString path = QDir::isAbsolutePath(file) ? file : jobFolder.filePath(file);
        const CutjobRun run = runCutjob(QStringList{ QStringLiteral("send") } << arguments << path);
        if (!sent.isEmpty()) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY(device->received() == sent);
            return;
        }
        QCOMPARE(run.exitCode, 2);
        // The path goes into the message first and the finished message into the line, so a
        // percent sign in the path is not taken for a placeholder.
        QCOMPARE(QString::fromLocal8Bit(run.err),
            QStringLiteral("cutjob send: %1\n").arg(message.arg(path)));
        QVERIFY(device->received().isEmpty());
    }

    void helpNamesTheOptions()
    {
        const CutjobRun run = runCutjob({ QStringLiteral("send"), QStringLiteral("--help") });
        QCOMPARE(run.exitCode, 0);
        for (const char *option : { "--device <ID>", "--timeout <SECONDS>", "(default 30)",
                 "--no-wait", "cutter busy", "--raw" })
            QVERIFY2(run.out.contains(option), option);
    }

private:
    // Null outside a running test, which includes the _data functions.
    std::unique_ptr<UsbTestbed> testbed;
    // Stays open for the whole run; the file is removed when this object is destroyed.
    QTemporaryFile jobFile;
    QByteArray job;
    QTemporaryFile largeJobFiles[2];
    // The same texts as in largeJobFiles, index by index, kept to compare with what a cutter
    // received.
    QByteArray largeJobs[2];
    QTemporaryDir jobFolder;
};

// A QCoreApplication is enough for QProcess and the event loop, so the test needs no display.
QTEST_GUILESS_MAIN(TestCutjobUsb)
#include "tst_cutjobusb.moc"
