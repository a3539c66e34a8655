// Saving whole or not at all: a full disk and a folder that takes no new file, on a real
// small tmpfs; links and files other than plain ones never written through; the temporaries
// of killed saves removed; the drawing lock; reading only plain files of a bounded size; file
// names fit for a message.
#include "fileio/drawinglock.h"
#include "fileio/inputfile.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "tests/support/filecontents.h"
#include "tests/support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child of a read-only folder test saves: 40 KB, more than the disk may hold when
// it is full.
int saveInReadOnlyFolder(const QString &path)
{
    const QString reason = saveFile(path, QByteArray(40 * 1024, 'n'));
    return reason.isEmpty() ? 0 : reason.contains(QLatin1String("earlier content")) ? 10 : 11;
}

// Every file of the folder, hidden ones too.
QStringList allFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The number of a process that has ended.
qint64 deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyFolderIsWrittenInPlace();
    void linksAndOtherFilesAreNotWrittenThrough_data();
    void linksAndOtherFilesAreNotWrittenThrough();
    void followedLinkKeepsTheLink();
    void temporariesOfKilledSavesAreRemoved();
    void drawingLock();
    void drawingLockHeldElsewhere();
    void inputFilesThatAreRefused_data();
    void inputFilesThatAreRefused();
    void shownNames_data();
    void shownNames();
};

void TestSaveFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    // Below the device's buffer, the failure shows only when the buffer goes out.
    QTest::newRow("buffered") << 300;
    QTest::newRow("past the buffer") << 64 * 1024;
}

void TestSaveFile::fullDiskKeepsTheOldFile()
{
    QFETCH(int, size);
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.path() + QStringLiteral("/sheet.svg");
    QVERIFY(writeAll(path, "old drawing"));
    QVERIFY(disk.fill());

    const QString reason = saveFile(path, QByteArray(size, 'n'));
    QVERIFY2(reason.contains(QLatin1String("No space left")), qPrintable(reason));
    QCOMPARE(readAll(path), QByteArray("old drawing"));
    // No temporary left behind, hidden or not.
    QCOMPARE(allFiles(disk.path()), QStringList({ "filler", "sheet.svg" }));
}

void TestSaveFile::readOnlyFolderIsWrittenInPlace()
{
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString folder = disk.path() + QStringLiteral("/locked");
    const QString path = folder + QStringLiteral("/job.plt");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(path, "old job"));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

    // Room enough: the file takes the new content although no temporary can exist beside it.
    QCOMPARE(runWithoutPermissionOverride(saveInReadOnlyFolder, path), 0);
    QCOMPARE(readAll(path), QByteArray(40 * 1024, 'n'));

    // No room: the write in place fails and the earlier content is put back.
    QVERIFY(writeAll(path, "old job"));
    QVERIFY(disk.fill());
    QCOMPARE(runWithoutPermissionOverride(saveInReadOnlyFolder, path), 10);
    QCOMPARE(readAll(path), QByteArray("old job"));
}

void TestSaveFile::linksAndOtherFilesAreNotWrittenThrough_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Someone's link in a shared folder, pointing at a private file of the user's.
    QTest::newRow("link to a private file") << "link"
                                            << "symbolic link";
    QTest::newRow("dangling link") << "dangling"
                                   << "symbolic link";
    QTest::newRow("folder") << "folder"
                            << "a folder";
    // Opening a pipe nobody reads would wait for ever.
    QTest::newRow("named pipe") << "fifo"
                                << "not a plain file";
}

