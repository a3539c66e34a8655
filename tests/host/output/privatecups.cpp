/*
 * Runs a cupsd of its own on a socket in a temporary folder and gives it queues whose backends are
 * small shell scripts. Construction writes the configuration and the scripts, launches cupsd,
 * waits until the socket accepts a connection and only then points the CUPS client of this process
 * at it. Queues are added afterwards through lpadmin, and the copying ones leave their jobs as
 * files in the job folder. Failures share one text, m_reason: once it is set, isRunning() is false
 * and addPrinter() refuses further queues.
 */
#include "tests/host/output/privatecups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Copies the job (a file argument, else standard input) under a temporary name first, so that
// a job file that appears is complete.
const char copyingBackend[] = R"sh(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct copyto "Unknown" "Copies jobs into a folder"'; exit 0; }
folder=${DEVICE_URI#copyto:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$folder/.job-$1" || exit 1
echo "$4" > "$folder/job-$1.copies"
exec mv "$folder/.job-$1" "$folder/job-$1.pdf"
)sh";

// Never finishes a job; it ends when the scheduler that started it is gone.
const char stalledBackend[] = R"sh(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct stall "Unknown" "Never finishes a job"'; exit 0; }
while kill -0 "$PPID" 2>/dev/null; do sleep 0.2; done
exit 1
)sh";

// The byte count is compared and the buffer flushed so that a full disk fails here and not
// unnoticed when the file closes.
bool writeFile(const QString &path, const QByteArray &text, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush()
        && file.setPermissions(permissions);
}

// cupsd runs its helpers as an unprivileged user, never as root; as an ordinary user it stays
// that user.
QString helperUser()
{
    if (geteuid() != 0) {
        const passwd *self = getpwuid(geteuid());
        return self ? QString::fromLocal8Bit(self->pw_name) : QString::number(geteuid());
    }
    return getpwnam("lp") ? QStringLiteral("lp") : QStringLiteral("nobody");
}

QString helperGroup()
{
    if (geteuid() != 0) {
        const group *own = getgrgid(getegid());
        return own ? QString::fromLocal8Bit(own->gr_name) : QString::number(getegid());
    }
    return getgrnam("lp") ? QStringLiteral("lp") : QStringLiteral("nogroup");
}

// Looks only in these three folders and not in PATH, since the sbin folders are often absent from
// an ordinary user's PATH. An empty result means not found, and the callers turn it into a reason.
QString systemTool(const QString &name)
{
    return QStandardPaths::findExecutable(
        name, { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin") });
}

// A preload of the test (such as an emulated USB bus) is no business of the scheduler and
// its tools.
QProcessEnvironment schedulerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    return environment;
}

} // namespace

