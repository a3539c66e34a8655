/*
 * Answers no to every native message without reading either argument.
 */
#include "app/devicechangemessage.h"

bool isDeviceChangeMessage(const QByteArray &eventType, void *message)
{
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
}
