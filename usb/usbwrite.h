#pragma once

#include "usb/cutterport.h"
#include "usb/transferqueue.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

// Writes one finished cutter job to one cutter, on the thread the worker is moved to.
// The creating thread sets deviceId, jobText and takes its copy of cancelRequest before that
// thread starts, and leaves the worker alone afterwards. WriteUsb() always ends with
// finished() and then done(), whether the job went out, failed, was stopped or the cutter
// could not be opened, so that the thread quits and both objects can be deleted.
//
// Transfers to the same cutter run one at a time, in the order the workers were handed to
// their threads (the send command moves and starts each worker in turn); transfers to
// different cutters may run at once. When its turn comes, a transfer also waits for any
// other program writing to that cutter. A cutter that takes no data for stallTimeout ends
// the transfer with Status::Stalled, and the worker emits done() as for any other end.
//
// The signals other than done() carry what the window shows; they cross to its thread
// through queued connections.
class UsbWrite : public QObject
{
    Q_OBJECT
public:
    explicit UsbWrite(QObject *parent = nullptr);
    ~UsbWrite() override;

    QString deviceId; // instance id of the target cutter
    QString jobText; // the complete job text
    std::chrono::milliseconds stallTimeout = cutterport::kDefaultStallTimeout;
    // Storing true, from any thread and at any time, stops the transfer: a queued one never
    // starts, a running one ends the job at its instruction with its closing (closingOf) and
    // sends nothing more. Shared, so that it outlives the worker.
    std::shared_ptr<std::atomic<bool>> cancelRequest = std::make_shared<std::atomic<bool>>(false);

    // The closing a stopped transfer of this job ends with (cutterport::WriteOptions): the
    // job writer's, for a job that ends with it; none for a text of unknown make, which
    // could be harmed by bytes it does not expect.
    static std::string closingOf(const QByteArray &job);

    // How the last WriteUsb() ended; read it after done().
    const cutterport::WriteResult &result() const { return m_result; }

public slots:
    void WriteUsb();

signals:
    void done();
    // Another program is sending to the cutter; this transfer waits for it.
    void waiting();
    // The cutter has taken `sent` of the `total` job bytes: 0 when the first byte is about
    // to go out, then after every piece.
    void progress(qint64 sent, qint64 total);
    // How the transfer ended; emitted just before done().
    void finished(const cutterport::WriteResult &result);

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<TransferQueue::Turn> m_turn;
    cutterport::WriteResult m_result;
};

Q_DECLARE_METATYPE(cutterport::WriteResult)
