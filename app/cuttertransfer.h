#pragma once

#include <QString>

// Hands a job to a transfer worker on a thread of its own and returns at once. The worker
// and its thread delete themselves when the transfer has ended: sent, failed, or given up
// because the cutter took no data for the default stall timeout. A transfer waits for any
// other program sending to the same cutter.
void startCutterTransfer(const QString &deviceId, const QString &jobText);
