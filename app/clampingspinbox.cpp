/*
 * Lets a number outside a spin box's range be typed and turns it into the nearest bound at the end
 * of the edit. While typing, validate keeps such text alive as Intermediate; when the edit ends,
 * Qt calls fixup, which writes the bound and notes in m_clampedTo which one it was;
 * editingFinished then reports it through clamped. Both classes share beyondRange for the test.
 */
#include "app/clampingspinbox.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {

// The number typed in `text`, without the box's prefix and suffix, when it is one the box could
// show (at most `decimals` decimals) and lies beyond [minimum, maximum]; none otherwise.
std::optional<double> beyondRange(QString text, const QAbstractSpinBox &box, const QString &prefix,
    const QString &suffix, int decimals, double minimum, double maximum)
{
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    text = text.trimmed();
    const QLocale locale = box.locale();
    const int point = text.indexOf(locale.decimalPoint());
    // Counts the characters after the decimal point: 12.345 has 6 - 2 - 1 = 3, too many for a box
    // with two decimals, so it is left to the base class.
    if (text.isEmpty() || (point >= 0 && text.size() - point - 1 > decimals))
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || (value >= minimum && value <= maximum))
        return std::nullopt;
    return value;
}

} // namespace

ClampingDoubleSpinBox::ClampingDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // std::exchange empties the note as it is read, so a second editingFinished, as when focus
    // leaves after Enter, emits nothing.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (const std::optional<bool> toMaximum = std::exchange(m_clampedTo, std::nullopt))
            emit clamped(*toMaximum);
    });
}

std::optional<double> ClampingDoubleSpinBox::typedBeyondRange(const QString &text) const
{
    return beyondRange(text, *this, prefix(), suffix(), decimals(), minimum(), maximum());
}

QValidator::State ClampingDoubleSpinBox::validate(QString &text, int &pos) const
{
    // Where the base class answers Invalid, Qt drops the keystroke; Intermediate lets the text
    // stand until fixup runs.
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    return state == QValidator::Invalid && typedBeyondRange(text) ? QValidator::Intermediate
                                                                  : state;
}

void ClampingDoubleSpinBox::fixup(QString &text) const
{
    if (const std::optional<double> typed = typedBeyondRange(text)) {
        const bool toMaximum = *typed > maximum();
        // The new text has to pass validate with prefix and suffix in place, or the box would
        // return to its earlier value.
        text = prefix() + textFromValue(toMaximum ? maximum() : minimum()) + suffix();
        m_clampedTo = toMaximum;
        return;
    }
    QDoubleSpinBox::fixup(text);
}

ClampingSpinBox::ClampingSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (const std::optional<bool> toMaximum = std::exchange(m_clampedTo, std::nullopt))
            emit clamped(*toMaximum);
    });
}

std::optional<double> ClampingSpinBox::typedBeyondRange(const QString &text) const
{
    // No decimals are allowed here, so 12.5 is not clamped.
    return beyondRange(text, *this, prefix(), suffix(), 0, minimum(), maximum());
}

QValidator::State ClampingSpinBox::validate(QString &text, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    return state == QValidator::Invalid && typedBeyondRange(text) ? QValidator::Intermediate
                                                                  : state;
}

void ClampingSpinBox::fixup(QString &text) const
{
    if (const std::optional<double> typed = typedBeyondRange(text)) {
        const bool toMaximum = *typed > maximum();
        text = prefix() + textFromValue(toMaximum ? maximum() : minimum()) + suffix();
        m_clampedTo = toMaximum;
        return;
    }
    QSpinBox::fixup(text);
}
