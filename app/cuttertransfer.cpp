#include "app/cuttertransfer.h"

#include "usb/usbwrite.h"

#include <QThread>
#include <QtGlobal>

void startCutterTransfer(const QString &deviceId, const QString &jobText)
{
    auto *worker = new UsbWrite(nullptr);
    auto *thread = new QThread(nullptr);
    QObject::connect(thread, &QThread::started, worker, &UsbWrite::WriteUsb);
    // A transfer that failed (a stalled cutter among them) still ends its thread; its cause
    // goes to the log, the one place a fire-and-forget send can leave it.
    QObject::connect(
        worker, &UsbWrite::done, worker,
        [worker] {
            const cutterport::WriteResult &result = worker->result();
            if (result.status != cutterport::Status::Ok)
                qWarning("transfer to %s failed after %zu bytes: %s",
                    qUtf8Printable(worker->deviceId), result.bytesWritten, result.message.c_str());
        },
        Qt::DirectConnection);
    QObject::connect(worker, &UsbWrite::done, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The cutter and the job are the worker's before it moves: moving it takes its place in
    // the cutter's queue, so transfers to one cutter go out in the order they were started.
    worker->deviceId = deviceId;
    worker->jobText = jobText;
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
}
