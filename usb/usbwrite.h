#pragma once

#include "usb/cutterport.h"
#include "usb/transferqueue.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

// Writes one finished cutter job to one cutter, on the thread the worker is moved to.
// The creating thread sets deviceId and jobText before that thread starts and leaves them
// alone afterwards. WriteUsb() always ends with done(), whether the job went out or the
// cutter could not be opened, so that the thread quits and both objects can be deleted.
//
// Transfers to the same cutter run one at a time, in the order the workers were handed to
// their threads (the send command moves and starts each worker in turn); transfers to
// different cutters may run at once. When its turn comes, a transfer also waits for any
// other program writing to that cutter. A cutter that takes no data for stallTimeout ends
// the transfer with Status::Stalled, and the worker emits done() as for any other end.
class UsbWrite : public QObject
{
    Q_OBJECT
public:
    explicit UsbWrite(QObject *parent = nullptr);
    ~UsbWrite() override;

    QString deviceId; // instance id of the target cutter
    QString jobText; // the complete job text
    std::chrono::milliseconds stallTimeout = cutterport::kDefaultStallTimeout;

    // How the last WriteUsb() ended; read it after done().
    const cutterport::WriteResult &result() const { return m_result; }

public slots:
    void WriteUsb();

signals:
    void done();

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<TransferQueue::Turn> m_turn;
    cutterport::WriteResult m_result;
};
