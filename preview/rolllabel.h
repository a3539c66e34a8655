#pragma once

#include <QLabel>
#include <QString>

class QPaintEvent;
class QTimer;

// One-line banner that scrolls its text from right to left, one character advance per
// timer tick; what leaves at the left edge comes back in at the right edge. The label's
// own text property is never painted.
class RollLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RollLabel(QWidget *parent = nullptr);

    // Advances the scroll by one character, wraps once the scrolled width exceeds the
    // label's current width, and repaints. The timer calls it every tickInterval ms.
    void scrollStep();

    static constexpr int tickInterval = 150;

    QString bannerText;
    int charWidth = 0; // advance of one step: width of "A" in the font at construction
    int step = 0; // characters scrolled so far

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *timer = nullptr;
};
