// The cutter as a CUPS printer end to end: cutjob sets up the raw queue on a scheduler of the
// test's own, and a job sent to the queue reaches the emulated cutter through the backend,
// which the scheduler runs as it runs any backend.
#include "app/cutterlist.h"
#include "app/cutterqueues.h"
#include "app/cuttertransfer.h"
#include "cutdata/jobwriter.h"
#include "tests/host/output/privatecups.h"
#include "tests/tools/cutjobprocess.h"
#include "tests/usb/usbtestbed.h"
#include "usb/usbcheck.h"

#include <QComboBox>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QtTest>

#include <cups/cups.h>

#include <algorithm>

#include <signal.h>

namespace {

CutjobRun runCutjob(const QStringList &arguments)
{
    QProcess process;
    return runCutjob(
        QStringLiteral(CUTJOB_PATH), arguments, environmentInLocale({}), process, 120000);
}

// The backend as installed, started with the test's preload so that it sees the emulated
// cutters, and with the test's folder for the cutter locks.
QByteArray backendWrapper()
{
    const auto quoted = [](const QByteArray &value) { return "'" + value + "'"; };
    return "#!/bin/sh\nexport LD_PRELOAD=" + quoted(qgetenv("LD_PRELOAD")) + " UMOCKDEV_DIR="
        + quoted(qgetenv("UMOCKDEV_DIR")) + " XDG_RUNTIME_DIR=" + quoted(qgetenv("XDG_RUNTIME_DIR"))
        + " ASAN_OPTIONS=detect_leaks=0\nexec " + quoted(CUPS_BACKEND_PATH) + " \"$@\"\n";
}

struct QueuedJob
{
    int id = 0;
    QString title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

QVector<QueuedJob> jobsOf(const QString &queue)
{
    cups_job_t *jobs = nullptr;
    const int count
        = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QVector<QueuedJob> found;
    for (int i = 0; i < count; ++i)
        found.append({ jobs[i].id, QString::fromUtf8(jobs[i].title), jobs[i].state });
    cupsFreeJobs(count, jobs);
    std::sort(found.begin(), found.end(),
        [](const QueuedJob &a, const QueuedJob &b) { return a.id < b.id; });
    return found;
}

// A cutter job of about half a megabyte whose lines are told apart by `pen`.
QByteArray longJob(int pen)
{
    QByteArray text = "SD;MD0,0,11880,8400,3;IN;CT1;PU0,0;";
    for (int i = 0; text.size() < (1 << 19); ++i)
        text += "PD" + QByteArray::number(i) + "," + QByteArray::number(pen) + ";";
    return text + kJobClosing;
}

// A CUPS client tool (lp, cancel, lpstat) run against the test's scheduler.
CutjobRun runCupsTool(const QString &tool, const QStringList &arguments)
{
    QProcessEnvironment environment = environmentInLocale({});
    environment.remove(QStringLiteral("LD_PRELOAD"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    CutjobRun run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    else
        process.kill();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool runIp(const QStringList &arguments, QString *error = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ip"), arguments);
    const bool done = process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!done && error)
        *error = QStringLiteral("ip %1: %2 %3")
                     .arg(arguments.join(QLatin1Char(' ')), process.errorString(),
                         QString::fromLocal8Bit(process.readAll()).trimmed());
    return done;
}

// A second machine on a private test subnet: a network namespace joined to this one by a
// veth pair, this side 10.213.7.1/30, the namespace's side 10.213.7.2/30. Making it needs
// CAP_NET_ADMIN; it is taken away again with this object, whatever the test's outcome.
class SecondMachine
{
public:
    SecondMachine()
        : m_name(QStringLiteral("cutcompanion-test-%1").arg(QCoreApplication::applicationPid()))
        , m_hostSide(QStringLiteral("cctest%1").arg(QCoreApplication::applicationPid()))
    {
        const QString peer = m_hostSide + QLatin1Char('n');
        const QString steps[] = {
            QStringLiteral("link add %1 type veth peer name %2 netns %3")
                .arg(m_hostSide, peer, m_name),
            QStringLiteral("addr add 10.213.7.1/30 dev %1").arg(m_hostSide),
            QStringLiteral("link set %1 up").arg(m_hostSide),
            QStringLiteral("netns exec %1 ip addr add 10.213.7.2/30 dev %2").arg(m_name, peer),
            QStringLiteral("netns exec %1 ip link set %2 up").arg(m_name, peer),
            QStringLiteral("netns exec %1 ip link set lo up").arg(m_name),
        };
        m_made = runIp({ QStringLiteral("netns"), QStringLiteral("add"), m_name }, &m_reason);
        m_ready
            = m_made && std::all_of(std::begin(steps), std::end(steps), [&](const QString &step) {
                  return runIp(step.split(QLatin1Char(' ')), &m_reason);
              });
    }

    ~SecondMachine()
    {
        // The pair goes with the namespace that holds one end; the host end is removed first
        // should the namespace be half made.
        runIp({ QStringLiteral("link"), QStringLiteral("del"), m_hostSide });
        if (m_made)
            runIp({ QStringLiteral("netns"), QStringLiteral("del"), m_name });
    }

    SecondMachine(const SecondMachine &) = delete;
    SecondMachine &operator=(const SecondMachine &) = delete;

    bool isReady() const { return m_ready; }
    QString reason() const { return m_reason; }
    // The program and arguments that run `command` inside the namespace.
    QStringList inside(const QStringList &command) const
    {
        return QStringList{ QStringLiteral("netns"), QStringLiteral("exec"), m_name } + command;
    }

private:
    QString m_name;
    QString m_hostSide;
    QString m_reason;
    bool m_made = false;
    bool m_ready = false;
};

// A TCP port free on `address` now.
quint16 freePort(const QHostAddress &address)
{
    QTcpServer probe;
    return probe.listen(address) ? probe.serverPort() : 0;
}

} // namespace

class TestCutterQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload");
        job = longJob(1);
        QVERIFY(jobFile.open());
        QCOMPARE(jobFile.write(job), qint64(job.size()));
        QVERIFY(jobFile.flush());
    }

