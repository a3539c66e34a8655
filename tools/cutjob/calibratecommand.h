#pragma once

#include <QStringList>

// "cutjob calibrate": shows the calibration correction that config.ini (or --settings FILE)
// holds, or sets it: the move across and down in millimetres and the scale of each axis,
// read off a cut calibration sheet. Every later job of the window and of cutjob applies it.
// Exit codes: 0 done, 1 the settings file could not be written, 2 bad arguments.
int runCalibrate(const QStringList &arguments);
