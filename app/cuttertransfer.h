#pragma once

#include <QString>

// Hands a job to a transfer worker on a thread of its own and returns at once. The worker
// and its thread delete themselves when the transfer has ended, successfully or not.
void startCutterTransfer(const QString &deviceId, const QString &jobText);
