#include "app/settingsstore.h"

#include "ui_pluginmw.h"

#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace {

// Every value is read as text with an empty default and converted as QVariant does: an
// empty, "0" or "false" text is false, a text that is not a number is 0, and the widget
// clamps what is out of its range.
QVariant readValue(const QSettings &settings, const char *key)
{
    return settings.value(QLatin1String(key), QString());
}

// A number as the form takes it; a hand-edited "nan", "inf" or "1e999" reads as the key
// missing, so that a spin box does not take it as its maximum.
double readNumber(const QSettings &settings, const char *key)
{
    const double value = readValue(settings, key).toDouble();
    return std::isfinite(value) ? value : QVariant(QString()).toDouble();
}

void openIni(QSettings &settings)
{
    settings.setIniCodec("UTF-8");
}

} // namespace

void loadSettings(const QString &configPath, Ui::PluginMW &form)
{
    if (!QFileInfo(configPath).isFile())
        return;
    QSettings settings(configPath, QSettings::IniFormat);
    openIni(settings);
    form.horizontalMark->setChecked(readValue(settings, "TK_Plugin/horizontalMark").toBool());
    form.blankCut->setChecked(readValue(settings, "TK_Plugin/directCut").toBool());
    // An unknown version text matches no item, so the current item stays.
    form.cdrVersion->setCurrentText(readValue(settings, "TK_Plugin/cdrVersion").toString());
    form.knifeOffsetChx->setChecked(readValue(settings, "TK_Plugin/knifeOffsetChx").toBool());
    form.knifeOffsetDspbx->setValue(readNumber(settings, "TK_Plugin/knifeOffsetDspbx"));
    form.closeOffsetChx->setChecked(readValue(settings, "TK_Plugin/closeOffsetChx").toBool());
    form.closeOffsetDspbx->setValue(readNumber(settings, "TK_Plugin/closeOffsetDspbx"));
    form.autoSort->setChecked(readValue(settings, "TK_Plugin/autoSort").toBool());
    form.conSend->setChecked(readValue(settings, "TK_Plugin/conSend").toBool());
    form.sendCount->setValue(readValue(settings, "TK_Plugin/sendCount").toInt());
    form.createEdge->setChecked(readValue(settings, "TK_Plugin/createEdge").toBool());
    form.publishToPDF->setChecked(readValue(settings, "TK_Plugin/publishToPDF").toBool());
}

void saveSettings(const QString &configPath, const Ui::PluginMW &form)
{
    QSettings settings(configPath, QSettings::IniFormat);
    openIni(settings);
    const auto write = [&settings](const char *key, const QVariant &value) {
        settings.setValue(QLatin1String(key), value);
    };
    write("TK_Plugin/topDspbx", form.topDspbx->value());
    write("TK_Plugin/leftDspbx", form.leftDspbx->value());
    write("TK_Plugin/bottomDspbx", form.bottomDspbx->value());
    write("TK_Plugin/rightDspbx", form.rightDspbx->value());
    write("TK_Plugin/horizontalMark", form.horizontalMark->isChecked());
    write("TK_Plugin/directCut", form.blankCut->isChecked());
    write("TK_Plugin/markWidthDspbx", form.markWidthDspbx->value());
    write("TK_Plugin/markHeightDspbx", form.markHeightDspbx->value());
    write("TK_Plugin/markWeightDspbx", form.markWeightDspbx->value());
    write("TK_Plugin/cdrVersion", form.cdrVersion->currentText());
    write("TK_Plugin/knifeOffsetChx", form.knifeOffsetChx->isChecked());
    write("TK_Plugin/knifeOffsetDspbx", form.knifeOffsetDspbx->value());
    write("TK_Plugin/closeOffsetChx", form.closeOffsetChx->isChecked());
    write("TK_Plugin/closeOffsetDspbx", form.closeOffsetDspbx->value());
    write("TK_Plugin/autoSort", form.autoSort->isChecked());
    write("TK_Plugin/conSend", form.conSend->isChecked());
    write("TK_Plugin/sendCount", form.sendCount->value());
    write("TK_Plugin/createEdge", form.createEdge->isChecked());
    write("TK_Plugin/publishToPDF", form.publishToPDF->isChecked());
    settings.sync();
}
