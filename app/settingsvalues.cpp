#include "app/settingsvalues.h"

#include "app/settingsfile.h"
#include "cutdata/units.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// The keys in the order they are written. The key of blankCut is "directCut", a name older
// files carry.
const char kTop[] = "TK_Plugin/topDspbx";
const char kLeft[] = "TK_Plugin/leftDspbx";
const char kBottom[] = "TK_Plugin/bottomDspbx";
const char kRight[] = "TK_Plugin/rightDspbx";
const char kHorizontalMark[] = "TK_Plugin/horizontalMark";
const char kBlankCut[] = "TK_Plugin/directCut";
const char kMarkWidth[] = "TK_Plugin/markWidthDspbx";
const char kMarkHeight[] = "TK_Plugin/markHeightDspbx";
const char kMarkWeight[] = "TK_Plugin/markWeightDspbx";
const char kCdrVersion[] = "TK_Plugin/cdrVersion";
const char kKnifeOffsetOn[] = "TK_Plugin/knifeOffsetChx";
const char kKnifeOffset[] = "TK_Plugin/knifeOffsetDspbx";
const char kCloseOffsetOn[] = "TK_Plugin/closeOffsetChx";
const char kCloseOffset[] = "TK_Plugin/closeOffsetDspbx";
const char kAutoSort[] = "TK_Plugin/autoSort";
const char kConSend[] = "TK_Plugin/conSend";
const char kSendCount[] = "TK_Plugin/sendCount";
const char kCreateEdge[] = "TK_Plugin/createEdge";
const char kPublishToPdf[] = "TK_Plugin/publishToPDF";

// Every value is read as text with an empty default and converted as QVariant does: an
// empty, "0" or "false" text is false, a text that is not a number is 0. A value in
// QVariant's own form reads as the key missing.
QVariant readValue(const QSettings &settings, const char *key)
{
    return SettingsFile::value(settings, QLatin1String(key), QString());
}

// A hand-edited "nan", "inf" or "1e999" reads as the key missing, so that it does not turn
// into the range's maximum.
double readNumber(const QSettings &settings, const char *key, const SettingsValues::Range &range)
{
    const double value = readValue(settings, key).toDouble();
    return SettingsValues::shown(
        std::isfinite(value) ? value : QVariant(QString()).toDouble(), range);
}

} // namespace

SettingsValues::Margins SettingsValues::marginsFor(bool horizontalMark)
{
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
    for (int version = 14; version <= 21; ++version)
        versions << QStringLiteral("CorelDraw.Application.%1").arg(version);
    return versions;
}

double SettingsValues::shown(double value, const Range &range)
{
    // As a spin box takes a value: rounded to its decimals first, then bounded.
    const double rounded = QString::number(value, 'f', range.decimals).toDouble();
    return std::clamp(rounded, range.minimum, range.maximum);
}

SettingsValues SettingsValues::load(const QString &configPath)
{
    SettingsValues values;
    if (!QFileInfo(configPath).isFile())
        return values;
    SettingsFile::use(configPath, [&values](QSettings &settings) {
        values.read(settings);
        return true;
    });
    return values;
}

void SettingsValues::read(const QSettings &settings)
{
    horizontalMark = readValue(settings, kHorizontalMark).toBool();
    setMargins(marginsFor(horizontalMark));
    blankCut = readValue(settings, kBlankCut).toBool();
    // A version the form does not offer, letter case included, leaves the default.
    const QString version = readValue(settings, kCdrVersion).toString();
    if (cdrVersions().contains(version))
        cdrVersion = version;
    knifeOffsetOn = readValue(settings, kKnifeOffsetOn).toBool();
    knifeOffset = readNumber(settings, kKnifeOffset, kKnifeOffsetRange);
    closeOffsetOn = readValue(settings, kCloseOffsetOn).toBool();
    closeOffset = readNumber(settings, kCloseOffset, kCloseOffsetRange);
    autoSort = readValue(settings, kAutoSort).toBool();
    conSend = readValue(settings, kConSend).toBool();
    sendCount = std::clamp(readValue(settings, kSendCount).toInt(), 0, kMaxSendCount);
    createEdge = readValue(settings, kCreateEdge).toBool();
    publishToPDF = readValue(settings, kPublishToPdf).toBool();
}

bool SettingsValues::save(const QString &configPath) const
{
    return SettingsFile::use(configPath, [this](QSettings &settings) { return write(settings); });
}

bool SettingsValues::write(QSettings &settings) const
{
    const auto put = [&settings](const char *key, const QVariant &value) {
        settings.setValue(QLatin1String(key), value);
    };
    put(kTop, top);
    put(kLeft, left);
    put(kBottom, bottom);
    put(kRight, right);
    put(kHorizontalMark, horizontalMark);
    put(kBlankCut, blankCut);
    put(kMarkWidth, markWidth);
    put(kMarkHeight, markHeight);
    put(kMarkWeight, markWeight);
    put(kCdrVersion, cdrVersion);
    put(kKnifeOffsetOn, knifeOffsetOn);
    put(kKnifeOffset, knifeOffset);
    put(kCloseOffsetOn, closeOffsetOn);
    put(kCloseOffset, closeOffset);
    put(kAutoSort, autoSort);
    put(kConSend, conSend);
    put(kSendCount, sendCount);
    put(kCreateEdge, createEdge);
    put(kPublishToPdf, publishToPDF);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

double SettingsValues::knifeOffsetUnits() const
{
    return knifeOffsetOn ? knifeOffset * kUnitsPerMm : 0.0;
}

double SettingsValues::closeOffsetUnits() const
{
    return closeOffsetOn ? closeOffset * kUnitsPerMm : 0.0;
}

std::optional<int> SettingsValues::continuousSendCount() const
{
    return conSend ? std::optional<int>(sendCount) : std::nullopt;
}
