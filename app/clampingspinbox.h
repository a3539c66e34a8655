#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <optional>

// Spin boxes that take a typed number beyond their range and set it to the nearest bound when
// the editing ends, instead of refusing the keystroke or going back to the earlier value
// without a word. `clamped` then says to which bound, once per edit; the box's text shows the
// value with its unit.
class ClampingDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ClampingDoubleSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

signals:
    void clamped(bool toMaximum);

private:
    std::optional<double> typedBeyondRange(const QString &text) const;

    mutable std::optional<bool> m_clampedTo; // set by fixup, said when the editing ends
};

class ClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

signals:
    void clamped(bool toMaximum);

private:
    std::optional<double> typedBeyondRange(const QString &text) const;

    mutable std::optional<bool> m_clampedTo;
};
