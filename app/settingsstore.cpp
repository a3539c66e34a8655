#include "app/settingsstore.h"

#include "ui_pluginmw.h"

namespace {

void setRange(QDoubleSpinBox *box, const SettingsValues::Range &range)
{
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
}

} // namespace

void loadSettings(const QString &configPath, Ui::PluginMW &form)
{
    setRange(form.topDspbx, SettingsValues::kTopRange);
    setRange(form.leftDspbx, SettingsValues::kSideRange);
    setRange(form.bottomDspbx, SettingsValues::kBottomRange);
    setRange(form.rightDspbx, SettingsValues::kSideRange);
    setRange(form.markWidthDspbx, SettingsValues::kMarkSizeRange);
    setRange(form.markHeightDspbx, SettingsValues::kMarkSizeRange);
    setRange(form.markWeightDspbx, SettingsValues::kMarkWeightRange);
    setRange(form.knifeOffsetDspbx, SettingsValues::kKnifeOffsetRange);
    setRange(form.closeOffsetDspbx, SettingsValues::kCloseOffsetRange);
    form.sendCount->setRange(0, SettingsValues::kMaxSendCount);

    // In the order the keys are read, so that a checked box runs its slot (the margin preset,
    // the button icons) as it always did.
    const SettingsValues values = SettingsValues::load(configPath);
    form.horizontalMark->setChecked(values.horizontalMark);
    form.blankCut->setChecked(values.blankCut);
    form.cdrVersion->setCurrentText(values.cdrVersion);
    form.knifeOffsetChx->setChecked(values.knifeOffsetOn);
    form.knifeOffsetDspbx->setValue(values.knifeOffset);
    form.closeOffsetChx->setChecked(values.closeOffsetOn);
    form.closeOffsetDspbx->setValue(values.closeOffset);
    form.autoSort->setChecked(values.autoSort);
    form.conSend->setChecked(values.conSend);
    form.sendCount->setValue(values.sendCount);
    form.createEdge->setChecked(values.createEdge);
    form.publishToPDF->setChecked(values.publishToPDF);
    form.topDspbx->setValue(values.top);
    form.leftDspbx->setValue(values.left);
    form.bottomDspbx->setValue(values.bottom);
    form.rightDspbx->setValue(values.right);
    form.markWidthDspbx->setValue(values.markWidth);
    form.markHeightDspbx->setValue(values.markHeight);
    form.markWeightDspbx->setValue(values.markWeight);
}

void saveSettings(const QString &configPath, const Ui::PluginMW &form)
{
    // A file that cannot be written costs this run's settings, nothing more.
    formSettings(form).save(configPath);
}

SettingsValues formSettings(const Ui::PluginMW &form)
{
    SettingsValues values;
    values.top = form.topDspbx->value();
    values.left = form.leftDspbx->value();
    values.bottom = form.bottomDspbx->value();
    values.right = form.rightDspbx->value();
    values.horizontalMark = form.horizontalMark->isChecked();
    values.blankCut = form.blankCut->isChecked();
    values.markWidth = form.markWidthDspbx->value();
    values.markHeight = form.markHeightDspbx->value();
    values.markWeight = form.markWeightDspbx->value();
    values.cdrVersion = form.cdrVersion->currentText();
    values.knifeOffsetOn = form.knifeOffsetChx->isChecked();
    values.knifeOffset = form.knifeOffsetDspbx->value();
    values.closeOffsetOn = form.closeOffsetChx->isChecked();
    values.closeOffset = form.closeOffsetDspbx->value();
    values.autoSort = form.autoSort->isChecked();
    values.conSend = form.conSend->isChecked();
    values.sendCount = form.sendCount->value();
    values.createEdge = form.createEdge->isChecked();
    values.publishToPDF = form.publishToPDF->isChecked();
    return values;
}
