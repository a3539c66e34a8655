#pragma once

#include "usb/cutterport.h"

#include <QObject>
#include <QString>

#include <functional>

// The window's side of one job on its way to a cutter: how far it has got and how it
// ended. It lives on the window's thread; whoever carries the transfer out (the USB worker
// through queued signals, or a test) reports to it through the mark...() slots, and learns
// of a stop request through the cancel handler.
class CutterTransfer : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Queued, // behind an earlier job for the same cutter
        Waiting, // the cutter's turn came, but another program is sending to it
        Sending,
        Ended,
    };

    CutterTransfer(const QString &deviceId, qint64 totalBytes, QObject *parent = nullptr);

    const QString &deviceId() const { return m_deviceId; }
    qint64 totalBytes() const { return m_totalBytes; }
    qint64 bytesSent() const { return m_bytesSent; }
    State state() const { return m_state; }
    bool isActive() const { return m_state != State::Ended; }
    // How it ended; meaningful once the state is Ended.
    const cutterport::WriteResult &result() const { return m_result; }

    // Asks the transfer to stop; it still ends with finished(), as Cancelled unless its
    // last byte went out first. Asking twice is asking once.
    void cancel();
    bool cancelRequested() const { return m_cancelRequested; }
    void setCancelHandler(std::function<void()> handler) { m_cancelHandler = std::move(handler); }

public slots:
    void markWaiting();
    void markProgress(qint64 sent, qint64 total);
    void markFinished(const cutterport::WriteResult &result);

signals:
    void changed(); // state or progress
    void waiting(); // another program holds the cutter; this job waits for it
    void finished();

private:
    QString m_deviceId;
    qint64 m_totalBytes = 0;
    qint64 m_bytesSent = 0;
    State m_state = State::Queued;
    bool m_cancelRequested = false;
    std::function<void()> m_cancelHandler;
    cutterport::WriteResult m_result;
};

// Hands a job to a USB worker on a thread of its own and returns at once; the worker reports
// to `transfer` and stops when it is cancelled. The worker and its thread delete themselves
// when the transfer has ended: sent, failed, stopped, or given up because the cutter took no
// data for the default stall timeout. Transfers to one cutter go out in the order they were
// started, each after the one before, and each waits for any other program sending to the
// same cutter.
void startCutterTransfer(CutterTransfer &transfer, const QString &jobText);
