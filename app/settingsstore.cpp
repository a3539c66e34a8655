/*
 * Carries settings between the panel's widgets and SettingsValues, which does the reading and
 * writing of the file. A changed widget calls changed(), which takes the whole form as values but
 * writes just the one key. Two members steer this: m_loading silences changed() while the form is
 * being filled from the file, and m_seen remembers the file's time and size so that refresh() can
 * tell whether another program wrote it. Ranges have to be set before values are shown, because a
 * spin box bounds whatever it is given.
 */
#include "app/settingsstore.h"

#include "ui_pluginmw.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

void setRange(QDoubleSpinBox *box, const SettingsValues::Range &range)
{
    // The decimals go first because the box rounds its bounds to the decimals it has at that
    // moment.
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
}

// The name a setting goes by: its check box's text without the closing colon.
QString settingName(const QAbstractButton *box)
{
    // Takes an ASCII or a full-width colon with the spaces around it, at the end of the text only:
    // "Offset : " becomes "Offset", and a text without a closing colon stays as it is.
    static const QRegularExpression colon(QStringLiteral("\\s*[:：]\\s*$"));
    return box->text().remove(colon);
}

// The widgets' ranges, and the versions as the version box's data.
void prepareForm(Ui::PluginMW &form)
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
    setRange(form.contourOffsetDspbx, SettingsValues::kContourOffsetRange);
    form.sendCount->setRange(0, SettingsValues::kMaxSendCount);
    // The version box may show another text than the version (the embedded host says what
    // it is); the version stays the items' data.
    for (int index = 0; index < form.cdrVersion->count(); ++index) {
        // Fills in data only where there is none. This function runs in the constructor and again
        // on each loadSettings(), and by then an item's text may have been changed; copying it a
        // second time would lose the version.
        if (!form.cdrVersion->itemData(index).isValid())
            form.cdrVersion->setItemData(index, form.cdrVersion->itemText(index));
    }
}

} // namespace

void loadSettings(const QString &configPath, Ui::PluginMW &form)
{
    prepareForm(form);
    showSettings(SettingsValues::load(configPath), form);
}

