#pragma once

#include <QWidget>

// Single registration mark, a cross centred in the widget. The fields are in pixels
// (the owner writes millimetres times two); the owner writes them and repaints.
class MarkView : public QWidget
{
    Q_OBJECT

public:
    explicit MarkView(QWidget *parent = nullptr);

    double markWidth = 0.0;
    double markHeight = 0.0;
    double markWeight = 0.0;

protected:
    void paintEvent(QPaintEvent *event) override;
};
