#pragma once

#include <QByteArray>

// Whether a native window-system message reports that devices were attached or removed
// (WM_DEVICECHANGE on Windows). Elsewhere no native message does; a CutterWatcher
// reports the changes instead.
bool isDeviceChangeMessage(const QByteArray &eventType, void *message);
