/*
 * Recognises the message by its number alone, once the event type shows that the pointer leads to
 * a Windows MSG.
 */
#include "app/devicechangemessage.h"

#include <windows.h>

bool isDeviceChangeMessage(const QByteArray &eventType, void *message)
{
    constexpr UINT deviceChange = 0x219; // WM_DEVICECHANGE, whatever its parameters
    if (eventType != "windows_generic_MSG" || !message)
        return false;
    return static_cast<const MSG *>(message)->message == deviceChange;
}
