// The cross-process cutter lock on Linux. A second lock on the same file taken in this
// process conflicts as another process's would (flock locks belong to the open file), so
// "another program" is played by a second CutterLock.
#include "usb/cutterlock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using cutterport::CutterLock;

namespace {

// Builds the path a lock for this id should have, so tests can look at the file itself or put
// something in its place. The id enters the path only through lockName.
QString lockFile(const QString &folder, const std::string &id)
{
    return folder + QStringLiteral("/cutcompanion-")
        + QString::fromStdString(cutterport::lockName(id)) + QStringLiteral(".lock");
}

} // namespace

class TestCutterLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        // Set before any test takes a lock, so that lock files land in the temporary folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void namesAreSafeFileNamesAndDistinct()
    {
        const std::string ids[] = {
            "SN0001", "SN0002", "1-2.4", "", "../../etc/passwd", "a/b\\c:d*e?f",
            "with spaces and a \n newline",
            "\xe5\x88\x87\xe5\x89\xb2", // non-ASCII text
            std::string(300, 'X'), // longer than a file name may be
        };
        const QRegularExpression safe(QStringLiteral("^cutter-[0-9a-f]{16}$"));
        QSet<QString> names;
        for (const std::string &id : ids) {
            const QString name = QString::fromStdString(cutterport::lockName(id));
            QVERIFY2(safe.match(name).hasMatch(), qPrintable(name));
            names.insert(name);
        }
        // The set drops duplicates, so its size reaches the nine ids only if no two share a name.
        QCOMPARE(names.size(), int(std::size(ids)));
    }

    void secondHolderIsBusyUntilTheFirstReleases()
    {
        CutterLock first;
        QCOMPARE(first.acquire("SN0001", false), CutterLock::Outcome::Acquired);
        QVERIFY(first.held());

        CutterLock second;
        QCOMPARE(second.acquire("SN0001", false), CutterLock::Outcome::Busy);
        QVERIFY(!second.held());
        CutterLock otherCutter;
        QCOMPARE(otherCutter.acquire("SN0002", false), CutterLock::Outcome::Acquired);

        first.release();
        QCOMPARE(second.acquire("SN0001", false), CutterLock::Outcome::Acquired);
        QVERIFY(QFile::exists(lockFile(runtime.path(), "SN0001")));
    }

    void waiterGetsTheLockOnceReleased()
    {
        CutterLock holder;
        QCOMPARE(holder.acquire("SN0003", false), CutterLock::Outcome::Acquired);

        // Set from the waiting callback, which may run only once: a second set_value would throw
        // in the waiter thread.
        std::promise<void> waitingCalled;
        std::atomic<bool> acquired{ false };
        std::thread waiter([&] {
            CutterLock lock;
            const bool ok = lock.acquire("SN0003", true, [&] { waitingCalled.set_value(); })
                == CutterLock::Outcome::Acquired;
            acquired = ok;
        });
        // The time limit turns a callback that never comes into a failed check instead of a hang.
        const bool told = waitingCalled.get_future().wait_for(std::chrono::seconds(30))
            == std::future_status::ready;
        // Read before the release, since afterwards the waiter may rightly hold the lock.
        const bool acquiredEarly = acquired;
        holder.release();
        waiter.join();
        // The checks wait until after the join because a failed QVERIFY returns at once, and
        // destroying a thread still joinable ends the program.
        QVERIFY(told);
        QVERIFY(!acquiredEarly);
        QVERIFY(acquired);
    }

    void plantedLinkIsRefused()
    {
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        const QString link = lockFile(runtime.path(), "SN0004");
        QVERIFY(QFile::link(victim, link)); // dangling: following it would create the victim

        CutterLock lock;
        // Waiting is allowed here, yet the link must give Failed at once, not count as a busy lock
        // to wait for.
        QCOMPARE(lock.acquire("SN0004", true), CutterLock::Outcome::Failed);
        QVERIFY2(lock.error().find("lock file") != std::string::npos, lock.error().c_str());
        QVERIFY(!QFile::exists(victim));
    }

    void withoutRuntimeFolderUsesAPrivateTmpFolder()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        CutterLock lock;
        const CutterLock::Outcome outcome = lock.acquire("SN0005", false);
        // Restored before the outcome is compared, as a failing QCOMPARE would return with the
        // variable still unset.
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(outcome, CutterLock::Outcome::Acquired);

        const QString folder = QStringLiteral("/tmp/cutcompanion-") + QString::number(geteuid());
        struct stat info
        {
        };
        // lstat does not follow links, so a link standing in for the folder would fail the S_ISDIR
        // check.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, geteuid());
        // Masks the group and other bits: 0700 leaves 0, while 0750 would leave 050 and fail.
        QCOMPARE(info.st_mode & 077, 0u);
        QVERIFY(QFile::exists(lockFile(folder, "SN0005")));
    }

private:
    // Shared by the tests, so each uses ids of its own; the link for SN0004 could not be made if a
    // lock file were already there.
    QTemporaryDir runtime;
};

QTEST_GUILESS_MAIN(TestCutterLock)
#include "tst_cutterlock.moc"
