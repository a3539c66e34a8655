#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: configuration, spool, logs and socket in a temporary
// folder, backends of the test's own, no browsing. While it runs, the CUPS client library of
// this thread and the tools the test starts talk to it alone. It stops with this object, and
// with the test process should that die first.
class PrivateCups
{
public:
    // `extraConfiguration`: lines appended to cupsd.conf, such as a Listen address or a
    // shorter JobRetryInterval.
    explicit PrivateCups(const QString &extraConfiguration = QString());
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    bool isRunning() const { return m_reason.isEmpty(); }
    QString reason() const { return m_reason; }
    QString socketPath() const { return m_folder.filePath(QStringLiteral("cups.sock")); }

    // A queue whose backend copies each job into jobFolder() as job-ID.pdf, with its number of
    // copies in job-ID.copies. False with the reason in reason() when lpadmin refuses.
    bool addCopyingPrinter(const QString &name);
    // A queue whose backend takes a job and never finishes it: a printer that stopped answering.
    bool addStalledPrinter(const QString &name);
    // Puts a backend of the test's own into the scheduler's backend folder, run as the
    // scheduler's owner: a device URI of the scheme `name` then reaches it.
    bool addBackend(const QString &name, const QByteArray &script);

    QString jobFolder() const { return m_folder.filePath(QStringLiteral("jobs")); }
    // The PDF files the copying queues received, oldest first.
    QStringList printedJobs() const;
    // The scheduler's error log, for failure messages.
    QString log() const;

private:
    class Daemon : public QProcess
    {
    protected:
        void setupChildProcess() override;
    };

    bool start(const QString &extraConfiguration);
    bool addPrinter(const QString &name, const QString &deviceUri);

    QTemporaryDir m_folder;
    Daemon m_daemon;
    QString m_reason;
};
