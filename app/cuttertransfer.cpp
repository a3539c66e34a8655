#include "app/cuttertransfer.h"

#include "usb/usbwrite.h"

#include <QThread>

void startCutterTransfer(const QString &deviceId, const QString &jobText)
{
    auto *worker = new UsbWrite(nullptr);
    auto *thread = new QThread(nullptr);
    QObject::connect(thread, &QThread::started, worker, &UsbWrite::WriteUsb);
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
