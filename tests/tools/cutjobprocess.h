#pragma once

// cutjob as a child process of a test: its exit code and what it printed, run with an
// environment of the test's choosing and, where a test needs it, without the rights of root.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

#include <linux/capability.h>
#include <sys/prctl.h>

struct CutjobRun
{
    int exitCode = -1; // -1: it crashed or did not end within the time
    QByteArray out;
    QByteArray err;
};

// This process's environment with the locale variables of `locale` only ("LANGUAGE=zh_CN"
// and the like); C.UTF-8 for the character set, which every Debian system has, so that
// Chinese text reaches the pipe intact.
inline QProcessEnvironment environmentInLocale(const QStringList &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE")
            || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString &setting : locale)
        environment.insert(
            setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return environment;
}

// Runs `childSetup` in the child between fork and exec.
class PreparedProcess : public QProcess
{
public:
    explicit PreparedProcess(std::function<void()> childSetup)
        : m_childSetup(std::move(childSetup))
    { }

protected:
    void setupChildProcess() override { m_childSetup(); }

private:
    std::function<void()> m_childSetup;
};

// Root takes back every capability of its bounding set when it starts a program, so the
// child drops the ones that override file permissions from that set, as an ordinary user
// never had them.
inline void dropPermissionOverride()
{
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    prctl(PR_CAPBSET_DROP, CAP_FOWNER, 0, 0, 0);
}

// Whether this process may drop capabilities from a child's bounding set.
inline bool mayDropCapabilities()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> CAP_SETPCAP) & 1;
    }
    return false;
}

inline CutjobRun runCutjob(const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment, QProcess &process, int timeoutMs = 60000)
{
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CutjobRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline CutjobRun runCutjob(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    return runCutjob(program, arguments, environment, process);
}
