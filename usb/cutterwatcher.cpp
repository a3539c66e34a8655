// Placeholder until hot-plug exists: never reports a change.
#include "cutterwatcher.h"

CutterWatcher::CutterWatcher(QObject *parent) : QObject(parent) { }