// Qt calls this in the child between fork and exec, and the setting outlives the exec. Linux ties
// the signal to the thread that forked, so the thread that makes this object has to live as long
// as the scheduler is needed.
void PrivateCups::Daemon::setupChildProcess()
{
    // A test that crashes takes its scheduler with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// A failed start does not throw; callers ask isRunning(). The kill matters when cupsd was launched
// but did not listen in time, and does nothing when it was never launched.
PrivateCups::PrivateCups(const QString &extraConfiguration)
{
    if (!start(extraConfiguration))
        m_daemon.kill();
}

PrivateCups::~PrivateCups()
{
    cupsSetServer(nullptr);
    qunsetenv("CUPS_SERVER");
    if (m_daemon.state() != QProcess::NotRunning) {
        // SIGTERM lets cupsd end in order; after 5 seconds it is killed. This comes before the
        // members are destroyed, so that the scheduler has stopped when m_folder is removed.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
}

bool PrivateCups::start(const QString &extraConfiguration)
{
    const QString cupsd = systemTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        m_reason = QStringLiteral("cupsd is missing: install the Debian package cups-daemon");
        return false;
    }
    const QDir root(m_folder.path());
    for (const char *folder :
        { "etc", "spool/tmp", "cache", "state", "log", "bin/backend", "bin/filter", "jobs" }) {
        if (!root.mkpath(QString::fromLatin1(folder))) {
            m_reason = QStringLiteral("cannot create %1").arg(QString::fromLatin1(folder));
            return false;
        }
    }
    // Jobs are copied by the backend, which may run as the helper user.
    QFile::setPermissions(jobFolder(), QFile::Permissions(0x7777));
    // QTemporaryDir makes its folder for the owner alone (0700). With 0755 the helper user can
    // pass through it to the job folder.
    QFile::setPermissions(m_folder.path(), QFile::Permissions(0x7755));
    // The scheduler's own helper (cups-exec) comes from the installed CUPS.
    QFile::link(
        QStringLiteral("/usr/lib/cups/daemon"), root.filePath(QStringLiteral("bin/daemon")));

    const QString files = QStringLiteral("ServerRoot %1/etc\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "ServerBin %1/bin\n"
                                         "DataDir /usr/share/cups\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\n"
                                         "User %2\n"
                                         "Group %3\n"
                                         "SystemGroup %4\n")
                              .arg(m_folder.path(), helperUser(), helperGroup(),
                                  geteuid() == 0 ? QStringLiteral("root") : helperGroup());
    // Operations need no login, so lpadmin can add queues without a password. The extra lines are
    // joined on after arg() has run, so a %1 in them stays as it is.
    const QString daemon = QStringLiteral("Listen %1\n"
                                          "LogLevel debug\n"
                                          "Browsing No\n"
                                          "WebInterface No\n"
                                          "DefaultAuthType None\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n"
                                          "</Location>\n"
                                          "<Policy default>\n  <Limit All>\n"
                                          "    Order allow,deny\n    Allow all\n  </Limit>\n"
                                          "</Policy>\n")
                               .arg(socketPath())
        + extraConfiguration;
    const QFile::Permissions readable
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!writeFile(root.filePath(QStringLiteral("etc/cups-files.conf")), files.toUtf8(), readable)
        || !writeFile(root.filePath(QStringLiteral("etc/cupsd.conf")), daemon.toUtf8(), readable)
        // Backends only the owner may run are run as that owner (the scheduler's own user).
        || !writeFile(
            root.filePath(QStringLiteral("bin/backend/copyto")), copyingBackend, ownerOnly)
        || !writeFile(
            root.filePath(QStringLiteral("bin/backend/stall")), stalledBackend, ownerOnly)) {
        m_reason = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }

    m_daemon.setProcessEnvironment(schedulerEnvironment());
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground as the direct child, so terminate() and the death
    // signal reach the scheduler itself and not a parent that has already ended.
    m_daemon.start(cupsd,
        { QStringLiteral("-f"), QStringLiteral("-c"),
            root.filePath(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
            root.filePath(QStringLiteral("etc/cups-files.conf")) });
    if (!m_daemon.waitForStarted(10000)) {
        m_reason = QStringLiteral("cupsd does not start: %1").arg(m_daemon.errorString());
        return false;
    }
    // A started process is not yet a listening one, so the socket itself is tried until a
    // connection succeeds or 20 seconds have passed.
    const QDeadlineTimer deadline(20000);
    while (true) {
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        if (probe.waitForConnected(200))
            break;
        if (m_daemon.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_reason = QStringLiteral("cupsd does not listen on %1: %2 %3")
                           .arg(socketPath(), QString::fromLocal8Bit(m_daemon.readAll()), log());
            return false;
        }
        QThread::msleep(50);
    }
    // cupsSetServer() applies to the calling thread only; the environment variable carries the
    // same socket to programs started later. Both come after the probe, so a failed start does not
    // redirect the client.
    cupsSetServer(socketPath().toLocal8Bit().constData());
    qputenv("CUPS_SERVER", socketPath().toLocal8Bit());
    return true;
}

// Waits for lpadmin to end, so the queue exists when this returns true. A failure fills m_reason
// and so turns isRunning() false: later calls return at the first check.
bool PrivateCups::addPrinter(const QString &name, const QString &deviceUri)
{
    if (!isRunning())
        return false;
    const QString lpadmin = systemTool(QStringLiteral("lpadmin"));
    if (lpadmin.isEmpty()) {
        m_reason = QStringLiteral("lpadmin is missing: install the Debian package cups-client");
        return false;
    }
    QProcess process;
    process.setProcessEnvironment(schedulerEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // After -p, -E enables the queue and lets it accept jobs; ahead of -p lpadmin would read it as
    // a demand for encryption.
    process.start(lpadmin,
        { QStringLiteral("-h"), socketPath(), QStringLiteral("-p"), name, QStringLiteral("-E"),
            QStringLiteral("-v"), deviceUri });
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        m_reason = QStringLiteral("lpadmin cannot add %1: %2 %3")
                       .arg(name, QString::fromLocal8Bit(process.readAll()), log());
        process.kill();
        process.waitForFinished();
        return false;
    }
    return true;
}

bool PrivateCups::addBackend(const QString &name, const QByteArray &script)
{
    const QString path = m_folder.filePath(QStringLiteral("bin/backend/") + name);
    if (writeFile(path, script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    m_reason = QStringLiteral("cannot write the backend %1").arg(path);
    return false;
}

bool PrivateCups::addCopyingPrinter(const QString &name)
{
    // The scheme has to match the backend's file name. The script strips it from DEVICE_URI again:
    // copyto:/tmp/a/jobs gives the folder /tmp/a/jobs.
    return addPrinter(name, QStringLiteral("copyto:") + jobFolder());
}

bool PrivateCups::addStalledPrinter(const QString &name)
{
    return addPrinter(name, QStringLiteral("stall:/"));
}

QStringList PrivateCups::printedJobs() const
{
    const QDir folder(jobFolder());
    // A job still being copied is named .job-7 and does not match. The backend writes job-7.copies
    // before it renames the job, so the copies file is there once job-7.pdf is listed.
    QStringList names = folder.entryList({ QStringLiteral("job-*.pdf") }, QDir::Files);
    const auto id = [](const QString &name) { return name.section(QLatin1Char('-'), 1).toInt(); };
    std::sort(names.begin(), names.end(),
        [&](const QString &a, const QString &b) { return id(a) < id(b); });
    QStringList jobs;
    for (const QString &name : names)
        jobs << folder.filePath(name);
    return jobs;
}

QString PrivateCups::log() const
{
    QFile file(m_folder.filePath(QStringLiteral("log/error_log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The end says why the last request failed.
    const QByteArray text = file.readAll();
    return QString::fromLocal8Bit(text.right(3000));
}
