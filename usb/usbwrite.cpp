#include "usb/usbwrite.h"

#include "cutdata/jobwriter.h"

#include <QByteArray>
#include <QEvent>

#include <cstring>

std::string UsbWrite::closingOf(const QByteArray &job)
{
    qsizetype end = job.size();
    while (end > 0 && (job.at(end - 1) == '\n' || job.at(end - 1) == '\r'))
        --end;
    return job.left(end).endsWith(kJobClosing) ? std::string(kJobClosing) : std::string();
}

UsbWrite::UsbWrite(QObject *parent)
    : QObject(parent)
{
    // The result crosses threads in a queued signal.
    qRegisterMetaType<cutterport::WriteResult>();
}

UsbWrite::~UsbWrite() = default;

bool UsbWrite::event(QEvent *event)
{
    // Sent on the creating thread just before the worker moves to its own thread: the turn
    // taken here fixes the order of transfers to one cutter, whichever thread runs first.
    if (event->type() == QEvent::ThreadChange && !m_turn && !deviceId.isEmpty())
        m_turn = TransferQueue::takeTurn(deviceId);
    return QObject::event(event);
}

void UsbWrite::WriteUsb()
{
    if (!deviceId.isEmpty() && (!m_turn || m_turn->cutterId() != deviceId))
        m_turn = TransferQueue::takeTurn(deviceId);

    // The one conversion of the job; the bytes go to the device from this buffer. A job text
    // holds no zero byte, and nothing after one is sent.
    const QByteArray bytes = jobText.toUtf8();
    const std::size_t length = qstrnlen(bytes.constData(), uint(bytes.size()));
    if (m_turn && !m_turn->wait(cancelRequest.get())) {
        m_result = cutterport::WriteResult{ cutterport::Status::Cancelled, 0,
            "stopped before its turn came" };
    } else {
        cutterport::WriteOptions options;
        options.stallTimeout = stallTimeout;
        options.cancel = cancelRequest.get();
        options.closing = closingOf(bytes);
        options.waiting = [this] { emit waiting(); };
        options.progress = [this](std::size_t sent, std::size_t total) {
            emit progress(qint64(sent), qint64(total));
        };
        m_result = cutterport::writeToCutter(
            deviceId.toUtf8().toStdString(), bytes.constData(), length, options);
    }
    m_turn.reset();
    emit finished(m_result);
    emit done();
}
