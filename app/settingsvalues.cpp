/*
 * Turns the INI file into plain values and writes chosen keys back. load() starts from the
 * defaults and reload() from the values on show; both go through read(), where keepMissing decides
 * what an absent key means. Saving goes through write(), which asks valueOf() for each key's
 * value, while SettingsFile::use() supplies the QSettings object in both directions. The key enum
 * indexes the name table, so their orders must agree. The last functions convert the stored
 * millimetres to the units that jobs take.
 */
#include "app/settingsvalues.h"

#include "app/settingsfile.h"
#include "cutdata/units.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// The keys by SettingsValues::Key. The key of blankCut is "directCut", a name older files
// carry.
const char *const kKeyNames[] = {
    "TK_Plugin/topDspbx",
    "TK_Plugin/leftDspbx",
    "TK_Plugin/bottomDspbx",
    "TK_Plugin/rightDspbx",
    "TK_Plugin/horizontalMark",
    "TK_Plugin/directCut",
    "TK_Plugin/markWidthDspbx",
    "TK_Plugin/markHeightDspbx",
    "TK_Plugin/markWeightDspbx",
    "TK_Plugin/cdrVersion",
    "TK_Plugin/knifeOffsetChx",
    "TK_Plugin/knifeOffsetDspbx",
    "TK_Plugin/closeOffsetChx",
    "TK_Plugin/closeOffsetDspbx",
    "TK_Plugin/autoSort",
    "TK_Plugin/conSend",
    "TK_Plugin/sendCount",
    "TK_Plugin/createEdge",
    "TK_Plugin/publishToPDF",
    "cutcompanion/contourOffset",
    "cutcompanion/calibrationX",
    "cutcompanion/calibrationY",
    "cutcompanion/calibrationScaleX",
    "cutcompanion/calibrationScaleY",
};
// The assertion catches a name added or forgotten, but not two names swapped: those would silently
// exchange their settings in the file.
constexpr int kKeyCount = int(sizeof(kKeyNames) / sizeof(kKeyNames[0]));
static_assert(kKeyCount == int(SettingsValues::Key::CalibrationScaleY) + 1);
// Counts the enumerators up to PublishToPdf, so a new [TK_Plugin] key belongs before or at that
// boundary, with this line adjusted if it becomes the last.
constexpr int kTkKeyCount = int(SettingsValues::Key::PublishToPdf) + 1;

const char *keyName(SettingsValues::Key key)
{
    return kKeyNames[int(key)];
}

// Every value is read as text with an empty default and converted as QVariant does: an
// empty, "0" or "false" text is false, a text that is not a number is 0. A value in
// QVariant's own form reads as the key missing.
QVariant readValue(const QSettings &settings, SettingsValues::Key key)
{
    return SettingsFile::value(settings, QLatin1String(keyName(key)), QString());
}

// A hand-edited "nan", "inf" or "1e999" reads as the key missing, so that it does not turn
// into the range's maximum.
double readNumber(
    const QSettings &settings, SettingsValues::Key key, const SettingsValues::Range &range)
{
    // A text such as "inf" becomes 0 here and is then raised to the minimum: for the knife offset,
    // 0.1. The check is needed for "nan" too, which would pass through the clamp unchanged.
    const double value = readValue(settings, key).toDouble();
    return SettingsValues::shown(
        std::isfinite(value) ? value : QVariant(QString()).toDouble(), range);
}

// The program's own numbers have a default of their own: a missing, malformed or non-finite
// value reads as that, not as an empty value (a scale of 0 would cut nothing right).
void readOwnNumber(const QSettings &settings, SettingsValues::Key key,
    const SettingsValues::Range &range, double fallback, bool keepMissing, double *value)
{
    // Asks for presence first, since readValue() gives the same empty text for an absent key and
    // an empty one. On a reload an absent key leaves *value alone.
    if (!settings.contains(QLatin1String(keyName(key)))) {
        if (!keepMissing)
            *value = fallback;
        return;
    }
    bool ok = false;
    // Converts the text itself to learn through `ok` whether it was a number, which separates
    // "abc" from "0". For a scale, "abc" gives the fallback 1.0, "0" gives 0.95 and "1.2" gives
    // 1.05.
    const double read = readValue(settings, key).toString().trimmed().toDouble(&ok);
    *value = ok && std::isfinite(read) ? SettingsValues::shown(read, range) : fallback;
}

} // namespace

SettingsValues::Margins SettingsValues::marginsFor(bool horizontalMark)
{
    // In the order top, left, bottom, right. The second set equals the members' initial values, so
    // an object built without a file already agrees with its unchecked horizontalMark; change both
    // together.
    return horizontalMark ? Margins{ 8.5, 8.5, 8.5, 8.5 } : Margins{ 22.5, 8.5, 38.5, 8.5 };
}

