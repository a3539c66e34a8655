// What to do about a cutter this user may not open, on Windows, where that mostly means
// another program holds the device open.
#include "app/commandreport.h"

QString CommandReport::noPermission(const QString &cutter)
{
    return tr("No permission to open the cutter %1: another program may have it open. Close "
              "the other programs that use the cutter, then unplug it and plug it in again.")
        .arg(cutter);
}

QString CommandReport::notSentNoPermission(const QString &cutter)
{
    return tr("No access to %1: close other programs, plug it in again").arg(cutter);
}
