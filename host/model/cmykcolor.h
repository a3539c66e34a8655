#pragma once

#include <QColor>

// A colour in percent of cyan, magenta, yellow and black (0 to 100 each).
struct CmykColor
{
    int cyan = 0;
    int magenta = 0;
    int yellow = 0;
    int black = 100;

    static bool isValidPercent(int value) { return value >= 0 && value <= 100; }
    QColor toQColor() const
    {
        return QColor::fromCmykF(cyan / 100.0, magenta / 100.0, yellow / 100.0, black / 100.0);
    }
    bool operator==(const CmykColor &other) const
    {
        return cyan == other.cyan && magenta == other.magenta && yellow == other.yellow
            && black == other.black;
    }
};
