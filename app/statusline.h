#pragma once

#include <QLabel>
#include <QTimer>

// A line of text that says what the last command did, shown over the top of the window
// without moving any of the form's widgets, and gone after a few seconds (longer for a
// failure) or at a click. It takes no focus; a press on it also reaches the window, so the
// top strip still drags the window.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    enum class Kind
    {
        Done, // what the command did
        Failed, // why it did nothing, or what went wrong
    };

    explicit StatusLine(QWidget *parent);

    // Shows the text in place of whatever was shown; `detail` (a system message, say) goes
    // to the tooltip.
    void report(const QString &text, Kind kind, const QString &detail = QString());
    Kind kind() const { return m_kind; }

    static constexpr int kDoneMs = 4000;
    static constexpr int kFailedMs = 9000;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QTimer m_hideTimer;
    Kind m_kind = Kind::Done;
};
