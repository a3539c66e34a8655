// Saving whole or not at all: a full disk and a folder that takes no new file, on a real
// small tmpfs; reading only plain files of a bounded size; file names fit for a message.
#include "fileio/inputfile.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "tests/support/filecontents.h"
#include "tests/support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// What the child of a read-only folder test saves: 40 KB, more than the disk may hold when
// it is full.
int saveInReadOnlyFolder(const QString &path)
{
    const QString reason = saveFile(path, QByteArray(40 * 1024, 'n'));
    return reason.isEmpty() ? 0 : reason.contains(QLatin1String("earlier content")) ? 10 : 11;
}

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyFolderIsWrittenInPlace();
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
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files).size(), 2); // no temporary left behind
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