void showSettings(const SettingsValues &values, Ui::PluginMW &form)
{
    // In the order the keys are read, so that a checked box runs its slot (the margin preset,
    // the button icons) as it always did.
    form.horizontalMark->setChecked(values.horizontalMark);
    form.blankCut->setChecked(values.blankCut);
    // findData() gives -1 for a version the box lacks; the max turns that into 0, the first item,
    // instead of leaving the box with no selection.
    form.cdrVersion->setCurrentIndex(std::max(0, form.cdrVersion->findData(values.cdrVersion)));
    form.knifeOffsetChx->setChecked(values.knifeOffsetOn);
    form.knifeOffsetDspbx->setValue(values.knifeOffset);
    form.closeOffsetChx->setChecked(values.closeOffsetOn);
    form.closeOffsetDspbx->setValue(values.closeOffset);
    form.autoSort->setChecked(values.autoSort);
    form.conSend->setChecked(values.conSend);
    form.sendCount->setValue(values.sendCount);
    form.createEdge->setChecked(values.createEdge);
    form.publishToPDF->setChecked(values.publishToPDF);
    form.contourOffsetDspbx->setValue(values.contourOffset);
    // The margins come after horizontalMark so that these values have the last word over the
    // preset its slot may have put in the boxes.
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

QString formProgramId(const Ui::PluginMW &form)
{
    // The data is invalid when nothing is selected or prepareForm() has not run yet; the text is
    // then the best answer.
    const QVariant version = form.cdrVersion->currentData();
    return version.isValid() ? version.toString() : form.cdrVersion->currentText();
}

SettingsValues formSettings(const Ui::PluginMW &form)
{
    // The calibration has no widget here, so those four fields keep their defaults (0 and 1).
    // Calibration keys must therefore not be saved from this result, or the stored correction
    // would be overwritten; allKeys() leaves them out.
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
    values.cdrVersion = formProgramId(form);
    values.knifeOffsetOn = form.knifeOffsetChx->isChecked();
    values.knifeOffset = form.knifeOffsetDspbx->value();
    values.closeOffsetOn = form.closeOffsetChx->isChecked();
    values.closeOffset = form.closeOffsetDspbx->value();
    values.autoSort = form.autoSort->isChecked();
    values.conSend = form.conSend->isChecked();
    values.sendCount = form.sendCount->value();
    values.createEdge = form.createEdge->isChecked();
    values.publishToPDF = form.publishToPDF->isChecked();
    values.contourOffset = form.contourOffsetDspbx->value();
    return values;
}

SettingsStore::SettingsStore(const QString &configPath, Ui::PluginMW &form, QObject *parent)
    : QObject(parent)
    , m_configPath(configPath)
    , m_form(form)
{
    // The ranges come before the connections: setting a range can move a box's value, and that
    // signal would otherwise write a key before the file has been read.
    prepareForm(form);
    watchWidgets();
    watchClamping();
}

void SettingsStore::load()
{
    // Each setter in showSettings() may emit a change signal. Without the flag, changed() would
    // write keys back to the file from a half-filled form.
    m_loading = true;
    loadSettings(m_configPath, m_form);
    m_loading = false;
    m_seen = stamp();
}

bool SettingsStore::refresh()
{
    // A file that was missing and still is gives equal stamps, so nothing is read. One deleted
    // since gives different stamps: the form then keeps its values, and the result is still true.
    if (stamp() == m_seen)
        return false;
    m_loading = true;
    showSettings(SettingsValues::reload(m_configPath, formSettings(m_form)), m_form);
    m_loading = false;
    m_seen = stamp();
    return true;
}

void SettingsStore::saveAll()
{
    // Comes first because the save below writes all the [TK_Plugin] keys; from an outdated form it
    // would put old values over those another program has just written.
    refresh();
    saveSettings(m_configPath, m_form);
    m_seen = stamp();
}

SettingsStore::Stamp SettingsStore::stamp() const
{
    const QFileInfo info(m_configPath);
    // The default stamp stands for a missing file, so two missing files compare equal.
    if (!info.exists())
        return {};
    // Size and time are both kept, so that a write falling within the same time step still shows
    // if it changed the length.
    return { true, info.lastModified(), info.size() };
}

void SettingsStore::changed(SettingsValues::Key key)
{
    if (m_loading)
        return;
    // Changed by another program as well: the form is read again before the next command,
    // which then finds this key too.
    const bool changedElsewhere = stamp() != m_seen;
    // The comparison above has to precede the save, which alters the stamp itself. If the file had
    // already changed elsewhere, m_seen stays old on purpose: taking the new stamp would hide the
    // other program's keys from refresh().
    if (formSettings(m_form).save(m_configPath, { key }) && !changedElsewhere)
        m_seen = stamp();
}

void SettingsStore::watchWidgets()
{
    using Key = SettingsValues::Key;
    // Takes any widget and signal type. The store is the connection's context, so the calls stop
    // when it is destroyed; the form is held by reference and has to outlive it.
    const auto on = [this](auto *widget, auto signal, Key key) {
        connect(widget, signal, this, [this, key] { changed(key); });
    };
    const auto number = qOverload<double>(&QDoubleSpinBox::valueChanged);
    on(m_form.topDspbx, number, Key::Top);
    on(m_form.leftDspbx, number, Key::Left);
    on(m_form.bottomDspbx, number, Key::Bottom);
    on(m_form.rightDspbx, number, Key::Right);
    on(m_form.horizontalMark, &QCheckBox::toggled, Key::HorizontalMark);
    on(m_form.blankCut, &QCheckBox::toggled, Key::BlankCut);
    on(m_form.markWidthDspbx, number, Key::MarkWidth);
    on(m_form.markHeightDspbx, number, Key::MarkHeight);
    on(m_form.markWeightDspbx, number, Key::MarkWeight);
    // Follows the index, not the text, so that giving an item another label writes nothing.
    on(m_form.cdrVersion, qOverload<int>(&QComboBox::currentIndexChanged), Key::CdrVersion);
    on(m_form.knifeOffsetChx, &QCheckBox::toggled, Key::KnifeOffsetOn);
    on(m_form.knifeOffsetDspbx, number, Key::KnifeOffset);
    on(m_form.closeOffsetChx, &QCheckBox::toggled, Key::CloseOffsetOn);
    on(m_form.closeOffsetDspbx, number, Key::CloseOffset);
    on(m_form.autoSort, &QCheckBox::toggled, Key::AutoSort);
    on(m_form.conSend, &QCheckBox::toggled, Key::ConSend);
    on(m_form.sendCount, qOverload<int>(&QSpinBox::valueChanged), Key::SendCount);
    on(m_form.createEdge, &QCheckBox::toggled, Key::CreateEdge);
    on(m_form.publishToPDF, &QCheckBox::toggled, Key::PublishToPdf);
    on(m_form.contourOffsetDspbx, number, Key::ContourOffset);
}

void SettingsStore::watchClamping()
{
    // Reads the value from the box as displayed, so the box must already hold the bound when its
    // signal arrives. With a check box "Offset:" and 1.5 in the box, the message is "Offset set to
    // 1.5, its largest value".
    const auto say = [this](QAbstractSpinBox *box, const QAbstractButton *name, bool toMaximum) {
        emit clamped((toMaximum ? tr("%1 set to %2, its largest value")
                                : tr("%1 set to %2, its smallest value"))
                         .arg(settingName(name), box->text().trimmed()));
    };
    // The slots copy `say`, because the local one is gone when this function returns.
    connect(m_form.knifeOffsetDspbx, &ClampingDoubleSpinBox::clamped, this,
        [this, say](
            bool toMaximum) { say(m_form.knifeOffsetDspbx, m_form.knifeOffsetChx, toMaximum); });
    connect(m_form.closeOffsetDspbx, &ClampingDoubleSpinBox::clamped, this,
        [this, say](
            bool toMaximum) { say(m_form.closeOffsetDspbx, m_form.closeOffsetChx, toMaximum); });
    connect(m_form.sendCount, &ClampingSpinBox::clamped, this,
        [this, say](bool toMaximum) { say(m_form.sendCount, m_form.conSend, toMaximum); });
    // The box shares its row with the trace option, which names another setting.
    connect(
        m_form.contourOffsetDspbx, &ClampingDoubleSpinBox::clamped, this, [this](bool toMaximum) {
            const QString value = m_form.contourOffsetDspbx->text().trimmed();
            emit clamped(toMaximum ? tr("Contour offset set to %1, its largest value").arg(value)
                                   : tr("Contour offset set to %1, its smallest value").arg(value));
        });
}