void SettingsValues::setMargins(const Margins &margins)
{
    top = margins.top;
    left = margins.left;
    bottom = margins.bottom;
    right = margins.right;
}

QStringList SettingsValues::cdrVersions()
{
    QStringList versions;
    // Both ends are included, which gives eight names. The first one has to stay equal to the
    // initial cdrVersion.
    for (int version = 14; version <= 21; ++version)
        versions << QStringLiteral("CorelDraw.Application.%1").arg(version);
    return versions;
}

double SettingsValues::shown(double value, const Range &range)
{
    // As a spin box takes a value: rounded to its decimals first, then bounded.
    const double rounded = QString::number(value, 'f', range.decimals).toDouble();
    // Rounding by way of text gives the double nearest to the decimal number: with one decimal,
    // 0.26 becomes 0.3, and with a maximum of 1.5, 1.7 then becomes 1.5. The value must be finite.
    return std::clamp(rounded, range.minimum, range.maximum);
}

SettingsValues SettingsValues::load(const QString &configPath)
{
    SettingsValues values;
    // False for a missing file and for a directory alike; the defaults are returned without
    // opening anything.
    if (!QFileInfo(configPath).isFile())
        return values;
    SettingsFile::use(configPath, [&values](QSettings &settings) {
        values.read(settings, false);
        return true;
    });
    return values;
}

SettingsValues SettingsValues::reload(const QString &configPath, const SettingsValues &shown)
{
    // Starting from `shown` is what lets absent keys keep their values; read() then overwrites the
    // ones the file holds.
    SettingsValues values = shown;
    if (!QFileInfo(configPath).isFile())
        return values;
    SettingsFile::use(configPath, [&values](QSettings &settings) {
        values.read(settings, true);
        return true;
    });
    return values;
}

void SettingsValues::read(const QSettings &settings, bool keepMissing)
{
    // True for any key on a first load, so an absent one is read as empty: without its key,
    // sendCount becomes 0, not its default of 50. On a reload it is true only for keys in the
    // file.
    const auto has = [&settings, keepMissing](Key key) {
        return !keepMissing || settings.contains(QLatin1String(keyName(key)));
    };
    if (has(Key::HorizontalMark))
        horizontalMark = readValue(settings, Key::HorizontalMark).toBool();
    // Has to follow horizontalMark, which it depends on. It also runs on a reload when that key is
    // absent, so the margins that came with `shown` give way to the preset.
    setMargins(marginsFor(horizontalMark));
    if (has(Key::BlankCut))
        blankCut = readValue(settings, Key::BlankCut).toBool();
    // A version the form does not offer, letter case included, leaves the default.
    const QString version = readValue(settings, Key::CdrVersion).toString();
    // A known version is taken. An unknown one in the file resets to the default, even on a
    // reload, while an absent key on a reload keeps the version held.
    if (cdrVersions().contains(version))
        cdrVersion = version;
    else if (has(Key::CdrVersion))
        cdrVersion = SettingsValues().cdrVersion;
    if (has(Key::KnifeOffsetOn))
        knifeOffsetOn = readValue(settings, Key::KnifeOffsetOn).toBool();
    if (has(Key::KnifeOffset))
        knifeOffset = readNumber(settings, Key::KnifeOffset, kKnifeOffsetRange);
    if (has(Key::CloseOffsetOn))
        closeOffsetOn = readValue(settings, Key::CloseOffsetOn).toBool();
    if (has(Key::CloseOffset))
        closeOffset = readNumber(settings, Key::CloseOffset, kCloseOffsetRange);
    if (has(Key::AutoSort))
        autoSort = readValue(settings, Key::AutoSort).toBool();
    if (has(Key::ConSend))
        conSend = readValue(settings, Key::ConSend).toBool();
    // A text that is not a number gives 0; "700" is cut to 500 and "-3" raised to 0.
    if (has(Key::SendCount))
        sendCount = std::clamp(readValue(settings, Key::SendCount).toInt(), 0, kMaxSendCount);
    if (has(Key::CreateEdge))
        createEdge = readValue(settings, Key::CreateEdge).toBool();
    if (has(Key::PublishToPdf))
        publishToPDF = readValue(settings, Key::PublishToPdf).toBool();
    // A fresh object, because on a reload this one's own fields hold the values on show, not the
    // defaults.
    const SettingsValues defaults;
    readOwnNumber(settings, Key::ContourOffset, kContourOffsetRange, defaults.contourOffset,
        keepMissing, &contourOffset);
    readOwnNumber(settings, Key::CalibrationX, kCalibrationShiftRange, defaults.calibrationX,
        keepMissing, &calibrationX);
    readOwnNumber(settings, Key::CalibrationY, kCalibrationShiftRange, defaults.calibrationY,
        keepMissing, &calibrationY);
    readOwnNumber(settings, Key::CalibrationScaleX, kCalibrationScaleRange,
        defaults.calibrationScaleX, keepMissing, &calibrationScaleX);
    readOwnNumber(settings, Key::CalibrationScaleY, kCalibrationScaleRange,
        defaults.calibrationScaleY, keepMissing, &calibrationScaleY);
}

