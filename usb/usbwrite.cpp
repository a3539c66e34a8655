#include "usb/usbwrite.h"

#include <QByteArray>
#include <QEvent>

#include <cstring>

UsbWrite::UsbWrite(QObject *parent)
    : QObject(parent)
{ }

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
    if (m_turn)
        m_turn->wait();

    // The one conversion of the job; the bytes go to the device from this buffer. A job text
    // holds no zero byte, and nothing after one is sent.
    const QByteArray bytes = jobText.toUtf8();
    const std::size_t length = qstrnlen(bytes.constData(), uint(bytes.size()));
    cutterport::WriteOptions options;
    options.stallTimeout = stallTimeout;
    m_result = cutterport::writeToCutter(
        deviceId.toUtf8().toStdString(), bytes.constData(), length, options);
    m_turn.reset();
    emit done();
}
