#pragma once

#include <QString>

#include <optional>

// The job options that config.ini keeps in its [cutcompanion] section, beside the panel's
// nineteen keys: inside first, the weed border, the cutting speed of the time estimate and
// the limits of the job history. Each is off (or unset) when its key is missing; a malformed
// or out-of-range value reads as missing. Needs Qt Core only.
struct CutOptions
{
    bool insideFirst = false; // with automatic ordering: insides before their contours
    double weedMarginMm = 0.0; // 0: no weed border
    bool weedLines = false;
    std::optional<double> cuttingSpeed; // mm/s, for the preview's time estimate
    int historyJobs = kDefaultHistoryJobs; // 0 keeps no history
    int historyMegabytes = kDefaultHistoryMegabytes;

    static constexpr double kMaxWeedMarginMm = 100.0;
    static constexpr double kMaxCuttingSpeed = 2000.0;
    static constexpr int kDefaultHistoryJobs = 50;
    static constexpr int kMaxHistoryJobs = 10000;
    static constexpr int kDefaultHistoryMegabytes = 200;

    static CutOptions load(const QString &configPath);
    // Writes the inside-first key alone, as the panel's check box changes it.
    static bool saveInsideFirst(const QString &configPath, bool on);

    // The weed margin in plotter units (0 when off).
    double weedMarginUnits() const;
};
