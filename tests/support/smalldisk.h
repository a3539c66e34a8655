#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of a few kilobytes for the tests of full disks: a tmpfs mounted on a
// temporary folder, in a mount namespace of the test process's own, so that the mount is
// seen by the test and its child processes only and goes with them. Needs the right to
// create a mount namespace (root, or a user namespace where the system allows them);
// without it, isMounted() is false and reason() says why.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_folder.path(); }

    // Fills what is left of the disk with a file of that name, so that the next write fails.
    bool fill(const QString &name = QStringLiteral("filler")) const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_reason;
};

// Runs `work` in a child process without the privilege to override file permissions (as a
// user without root's rights would), and returns its exit code; -1 when no child could run.
// Root writes into read-only folders; the tests of read-only folders need an ordinary user.
int runWithoutPermissionOverride(int (*work)(const QString &argument), const QString &argument);
