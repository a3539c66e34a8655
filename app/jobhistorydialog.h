#pragma once

#include <QDialog>

#include <optional>

class JobHistory;
class QListWidget;
class QPushButton;

// The jobs of the history, the newest first, to send again or, when a send of it was
// stopped or failed, to resume. The window does the sending.
class JobHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    JobHistoryDialog(const JobHistory &history, QWidget *parent = nullptr);

    // Reads the history again.
    void refresh();
    // With a speed (mm/s), each job's figures add its pen-up travel and the time it takes.
    void setCuttingSpeed(std::optional<double> speed) { m_speed = speed; }

signals:
    void sendAgain(const QString &id);
    void resume(const QString &id);

private:
    void updateButtons();
    QString chosenId() const;

    const JobHistory &m_history;
    QListWidget *m_list;
    QPushButton *m_send;
    QPushButton *m_resume;
    std::optional<double> m_speed;
};