    void init()
    {
        testbed = std::make_unique<UsbTestbed>();
        cutter = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        cups = std::make_unique<PrivateCups>();
        QVERIFY2(cups->isRunning(), qPrintable(cups->reason()));
        QVERIFY2(cups->addBackend(QStringLiteral("cutcompanion"), backendWrapper()),
            qPrintable(cups->reason()));
    }

    void cleanup()
    {
        cups.reset();
        secondMachine.reset();
        testbed.reset();
    }

    // add makes a raw queue for the cutter, list shows the cutter queues alone, remove takes
    // one away and refuses any other printer's queue.
    void addListRemove()
    {
        QVERIFY2(cups->addCopyingPrinter(QStringLiteral("office")), qPrintable(cups->reason()));
        const CutjobRun added = runCutjob({ QStringLiteral("queue"), QStringLiteral("add") });
        QCOMPARE(added.exitCode, 0);
        QCOMPARE(added.out, QByteArray("cutter-SN0001\n"));
        QCOMPARE(added.err,
            QByteArray("cutjob queue: queue cutter-SN0001 added for the cutter SN0001\n"));
        const CutjobRun shared = runCutjob(
            { QStringLiteral("queue"), QStringLiteral("add"), QStringLiteral("--device=1-9"),
                QStringLiteral("--name=plotter"), QStringLiteral("--share") });
        QCOMPARE(shared.exitCode, 0);
        QVERIFY2(shared.err.contains("shared as ipp://"), shared.err);

        const CutjobRun list = runCutjob({ QStringLiteral("queue"), QStringLiteral("list") });
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(list.out,
            QByteArray("cutter-SN0001 cutcompanion://SN0001\nplotter cutcompanion://1-9 shared\n"));

        const CutjobRun other = runCutjob(
            { QStringLiteral("queue"), QStringLiteral("remove"), QStringLiteral("office") });
        QCOMPARE(other.exitCode, 1);
        QCOMPARE(other.err, QByteArray("cutjob queue: there is no cutter queue office\n"));
        const CutjobRun removed = runCutjob(
            { QStringLiteral("queue"), QStringLiteral("remove"), QStringLiteral("plotter") });
        QCOMPARE(removed.exitCode, 0);
        QCOMPARE(runCutjob({ QStringLiteral("queue"), QStringLiteral("list") }).out,
            QByteArray("cutter-SN0001 cutcompanion://SN0001\n"));
    }