QList<SettingsValues::Key> SettingsValues::allKeys()
{
    QList<Key> keys;
    // Stops before ContourOffset, so a full save adds no [cutcompanion] key to the file; those
    // need the overload that takes a list.
    for (int key = 0; key < kTkKeyCount; ++key)
        keys << Key(key);
    return keys;
}

bool SettingsValues::save(const QString &configPath) const
{
    return save(configPath, allKeys());
}

bool SettingsValues::save(const QString &configPath, const QList<Key> &keys) const
{
    return SettingsFile::use(
        configPath, [this, &keys](QSettings &settings) { return write(settings, keys); });
}

bool SettingsValues::write(QSettings &settings, const QList<Key> &keys) const
{
    // QSettings reads the file again as it syncs, so a key another program wrote since stays
    // unless it is one of these.
    for (const Key key : keys)
        settings.setValue(QLatin1String(keyName(key)), valueOf(key));
    // setValue() only stores the change in memory. sync() brings it to the file, so the status
    // says whether the writing worked only after this call.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QVariant SettingsValues::valueOf(Key key) const
{
    // Each value goes out in its member's own type. There is no default label, so that a compiler
    // can warn about an enumerator without a case.
    switch (key) {
    case Key::Top:
        return top;
    case Key::Left:
        return left;
    case Key::Bottom:
        return bottom;
    case Key::Right:
        return right;
    case Key::HorizontalMark:
        return horizontalMark;
    case Key::BlankCut:
        return blankCut;
    case Key::MarkWidth:
        return markWidth;
    case Key::MarkHeight:
        return markHeight;
    case Key::MarkWeight:
        return markWeight;
    case Key::CdrVersion:
        return cdrVersion;
    case Key::KnifeOffsetOn:
        return knifeOffsetOn;
    case Key::KnifeOffset:
        return knifeOffset;
    case Key::CloseOffsetOn:
        return closeOffsetOn;
    case Key::CloseOffset:
        return closeOffset;
    case Key::AutoSort:
        return autoSort;
    case Key::ConSend:
        return conSend;
    case Key::SendCount:
        return sendCount;
    case Key::CreateEdge:
        return createEdge;
    case Key::PublishToPdf:
        return publishToPDF;
    case Key::ContourOffset:
        return contourOffset;
    case Key::CalibrationX:
        return calibrationX;
    case Key::CalibrationY:
        return calibrationY;
    case Key::CalibrationScaleX:
        return calibrationScaleX;
    case Key::CalibrationScaleY:
        return calibrationScaleY;
    }
    // Reached only by a number outside the enum; the variant is invalid.
    return QVariant();
}

double SettingsValues::knifeOffsetUnits() const
{
    // The distance stays stored while the option is off, so the check box decides here; callers
    // need not test it again.
    return knifeOffsetOn ? knifeOffset * kUnitsPerMm : 0.0;
}

double SettingsValues::closeOffsetUnits() const
{
    return closeOffsetOn ? closeOffset * kUnitsPerMm : 0.0;
}

std::optional<int> SettingsValues::continuousSendCount() const
{
    // No value means the option is off, which differs from a count of 0 with the option on.
    return conSend ? std::optional<int>(sendCount) : std::nullopt;
}

void SettingsValues::takeCalibration(const SettingsValues &other)
{
    // Settings taken from the form carry the default calibration; this fills in the real one from
    // an object that was read from the file.
    calibrationX = other.calibrationX;
    calibrationY = other.calibrationY;
    calibrationScaleX = other.calibrationScaleX;
    calibrationScaleY = other.calibrationScaleY;
}

CalibrationCorrection SettingsValues::calibration() const
{
    CalibrationCorrection correction;
    // Only the shifts are lengths and need converting; the scales are plain ratios.
    correction.dx = calibrationX * kUnitsPerMm;
    correction.dy = calibrationY * kUnitsPerMm;
    correction.scaleX = calibrationScaleX;
    correction.scaleY = calibrationScaleY;
    return correction;
}

double SettingsValues::contourOffsetInches() const
{
    // The sign is kept, so a contour inside the printed edge stays negative.
    return contourOffset / kMmPerInch;
}
