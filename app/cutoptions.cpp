/*
 * Reads the job options from the settings file and writes one of them back. Each key is parsed by
 * itself, so a bad value falls back to its own default and leaves the others as they were read.
 */
#include "app/cutoptions.h"

#include "app/settingsfile.h"
#include "cutdata/units.h"

#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {

const char kInsideFirst[] = "cutcompanion/insideFirst";
const char kWeedBorder[] = "cutcompanion/weedBorder";
const char kWeedLines[] = "cutcompanion/weedLines";
const char kCuttingSpeed[] = "cutcompanion/cuttingSpeed";
const char kHistoryJobs[] = "cutcompanion/historyJobs";
const char kHistoryMegabytes[] = "cutcompanion/historyMegabytes";

// Case and surrounding blanks don't matter: " TRUE " and "1" are true. Other texts, "yes" and "2"
// among them, read as false, as does a missing key.
bool readBool(const QSettings &settings, const char *key)
{
    const QString text = SettingsFile::value(settings, QLatin1String(key)).toString().trimmed();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text == QLatin1String("1");
}

// A number in (0, maximum], or nothing.
std::optional<double> readPositive(const QSettings &settings, const char *key, double maximum)
{
    bool ok = false;
    const double value
        = SettingsFile::value(settings, QLatin1String(key)).toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0 || value > maximum)
        return std::nullopt;
    return value;
}

// A whole number in [0, maximum], or nothing.
std::optional<int> readCount(const QSettings &settings, const char *key, int maximum)
{
    bool ok = false;
    const int value
        = SettingsFile::value(settings, QLatin1String(key)).toString().trimmed().toInt(&ok);
    // Zero is let through, unlike in readPositive(), because a count of 0 is a real setting.
    // "12.5" or a number too large for int already fails in toInt().
    if (!ok || value < 0 || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

CutOptions CutOptions::load(const QString &configPath)
{
    CutOptions options;
    // Without a file the defaults stand, and the settings are not opened at all.
    if (!QFileInfo(configPath).isFile())
        return options;
    SettingsFile::use(configPath, [&options](QSettings &settings) {
        options.insideFirst = readBool(settings, kInsideFirst);
        // A value above the maximum is dropped, not clamped: with a limit of 100 mm, 150 gives
        // 0.0, hence no border.
        options.weedMarginMm = readPositive(settings, kWeedBorder, kMaxWeedMarginMm).value_or(0.0);
        options.weedLines = readBool(settings, kWeedLines);
        // Kept optional, so that an unset speed stays distinct from a number.
        options.cuttingSpeed = readPositive(settings, kCuttingSpeed, kMaxCuttingSpeed);
        options.historyJobs
            = readCount(settings, kHistoryJobs, kMaxHistoryJobs).value_or(kDefaultHistoryJobs);
        options.historyMegabytes
            = readCount(settings, kHistoryMegabytes, 1 << 20).value_or(kDefaultHistoryMegabytes);
        return true;
    });
    return options;
}

bool CutOptions::saveInsideFirst(const QString &configPath, bool on)
{
    return SettingsFile::use(configPath, [on](QSettings &settings) {
        settings.setValue(QLatin1String(kInsideFirst), on);
        // setValue() only changes the value in memory. sync() writes it out, so the status read
        // afterwards covers the write as well.
        settings.sync();
        return settings.status() == QSettings::NoError;
    });
}

double CutOptions::weedMarginUnits() const
{
    return weedMarginMm * kUnitsPerMm;
}
