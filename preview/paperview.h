#pragma once

#include <QWidget>

// Schematic page preview: the sheet outline notched around four registration marks,
// drawn at one pixel per millimetre. The owner writes the fields and repaints.
class PaperView : public QWidget
{
    Q_OBJECT

public:
    explicit PaperView(QWidget *parent = nullptr);

    double edgeInset = 2.5; // pixels between the widget edge and the drawn sheet edge
    double topMargin = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    double bottomMargin = 0.0;
    double markWidth = 0.0;
    double markHeight = 0.0;
    double markWeight = 0.0; // pen width of the mark strokes

protected:
    void paintEvent(QPaintEvent *event) override;
};
