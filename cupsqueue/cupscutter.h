#pragma once

// What the CUPS backend, cutjob's queue commands and the window agree on about a cutter as a
// CUPS device: its device URI (cutcompanion://ID, the instance id percent-encoded), the
// line the backend lists it with, and how a cutter queue is told from other printers, also
// when it is a shared queue of another machine that CUPS found. Qt Core only.
#include "usb/cutterport.h"

#include <QString>

#include <optional>

namespace cupscutter {

// The backend's name in CUPS's backend folder, and so the scheme of its device URIs.
inline QString scheme()
{
    return QStringLiteral("cutcompanion");
}

// "cutcompanion://SN0001"; an id with characters a URI cannot hold is percent-encoded.
QString deviceUri(const QString &id);
// The instance id a device URI of the backend names; nothing for any other URI.
std::optional<QString> idFromUri(const QString &uri);

// The make and model CUPS shows for a cutter, and its IEEE 1284 device id.
QString makeAndModel();
QString deviceId(const QString &id);

// The backend's line for `lpinfo -v`: class, URI, make and model, info, device id, location.
std::string deviceLine(const cutterport::Cutter &cutter);

// The description (printer-info) of a cutter queue: CUPS shares it as the queue's name on
// the network, so the window recognises a cutter queue of another machine by it.
QString queueInfo(const QString &id);
// Whether a CUPS destination is a cutter queue: its device is the backend's (a queue of this
// machine) or its description is a cutter queue's.
bool isCutterQueue(const QString &deviceUri, const QString &info);

// The queue name `cutjob queue add` gives a cutter without --name: "cutter-SN0001".
QString defaultQueueName(const QString &id);
// Whether CUPS takes this as a queue name: 1 to 127 printable characters, none of them a
// blank, '/', '\\', '?', '\'', '"' or '#'.
bool isValidQueueName(const QString &name);

} // namespace cupscutter
