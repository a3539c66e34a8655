#pragma once

#include <QString>
#include <QWidget>

// What the send button shows while a job goes to a cutter: a bar of the bytes sent out of
// the total, with the percentage (or "waiting" while the cutter is not yet taking bytes),
// painted over the lower part of the button's icon. It lets every mouse event through, so
// the button stays clickable.
class TransferIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit TransferIndicator(QWidget *button);

    void showProgress(qint64 sent, qint64 total);
    void showWaiting();
    void clear();

    // What is painted now: the filled share of the bar and the text on it.
    double fraction() const { return m_fraction; }
    QString label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double m_fraction = 0.0;
    QString m_label;
};