void TestSaveFile::linksAndOtherFilesAreNotWrittenThrough()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.svg.orig");
    const QString target = dir.filePath("private/notes.txt");
    if (kind == QLatin1String("link")) {
        QVERIFY(writeAll(target, "private notes"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    if (kind == QLatin1String("link") || kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(target, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    const QStringList before = allFiles(dir.path());

    const QString reason = saveFile(path, QByteArray("<svg/>"));
    QVERIFY2(reason.contains(message), qPrintable(reason));
    QCOMPARE(
        readAll(target), QByteArray(kind == QLatin1String("link") ? "private notes" : "<no file>"));
    QCOMPARE(allFiles(dir.path()), before);
    // Whether or not the link is followed, one to nowhere makes no file.
    if (kind == QLatin1String("dangling")) {
        QVERIFY(!saveFile(path, QByteArray("<svg/>"), Links::Followed).isEmpty());
        QVERIFY(!QFileInfo::exists(target));
    }
}

void TestSaveFile::followedLinkKeepsTheLink()
{
    QTemporaryDir dir;
    const QString drawing = dir.filePath("own/sheet.svg");
    const QString link = dir.filePath("shared/sheet.svg");
    QVERIFY(writeAll(drawing, "old drawing"));
    QVERIFY(QFile::setPermissions(drawing, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QDir().mkpath(dir.filePath("shared")) && QFile::link(drawing, link));

    QCOMPARE(saveFile(link, QByteArray("new drawing"), Links::Followed), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(drawing), QByteArray("new drawing"));
    struct stat mode
    {
    };
    QVERIFY(::stat(QFile::encodeName(drawing).constData(), &mode) == 0);
    QCOMPARE(mode.st_mode & 0777, 0600u); // the private drawing stays private
    QCOMPARE(allFiles(dir.filePath("own")), QStringList{ "sheet.svg" });
    QCOMPARE(allFiles(dir.filePath("shared")), QStringList{ "sheet.svg" });
}

// A save that was killed leaves its temporary; the next save of the file removes it, but
// not one of a program that is still running, nor a file of someone else's naming.
void TestSaveFile::temporariesOfKilledSavesAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.svg");
    const QString stale = temporaryFileFor(path, deadPid());
    const QString live = temporaryFileFor(path, ::getppid());
    const QString ownNumber = temporaryFileFor(path, ::getpid()); // a dead one's, reused
    const QString other = dir.filePath(".sheet.svg.swp");
    for (const QString &file : { path, stale, live, ownNumber, other })
        QVERIFY(writeAll(file, "x"));
    QVERIFY2(QFileInfo(stale).fileName().startsWith(".sheet.svg.cutcompanion-"), qPrintable(stale));

    bool written = false;
    const QString reason = saveFile(path, [&](QIODevice &device) {
        written = allFiles(dir.path()).contains(QFileInfo(ownNumber).fileName());
        return device.write("new drawing") == 11;
    });
    QCOMPARE(reason, QString());
    QVERIFY(written); // the content went to a temporary of this process's number
    QCOMPARE(readAll(path), QByteArray("new drawing"));
    QStringList expected{ ".sheet.svg.swp", QFileInfo(live).fileName(), "sheet.svg" };
    expected.sort();
    QCOMPARE(allFiles(dir.path()), expected);
}

void TestSaveFile::drawingLock()
{
    QTemporaryDir dir;
    const QString drawing = dir.filePath("sheet.svg");
    const QString lockFile = dir.filePath(".sheet.svg.lock");
    QVERIFY(writeAll(drawing, "<svg/>"));
    // What a killed holder leaves: the file, no longer locked.
    QVERIFY(writeAll(lockFile, ""));
    {
        DrawingLock lock(drawing);
        QCOMPARE(lock.acquire(0), DrawingLock::Outcome::Acquired);
        // A link to the drawing, in this process, shares its lock.
        QVERIFY(QFile::link(drawing, dir.filePath("link.svg")));
        DrawingLock again(dir.filePath("link.svg"));
        QCOMPARE(again.acquire(0), DrawingLock::Outcome::Acquired);
        again.release();
        QVERIFY(QFile::exists(lockFile));
    }
    QVERIFY(!QFile::exists(lockFile)); // the last holder removes it

    // A link planted at the lock's name is not followed: the lock goes to the runtime folder.
    const QString target = dir.filePath("private.txt");
    QVERIFY(writeAll(target, "private notes"));
    QVERIFY(QFile::link(target, lockFile));
    DrawingLock planted(drawing);
    QCOMPARE(planted.acquire(0), DrawingLock::Outcome::Acquired);
    QCOMPARE(readAll(target), QByteArray("private notes"));
    // So does the lock of a drawing in a folder where no file can be made.
    DrawingLock nowhere(dir.filePath("missing/sheet.svg"));
    QCOMPARE(nowhere.acquire(0), DrawingLock::Outcome::Acquired);
}

void TestSaveFile::drawingLockHeldElsewhere()
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("no flock program to hold the lock");
    QTemporaryDir dir;
    const QString drawing = dir.filePath("sheet.svg");
    QProcess holder;
    holder.start(flock, { dir.filePath(".sheet.svg.lock"), "-c", "echo locked; read line" });
    QVERIFY(holder.waitForReadyRead(10000));

    int waits = 0;
    DrawingLock lock(drawing);
    QCOMPARE(lock.acquire(0, [&] { ++waits; }), DrawingLock::Outcome::Busy);
    QCOMPARE(waits, 0);
    QCOMPARE(lock.acquire(100, [&] { ++waits; }), DrawingLock::Outcome::Busy);
    QCOMPARE(waits, 1);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(
        lock.acquire(DrawingLock::waitForEver, [&] { ++waits; }), DrawingLock::Outcome::Acquired);
    QCOMPARE(waits, 1);
}

void TestSaveFile::inputFilesThatAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "no such file";
    QTest::newRow("folder") << "folder"
                            << "a folder";
    // Reading a pipe nobody writes to would wait for ever.
    QTest::newRow("named pipe") << "fifo"
                                << "not a plain file";
    QTest::newRow("device") << "device"
                            << "not a plain file";
    QTest::newRow("over the limit") << "large"
                                    << "larger than 1 MB";
}

void TestSaveFile::inputFilesThatAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("large"))
        QVERIFY(writeAll(path, QByteArray(1024 * 1024 + 1, 'x')));

    const InputFile input = readInputFile(path, 1024 * 1024);
    QVERIFY(!input.bytes);
    QVERIFY2(input.error.contains(message, Qt::CaseInsensitive), qPrintable(input.error));

    QVERIFY(writeAll(dir.filePath("plain"), "PU0,0;"));
    QCOMPARE(readInputFile(dir.filePath("plain"), 6).bytes, QByteArray("PU0,0;"));
}

void TestSaveFile::shownNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/home/a/贴纸.svg"
                           << "/home/a/贴纸.svg";
    QTest::newRow("terminal escape")
        << QString::fromLatin1("/tmp/\x1b[2J\x1b]0;x\x07.plt") << "/tmp/\\x1b[2J\\x1b]0;x\\x07.plt";
    QTest::newRow("forged line") << "a.plt\ncutjob: sent"
                                 << "a.plt\\ncutjob: sent";
    QTest::newRow("direction override") << QString::fromUtf8("a\u202Etxt.plt") << "a\\u202etxt.plt";
    QTest::newRow("backslash") << "a\\n.plt"
                               << "a\\\\n.plt";
}

void TestSaveFile::shownNames()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(shownName(path), shown);
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
