#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QuestionUpdates;
class SendQueue;

// A question to the operator about the jobs going out: the jobs' lines over it, kept up to
// date as they go, and ended once those it asks about have all ended. No widgets; the texts
// are the window's own.
class SendQuestion
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    // About the jobs for `cutter`, or all of them when empty.
    SendQuestion(const SendQueue &queue, QString question, QString cutter);

    // What a click on the send button asks while jobs go out, for a new send to `cutter`
    // (none chosen when empty): stop the busy cutter's jobs, queue or send a new job beside
    // them where there is a cutter to send to, or keep sending.
    static SendQuestion busySend(const SendQueue &queue, const QString &cutter);

    QString text() const;
    // Keeps the updates as the question's text and ends them when its jobs have ended.
    void follow(QuestionUpdates &updates) const;

    const QString &cutter() const { return m_cutter; }
    const QStringList &choices() const { return m_choices; }
    // Of busySend's choices: the first stops the busy cutter's jobs; this says whether the
    // new send goes on.
    bool sendsToo(int choice) const { return choice == 1 && m_choices.size() == 3; }

private:
    const SendQueue *m_queue;
    QString m_question;
    QString m_cutter;
    QStringList m_choices;
};
