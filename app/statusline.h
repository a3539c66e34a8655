#pragma once

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QVector>

// A line of text that says what the last command did, shown over the top of the window
// without moving any of the form's widgets, and gone after a few seconds (longer for a
// failure) or at a click. It takes no focus; a press on it also reaches the window, so the
// top strip still drags the window.
//
// The text wraps onto as many lines as its height holds whole, each line as tall as its
// fonts (a fallback font for Chinese included), so that no descender is cut; a text longer
// than that is shortened in the middle, where a path's folders are, and the whole text is
// the tooltip. text() is always the whole text.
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
    // to the tooltip. Every report is also announced by reported().
    void report(const QString &text, Kind kind, const QString &detail = QString());
    // Shows a text as report() does but announces nothing: what a long piece of work is
    // doing (its outcome follows at once), or a text shown again.
    void showQuietly(const QString &text, Kind kind, const QString &detail = QString());
    Kind kind() const { return m_kind; }
    // The detail the last text came with; empty when there was none.
    const QString &detail() const { return m_detail; }
    // The lines as they are drawn now: the text wrapped, and shortened when it does not fit.
    const QStringList &shownLines() const { return m_shownLines; }

    // Takes the height that `lines` lines of text need, at most the height of `area`, and
    // lies centred on the area's middle.
    void placeIn(const QRect &area, int lines);

    static constexpr int kDoneMs = 4000;
    static constexpr int kFailedMs = 9000;

signals:
    void reported(const QString &text, StatusLine::Kind kind, const QString &detail);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOutText();

    QTimer m_hideTimer;
    Kind m_kind = Kind::Done;
    QString m_detail;
    QStringList m_shownLines;
    QVector<qreal> m_lineHeights;
};
