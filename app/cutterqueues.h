#pragma once

// The CUPS cutter queues in the window's cutter list, beside the USB cutters, and sending
// to one. A queue of this machine's scheduler is listed as "NAME (CUPS)", a shared queue of
// another machine by its URI; a job sent there goes as a raw document titled with the
// document's name, and the transfer follows it in the queue to its end.
#include "usb/cutterdiscovery.h"

#include <QString>

#include <memory>

class CutterTransfer;

// The USB cutters of `usb`, then the cutter queues CUPS knows.
class QueueDiscovery : public CutterDiscovery
{
public:
    explicit QueueDiscovery(std::unique_ptr<CutterDiscovery> usb);
    QVector<Listed> listCutters() override;
    bool isCutterPresent(const QString &instanceId) override;

private:
    const QVector<Listed> &queues();

    std::unique_ptr<CutterDiscovery> m_usb;
    bool m_asked = false;
    QVector<Listed> m_queues;
};

// Whether an entry of the cutter list is a CUPS queue, and the queue (name or URI) it names.
bool isQueueEntry(const QString &id);
QString queueOfEntry(const QString &id);
// The list's entry for a queue of this machine's scheduler.
QString localQueueEntry(const QString &name);

// The window's transfer: to a queue for a queue entry, else to the USB cutter. A queue job's
// title is the transfer's "documentName" property.
void startTransfer(CutterTransfer &transfer, const QString &jobText);
