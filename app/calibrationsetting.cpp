/*
 * Carries the four calibration numbers between config.ini and the dialog's entry, leaving file
 * access and rounding to SettingsValues.
 */
#include "app/calibrationsetting.h"

#include "app/settingsvalues.h"

CalibrationEntry CalibrationSetting::load(const QString &configPath)
{
    const SettingsValues stored = SettingsValues::load(configPath);
    return CalibrationEntry{ stored.calibrationX, stored.calibrationY, stored.calibrationScaleX,
        stored.calibrationScaleY };
}

std::optional<CalibrationCorrection> CalibrationSetting::save(
    const QString &configPath, const CalibrationEntry &entry)
{
    using Key = SettingsValues::Key;
    // Loaded first so that calibration() below works on a full set of settings; the save names
    // just the four calibration keys.
    SettingsValues stored = SettingsValues::load(configPath);
    stored.calibrationX = SettingsValues::shown(entry.x, SettingsValues::kCalibrationShiftRange);
    stored.calibrationY = SettingsValues::shown(entry.y, SettingsValues::kCalibrationShiftRange);
    stored.calibrationScaleX
        = SettingsValues::shown(entry.scaleX, SettingsValues::kCalibrationScaleRange);
    stored.calibrationScaleY
        = SettingsValues::shown(entry.scaleY, SettingsValues::kCalibrationScaleRange);
    if (!stored.save(configPath,
            { Key::CalibrationX, Key::CalibrationY, Key::CalibrationScaleX,
                Key::CalibrationScaleY }))
        return std::nullopt;
    // Computed from the rounded values, so the correction agrees with what was stored, not with
    // the raw entry.
    return stored.calibration();
}
