#pragma once

#include <QCoreApplication>
#include <QString>

class QPushButton;
class SendQueue;
class TransferIndicator;

// What the send button shows of the jobs going out: the transfer to the chosen cutter when
// there is one, else the oldest, as a bar over its icon, and the jobs' lines in its tooltip;
// its own tooltip again once no job goes out. The texts are the window's own.
class SendButton
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    explicit SendButton(QPushButton *button);

    // The button's own tooltip, as the form has just set it in the language now installed.
    void takeToolTip();
    void show(const SendQueue &queue, const QString &chosenCutter);

private:
    QPushButton *m_button;
    TransferIndicator *m_indicator;
    QString m_toolTip;
};
