#pragma once

#include "app/dialogs.h"

#include <QDialog>

class ClampingDoubleSpinBox;

// The calibration correction in a small form: the move across and down the sheet in
// millimetres and the scale of each axis, with a button that makes a calibration sheet
// instead (exec() then returns MakeSheet) and one that sets the correction back to none.
class CalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    enum Result
    {
        MakeSheet = 2, // beside QDialog's Rejected (0) and Accepted (1)
    };

    explicit CalibrationDialog(const CalibrationEntry &entry, QWidget *parent = nullptr);

    CalibrationEntry entry() const;

private:
    void showEntry(const CalibrationEntry &entry);

    ClampingDoubleSpinBox *m_x = nullptr;
    ClampingDoubleSpinBox *m_y = nullptr;
    ClampingDoubleSpinBox *m_scaleX = nullptr;
    ClampingDoubleSpinBox *m_scaleY = nullptr;
};