    void addRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("bad name") << QStringList{ QStringLiteral("--name=my cutter") } << 2
                                  << QByteArray("\"my cutter\" cannot name a queue");
        QTest::newRow("empty --device")
            << QStringList{ QStringLiteral("--device=") } << 2 << QByteArray("--device needs");
        QTest::newRow("a file") << QStringList{ QStringLiteral("job.plt") } << 2
                                << QByteArray("queue add takes no file");
    }

    void addRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const CutjobRun run
            = runCutjob(QStringList{ QStringLiteral("queue"), QStringLiteral("add") } << arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("cutjob queue: ") && run.err.contains(message), run.err);
        QCOMPARE(runCutjob({ QStringLiteral("queue"), QStringLiteral("list") }).out, QByteArray());
    }

    // The job goes through the queue byte for byte, titled with the file's name, and cutjob
    // waits for its end and says it as a USB send does.
    void sendThroughTheQueue()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        const CutjobRun run = runCutjob({ QStringLiteral("send"),
            QStringLiteral("--queue=cutter-SN0001"), jobFile.fileName() });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, "sent " + QByteArray::number(job.size()) + " bytes to cutter-SN0001\n");
        QVERIFY(cutter->received() == job);
        const QVector<QueuedJob> jobs = jobsOf(QStringLiteral("cutter-SN0001"));
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().title, QFileInfo(jobFile.fileName()).fileName());
        QCOMPARE(jobs.first().state, IPP_JSTATE_COMPLETED);
    }

    // --no-wait returns with the job's id as soon as the queue has it.
    void noWaitReturnsTheJobId()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        cutter->holdTransfers();
        const CutjobRun run
            = runCutjob({ QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0001"),
                QStringLiteral("--no-wait"), jobFile.fileName() });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("cutter-SN0001-1\n"));
        QCOMPARE(run.err, QByteArray("cutjob send: queued as job 1 on cutter-SN0001\n"));
        QVERIFY(cutter->waitForHeldTransfer());
        cutter->releaseTransfers();
        QTRY_VERIFY_WITH_TIMEOUT(
            jobsOf(QStringLiteral("cutter-SN0001")).value(0).state == IPP_JSTATE_COMPLETED, 60000);
        QVERIFY(cutter->received() == job);
    }

    // A job the backend fails ends the send with the backend's reason and exit 4; a queue
    // that does not exist is no cutter (exit 3).
    void failuresAreTold()
    {
        const CutjobRun missing = runCutjob(
            { QStringLiteral("send"), QStringLiteral("--queue=nowhere"), jobFile.fileName() });
        QCOMPARE(missing.exitCode, 3);
        QCOMPARE(missing.err, QByteArray("cutjob send: there is no queue nowhere\n"));

        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        cutter->holdTransfers();
        QProcess process;
        process.setProcessEnvironment(environmentInLocale({}));
        process.start(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0001"),
                jobFile.fileName() });
        QVERIFY(cutter->waitForHeldTransfer());
        testbed->unplug(cutter);
        QVERIFY(process.waitForFinished(120000));
        const QByteArray err = process.readAllStandardError();
        QCOMPARE(process.exitCode(), 4);
        QVERIFY2(err.startsWith("cutjob send: transfer to SN0001 failed after 0 of "), err);
        QCOMPARE(err.count('\n'), 1);
    }

    // Ctrl-C cancels the job in CUPS; the backend ends it at its instruction with its closing.
    void interruptCancelsTheJob()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        cutter->acceptSlowly(2048, 20);
        QProcess process;
        process.setProcessEnvironment(environmentInLocale({}));
        process.start(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0001"),
                jobFile.fileName() });
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().size() > 5000, 60000);
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        QCOMPARE(process.exitCode(), 130);
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().endsWith(kJobClosing), 30000);
        const QByteArray received = cutter->received();
        QVERIFY(received.size() < job.size());
        QVERIFY2(err.startsWith("cutjob send: stopped: the job 1 was cancelled after ")
                && err.endsWith("% went to cutter-SN0001; the cutter ends it at its instruction "
                                "with its closing\n"),
            err);
        QCOMPARE(jobsOf(QStringLiteral("cutter-SN0001")).value(0).state, IPP_JSTATE_CANCELED);
    }

    // The window's cutter list shows the cutter queues after the USB cutters, marked, and
    // drops one that is removed at the next refresh.
    void windowListsTheQueues()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        QComboBox box;
        CutterList list(&box);
        QueueDiscovery discovery(std::make_unique<UsbCheck>(nullptr));
        list.refresh(discovery);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("SN0001"));
        QCOMPARE(box.itemText(1), QStringLiteral("cutter-SN0001 (CUPS)"));
        QVERIFY(isQueueEntry(box.itemText(1)) && !isQueueEntry(box.itemText(0)));

        QCOMPARE(runCutjob({ QStringLiteral("queue"), QStringLiteral("remove"),
                               QStringLiteral("cutter-SN0001") })
                     .exitCode,
            0);
        QueueDiscovery again(std::make_unique<UsbCheck>(nullptr));
        list.refresh(again);
        QCOMPARE(box.count(), 1);
    }

    // The window's send to a queue entry goes through CUPS, titled with the document's name,
    // and ends as a USB send does; its stop cancels the job, which the backend closes.
    void windowSendsThroughTheQueue()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        CutterTransfer transfer(localQueueEntry(QStringLiteral("cutter-SN0001")), job.size());
        transfer.setProperty("documentName", QStringLiteral("stickers.svg"));
        startTransfer(transfer, QString::fromLatin1(job));
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.isActive(), 60000);
        QCOMPARE(transfer.result().status, cutterport::Status::Ok);
        QCOMPARE(transfer.bytesSent(), qint64(job.size()));
        QVERIFY(cutter->received() == job);
        QCOMPARE(
            jobsOf(QStringLiteral("cutter-SN0001")).value(0).title, QStringLiteral("stickers.svg"));

        cutter->acceptSlowly(2048, 20);
        CutterTransfer stopped(localQueueEntry(QStringLiteral("cutter-SN0001")), job.size());
        startTransfer(stopped, QString::fromLatin1(job));
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().size() > job.size() + 5000, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(stopped.bytesSent() > 0, 30000);
        stopped.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!stopped.isActive(), 60000);
        QCOMPARE(stopped.result().status, cutterport::Status::Cancelled);
        QCOMPARE(stopped.result().close, cutterport::JobClose::Closed);
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().endsWith(kJobClosing), 30000);
        QVERIFY(cutter->received().size() < 2 * job.size());
    }

    // A job for a cutter that is not attached is held in the queue, and cutjob says so; Ctrl-C then
    // cancels it before any byte went.
    void absentCutterWaits()
    {
        QCOMPARE(runCutjob({ QStringLiteral("queue"), QStringLiteral("add"),
                               QStringLiteral("--device=SN0009") })
                     .exitCode,
            0);
        QProcess process;
        process.setProcessEnvironment(environmentInLocale({}));
        process.start(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0009"),
                jobFile.fileName() });
        QByteArray err;
        // The scheduler keeps no word of the backend's once it holds the job for a retry.
        const QByteArray waiting("cutjob send: waiting for cutter-SN0009: the job is held (the "
                                 "cutter is absent or busy, or the job was held in CUPS); it is "
                                 "tried again shortly\n");
        QTRY_VERIFY2_WITH_TIMEOUT(
            (err += process.readAllStandardError()).contains(waiting), err.constData(), 20000);
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(60000));
        err += process.readAllStandardError();
        QCOMPARE(process.exitCode(), 130);
        QVERIFY2(err.endsWith("cutjob send: stopped: the job 1 was cancelled before it reached "
                              "the cutter\n"),
            err);
        QVERIFY(cutter->received().isEmpty());
    }

    // Two clients sending at once: each job reaches the cutter whole, in the queue's order.
    void twoClientsArriveWholeInOrder()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        const QByteArray second = longJob(2);
        QTemporaryFile secondFile;
        QVERIFY(secondFile.open());
        QCOMPARE(secondFile.write(second), qint64(second.size()));
        QVERIFY(secondFile.flush());
        QProcess clients[2];
        const QString files[2] = { jobFile.fileName(), secondFile.fileName() };
        for (int i = 0; i < 2; ++i) {
            clients[i].setProcessEnvironment(environmentInLocale({}));
            clients[i].start(QStringLiteral(CUTJOB_PATH),
                { QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0001"), files[i] });
        }
        for (QProcess &client : clients) {
            QVERIFY(client.waitForFinished(120000));
            QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
        }
        const QVector<QueuedJob> jobs = jobsOf(QStringLiteral("cutter-SN0001"));
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs[0].state, IPP_JSTATE_COMPLETED);
        QCOMPARE(jobs[1].state, IPP_JSTATE_COMPLETED);
        const bool firstIsFirst = jobs[0].title == QFileInfo(jobFile.fileName()).fileName();
        QVERIFY(cutter->received() == (firstIsFirst ? job + second : second + job));
    }

    // CUPS's own cancel mid-job: the cutter has a prefix of the job that ends at an
    // instruction, then the closing.
    void cancelInCupsLeavesAPrefixAndTheClosing()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        cutter->acceptSlowly(2048, 20);
        const CutjobRun sent
            = runCutjob({ QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0001"),
                QStringLiteral("--no-wait"), jobFile.fileName() });
        QCOMPARE(sent.exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().size() > 5000, 60000);
        const CutjobRun cancelled
            = runCupsTool(QStringLiteral("cancel"), { QString::fromLatin1(sent.out.trimmed()) });
        QVERIFY2(cancelled.exitCode == 0, cancelled.err.constData());
        QTRY_VERIFY_WITH_TIMEOUT(
            jobsOf(QStringLiteral("cutter-SN0001")).value(0).state == IPP_JSTATE_CANCELED, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(cutter->received().endsWith(kJobClosing), 30000);
        const QByteArray prefix = cutter->received().chopped(int(qstrlen(kJobClosing)));
        QVERIFY(prefix.size() > 5000 && prefix.size() < job.size());
        QVERIFY(job.startsWith(prefix));
        QVERIFY(prefix.endsWith(';'));
    }

    // A job for an unplugged cutter is tried again by CUPS, and arrives whole once the cutter
    // is plugged in again.
    void unpluggedCutterIsRetried()
    {
        restartCups(QStringLiteral("JobRetryInterval 1\nJobRetryLimit 100\n"));
        QVERIFY(!QTest::currentTestFailed());
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        testbed->unplug(cutter);
        cutter = nullptr;
        QProcess process;
        process.setProcessEnvironment(environmentInLocale({}));
        process.start(QStringLiteral(CUTJOB_PATH),
            { QStringLiteral("send"), QStringLiteral("--queue=cutter-SN0001"),
                jobFile.fileName() });
        QByteArray err;
        QTRY_VERIFY2_WITH_TIMEOUT((err += process.readAllStandardError())
                                      .contains("cutjob send: waiting for cutter-SN0001: "),
            err.constData(), 20000);
        cutter = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        QVERIFY(process.waitForFinished(120000));
        err += process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0, err.constData());
        QVERIFY(cutter->received() == job);
        QCOMPARE(jobsOf(QStringLiteral("cutter-SN0001")).value(0).state, IPP_JSTATE_COMPLETED);
    }

    // A second machine sends to the shared queue over IPP on the test subnet, with no
    // socket of the scheduler in reach; the job arrives byte for byte. Without the right to
    // make a network namespace it goes over loopback, and the test says so.
    void secondMachineSendsToTheSharedQueue()
    {
        secondMachine = std::make_unique<SecondMachine>();
        const bool isolated = secondMachine->isReady();
        const QHostAddress address(
            isolated ? QStringLiteral("10.213.7.1") : QStringLiteral("127.0.0.2"));
        const quint16 port = freePort(address);
        QVERIFY(port != 0);
        const QString server = QStringLiteral("%1:%2").arg(address.toString()).arg(port);
        restartCups(QStringLiteral("Listen %1\n").arg(server));
        QVERIFY(!QTest::currentTestFailed());
        const CutjobRun added = runCutjob(
            { QStringLiteral("queue"), QStringLiteral("add"), QStringLiteral("--share") });
        QVERIFY2(added.exitCode == 0, added.err.constData());

        const QStringList send{ QStringLiteral("send"),
            QStringLiteral("--queue=ipp://%1/printers/cutter-SN0001").arg(server),
            jobFile.fileName() };
        QProcessEnvironment environment = environmentInLocale({});
        environment.remove(QStringLiteral("CUPS_SERVER"));
        environment.remove(QStringLiteral("LD_PRELOAD"));
        QProcess process;
        process.setProcessEnvironment(environment);
        if (isolated)
            process.start(QStringLiteral("ip"),
                secondMachine->inside(QStringList{ QStringLiteral(CUTJOB_PATH) } + send));
        else
            process.start(QStringLiteral(CUTJOB_PATH), send);
        QVERIFY(process.waitForFinished(120000));
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0, err.constData());
        QCOMPARE(err, "sent " + QByteArray::number(job.size()) + " bytes to cutter-SN0001\n");
        QVERIFY(cutter->received() == job);
        if (!isolated)
            QSKIP(qPrintable(QStringLiteral("no network namespace (%1): the job went over loopback")
                                 .arg(secondMachine->reason())));
    }

    // A cutter that stops taking data ends the job after the job's stall timeout, and lpstat
    // shows the reason.
    void stalledCutterReasonInLpstat()
    {
        addQueue();
        QVERIFY(!QTest::currentTestFailed());
        cutter->stopAcceptingAfter(300000);
        const CutjobRun queued = runCupsTool(QStringLiteral("lp"),
            { QStringLiteral("-d"), QStringLiteral("cutter-SN0001"), QStringLiteral("-o"),
                QStringLiteral("stall-timeout=1"), jobFile.fileName() });
        QVERIFY2(queued.exitCode == 0, queued.err.constData());
        QTRY_VERIFY_WITH_TIMEOUT(
            jobsOf(QStringLiteral("cutter-SN0001")).value(0).state >= IPP_JSTATE_STOPPED, 60000);
        const CutjobRun status = runCupsTool(QStringLiteral("lpstat"),
            { QStringLiteral("-l"), QStringLiteral("-W"), QStringLiteral("all"),
                QStringLiteral("-o"), QStringLiteral("cutter-SN0001") });
        QVERIFY2(status.out.contains("cutter stopped accepting data after 300000 of "
                     + QByteArray::number(job.size()) + " bytes (it took nothing for 1 s)"),
            status.out.constData());
        QVERIFY(cutter->received() == job.left(300000));
    }

private:
    // A scheduler of the test's own with these further lines in cupsd.conf, in place of the
    // one init() started.
    void restartCups(const QString &extraConfiguration)
    {
        cups.reset();
        cups = std::make_unique<PrivateCups>(extraConfiguration);
        QVERIFY2(cups->isRunning(), qPrintable(cups->reason()));
        QVERIFY2(cups->addBackend(QStringLiteral("cutcompanion"), backendWrapper()),
            qPrintable(cups->reason()));
    }

    // The queue for the cutter, as `cutjob queue add` makes it without options.
    void addQueue()
    {
        const CutjobRun run = runCutjob({ QStringLiteral("queue"), QStringLiteral("add") });
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }

    std::unique_ptr<UsbTestbed> testbed;
    EmulatedCutter *cutter = nullptr;
    std::unique_ptr<PrivateCups> cups;
    std::unique_ptr<SecondMachine> secondMachine;
    QTemporaryFile jobFile;
    QByteArray job;
};

QTEST_MAIN(TestCutterQueue)
#include "tst_cutterqueue.moc"
