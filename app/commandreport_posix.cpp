// What to do about a cutter this user may not open, on Linux: the udev rule that the package
// installs (packaging/60-cutcompanion.rules) opens the cutter to the user logged in at the
// machine and to the group plugdev; udev applies it when the cutter is plugged in.
#include "app/commandreport.h"

QString CommandReport::noPermission(const QString &cutter)
{
    return tr("No permission to open the cutter %1. The cutcompanion package installs the udev "
              "rule /usr/lib/udev/rules.d/60-cutcompanion.rules, which gives access to the user "
              "logged in at the machine and to the group plugdev: after installing the package, "
              "unplug the cutter and plug it in again. Logged in some other way (over ssh, say)? "
              "Join the group with \"sudo adduser $USER plugdev\", then log out and in again.")
        .arg(cutter);
}

QString CommandReport::notSentNoPermission(const QString &cutter)
{
    return tr("No access to %1: install the udev rule, plug it in again").arg(cutter);
}
