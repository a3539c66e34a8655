/*
 * Shows the four numbers of a calibration correction in spin boxes and hands them back once the
 * dialog has ended. The constructor builds the boxes and buttons and then fills the boxes through
 * showEntry; the caller runs exec() and reads entry() while the dialog object still exists.
 * Nothing is stored here: OK, Cancel and the sheet button just end the dialog with different
 * results.
 */
#include "app/calibrationdialog.h"

#include "app/clampingspinbox.h"
#include "app/settingsvalues.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The decimals of the range choose the step: with more than two, one click moves the value by
// 0.0005, otherwise by 0.05. The parent owns the box, so the caller must not delete it.
ClampingDoubleSpinBox *numberBox(
    const SettingsValues::Range &range, const QString &suffix, const char *name, QWidget *parent)
{
    auto *box = new ClampingDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSingleStep(range.decimals > 2 ? 0.0005 : 0.05);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

CalibrationDialog::CalibrationDialog(const CalibrationEntry &entry, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("calibrationDialog"));
    setWindowTitle(tr("Calibration"));
    const QString mm = QStringLiteral(" mm");
    m_x = numberBox(SettingsValues::kCalibrationShiftRange, mm, "calibrationX", this);
    m_y = numberBox(SettingsValues::kCalibrationShiftRange, mm, "calibrationY", this);
    m_scaleX
        = numberBox(SettingsValues::kCalibrationScaleRange, QString(), "calibrationScaleX", this);
    m_scaleY
        = numberBox(SettingsValues::kCalibrationScaleRange, QString(), "calibrationScaleY", this);

    auto *explanation = new QLabel(
        tr("Print and cut the calibration sheet, then read at each target where the cut edge "
           "crosses the rulers (right and down positive). Enter the opposite of the mean "
           "distance: every later job moves its cut by these amounts."),
        this);
    explanation->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Move across:"), m_x);
    form->addRow(tr("Move down:"), m_y);
    form->addRow(tr("Scale across:"), m_scaleX);
    form->addRow(tr("Scale down:"), m_scaleY);

    // The sheet and the reset on a row of their own, so that no button's text is cut short.
    auto *sheet = new QPushButton(tr("Calibration sheet…"), this);
    sheet->setObjectName(QStringLiteral("calibrationSheetButton"));
    // Push buttons in a dialog are auto-default, so without this the Enter key could press this
    // one instead of OK.
    sheet->setAutoDefault(false);
    auto *reset = new QPushButton(tr("No correction"), this);
    reset->setObjectName(QStringLiteral("calibrationResetButton"));
    reset->setAutoDefault(false);
    auto *actions = new QHBoxLayout;
    actions->addWidget(sheet);
    actions->addStretch();
    actions->addWidget(reset);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(sheet, &QPushButton::clicked, this, [this] { done(MakeSheet); });
    // Refills the boxes with a default entry and leaves the dialog open, so Cancel still drops the
    // reset.
    connect(reset, &QPushButton::clicked, this, [this] { showEntry(CalibrationEntry()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addLayout(actions);
    layout->addWidget(buttons);
    // Comes after the four boxes exist, since showEntry writes through their pointers.
    showEntry(entry);
    setFixedWidth(340);
}

CalibrationEntry CalibrationDialog::entry() const
{
    return { m_x->value(), m_y->value(), m_scaleX->value(), m_scaleY->value() };
}

// setValue rounds to a box's decimals and holds the value within its range, so entry() can differ
// from what was passed in.
void CalibrationDialog::showEntry(const CalibrationEntry &entry)
{
    m_x->setValue(entry.x);
    m_y->setValue(entry.y);
    m_scaleX->setValue(entry.scaleX);
    m_scaleY->setValue(entry.scaleY);
}
