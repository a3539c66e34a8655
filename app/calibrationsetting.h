#pragma once

#include "app/dialogs.h"
#include "cutdata/calibration.h"

#include <QString>

#include <optional>

// The calibration correction of config.ini as its dialog shows and changes it. No widgets.
class CalibrationSetting
{
public:
    static CalibrationEntry load(const QString &configPath);
    // Writes the entry as the settings show it (rounded to their steps, within their ranges);
    // the correction now in force, or nothing when config.ini cannot be written.
    static std::optional<CalibrationCorrection> save(
        const QString &configPath, const CalibrationEntry &entry);
};
