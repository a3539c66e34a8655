#include "app/cuttertransfer.h"

#include "usb/usbwrite.h"

#include <QThread>

CutterTransfer::CutterTransfer(const QString &deviceId, qint64 totalBytes, QObject *parent)
    : QObject(parent)
    , m_deviceId(deviceId)
    , m_totalBytes(totalBytes)
{ }

void CutterTransfer::cancel()
{
    if (m_cancelRequested || m_state == State::Ended)
        return;
    m_cancelRequested = true;
    if (m_cancelHandler)
        m_cancelHandler();
    emit changed();
}

void CutterTransfer::markWaiting()
{
    if (m_state == State::Ended)
        return;
    m_state = State::Waiting;
    emit changed();
    emit waiting();
}

void CutterTransfer::markProgress(qint64 sent, qint64 total)
{
    if (m_state == State::Ended)
        return;
    m_state = State::Sending;
    m_bytesSent = sent;
    m_totalBytes = total;
    emit changed();
}

void CutterTransfer::markFinished(const cutterport::WriteResult &result)
{
    if (m_state == State::Ended)
        return;
    m_state = State::Ended;
    m_result = result;
    m_bytesSent = qint64(result.bytesWritten);
    emit changed();
    emit finished();
}

void startCutterTransfer(CutterTransfer &transfer, const QString &jobText)
{
    auto *worker = new UsbWrite(nullptr);
    auto *thread = new QThread(nullptr);
    QObject::connect(thread, &QThread::started, worker, &UsbWrite::WriteUsb);
    QObject::connect(worker, &UsbWrite::done, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Queued, as the worker emits on its own thread; a window closed meanwhile simply no
    // longer hears of the transfer.
    QObject::connect(worker, &UsbWrite::waiting, &transfer, &CutterTransfer::markWaiting);
    QObject::connect(worker, &UsbWrite::progress, &transfer, &CutterTransfer::markProgress);
    QObject::connect(worker, &UsbWrite::finished, &transfer, &CutterTransfer::markFinished);
    // The flag outlives the worker, so a late stop request touches nothing deleted.
    transfer.setCancelHandler([flag = worker->cancelRequest] { flag->store(true); });
    // The cutter and the job are the worker's before it moves: moving it takes its place in
    // the cutter's queue, so transfers to one cutter go out in the order they were started.
    worker->deviceId = transfer.deviceId();
    worker->jobText = jobText;
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
}
