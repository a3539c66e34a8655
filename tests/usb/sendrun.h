#pragma once

// What the tests of the transfer worker share: job texts and one send run as the window
// runs it, the worker moved to a thread of its own and both objects deleted once the
// thread has finished.
#include "usb/usbwrite.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QVector>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

// A job-like ASCII text of exactly `size` bytes whose content depends on `seed`, so that two
// jobs can be told apart byte by byte.
inline QString jobText(int size, int seed)
{
    // Written without a temporary per instruction: under the sanitizers' leak checker every
    // allocation records its stack, and a 40 MB job has millions of instructions.
    QByteArray text("IN;");
    text.reserve(size + 32);
    char instruction[32];
    for (int i = 0; text.size() < size; ++i) {
        const int length
            = std::snprintf(instruction, sizeof instruction, "PD%d,%d;", i * 7 + seed, seed);
        text.append(instruction, length);
    }
    text.truncate(size);
    return QString::fromLatin1(text);
}

// One send, as the window does it.
class SendRun
{
public:
    SendRun(const QString &deviceId, const QString &job,
        std::chrono::milliseconds stallTimeout = cutterport::kDefaultStallTimeout)
    {
        m_thread = new QThread;
        auto *worker = new UsbWrite;
        worker->deviceId = deviceId;
        worker->jobText = job;
        worker->stallTimeout = stallTimeout;
        worker->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::started, worker, &UsbWrite::WriteUsb);
        QObject::connect(worker, &UsbWrite::done, m_thread, &QThread::quit);
        QObject::connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
        QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);

        auto state = m_state;
        m_cancel = worker->cancelRequest;
        QObject::connect(
            worker, &UsbWrite::done, worker,
            [state, worker] {
                state->result = worker->result();
                state->done = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            worker, &UsbWrite::progress, worker,
            [state](qint64 sent, qint64 total) {
                QMutexLocker locker(&state->mutex);
                state->progress << sent;
                state->total = total;
            },
            Qt::DirectConnection);
        QObject::connect(
            worker, &UsbWrite::finished, worker,
            [state](const cutterport::WriteResult &) { ++state->finishedSignals; },
            Qt::DirectConnection);
        QObject::connect(worker, &QObject::destroyed, [state] { state->workerDeleted = true; });
        QObject::connect(m_thread, &QObject::destroyed, [state] { state->threadDeleted = true; });
    }

    SendRun(const SendRun &) = delete;
    SendRun &operator=(const SendRun &) = delete;

    void start() { m_thread->start(); }
    // A stop request, as the window sends it.
    void cancel() { m_cancel->store(true); }
    bool finished() const { return m_state->workerDeleted && m_state->threadDeleted; }
    bool done() const { return m_state->done; }
    const cutterport::WriteResult &result() const { return m_state->result; }
    // The counts progress() reported, in order, and the total it gave.
    QVector<qint64> progress() const
    {
        QMutexLocker locker(&m_state->mutex);
        return m_state->progress;
    }
    qint64 progressTotal() const
    {
        QMutexLocker locker(&m_state->mutex);
        return m_state->total;
    }
    int finishedSignals() const { return m_state->finishedSignals; }

private:
    struct State
    {
        std::atomic<bool> done{ false };
        std::atomic<bool> workerDeleted{ false };
        std::atomic<bool> threadDeleted{ false };
        std::atomic<int> finishedSignals{ 0 };
        cutterport::WriteResult result;
        QMutex mutex;
        QVector<qint64> progress;
        qint64 total = -1;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QThread *m_thread = nullptr;
};
