#include "app/statusline.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A text broken into lines of a width, and the height each line takes with the fonts that
// draw it.
struct WrappedText
{
    QStringList lines;
    QVector<qreal> heights;

    qreal height() const { return std::accumulate(heights.begin(), heights.end(), qreal(0)); }
};

WrappedText wrapped(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    WrappedText result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        result.lines << text.mid(line.textStart(), line.textLength()).trimmed();
        // Ascent and descent in full; a font's negative leading would overlap the lines.
        result.heights << std::ceil(line.ascent() + line.descent());
    }
    layout.endLayout();
    return result;
}

// The text as it fits in the box: wrapped, or shortened in the middle just as far as needed
// for its lines to fit; in a box lower than a line, one line as wide as the box.
WrappedText fitted(const QString &text, const QFont &font, const QSizeF &box)
{
    const WrappedText whole = wrapped(text, font, box.width());
    if (whole.height() <= box.height())
        return whole;
    const QFontMetricsF metrics(font);
    const auto shortened = [&](int width) {
        return wrapped(metrics.elidedText(text, Qt::ElideMiddle, width), font, box.width());
    };
    // The widest shortening whose lines still fit; one line as wide as the box does.
    int fits = int(box.width());
    int tooWide = int(std::ceil(metrics.horizontalAdvance(text))) + 1;
    while (tooWide - fits > 1) {
        const int width = fits + (tooWide - fits) / 2;
        if (shortened(width).height() <= box.height())
            fits = width;
        else
            tooWide = width;
    }
    WrappedText result = shortened(fits);
    if (result.height() > box.height()) {
        result.lines = result.lines.mid(0, 1);
        result.heights.resize(result.lines.size());
    }
    return result;
}

} // namespace

StatusLine::StatusLine(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("statusLine"));
    // The text is drawn by paintEvent(); the label keeps it whole, as plain text.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setContentsMargins(4, 0, 4, 0);
    // Two lines of this size fit above the button row.
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // The frame of a report from the start, so that placeIn() measures the frame it gets.
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid transparent; }"));
    hide();
}

void StatusLine::report(const QString &text, Kind kind, const QString &detail)
{
    showQuietly(text, kind, detail);
    emit reported(text, kind, detail);
}

void StatusLine::showQuietly(const QString &text, Kind kind, const QString &detail)
{
    m_kind = kind;
    m_detail = detail;
    setText(text);
    setToolTip(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
    setStyleSheet(kind == Kind::Done
            ? QStringLiteral("QLabel { background: #fdf6d3; color: #303030;"
                             " border: 1px solid #d8c27a; border-radius: 3px; }")
            : QStringLiteral("QLabel { background: #fde2df; color: #8a1010;"
                             " border: 1px solid #d88a80; border-radius: 3px; }"));
    layOutText();
    show();
    raise();
    m_hideTimer.start(kind == Kind::Done ? kDoneMs : kFailedMs);
}

void StatusLine::placeIn(const QRect &area, int lines)
{
    ensurePolished();
    // The tallest of the fonts a line may be drawn in: the label's own and the fallback that
    // draws Chinese.
    const qreal lineHeight = std::max(
        QFontMetricsF(font()).height(), wrapped(QStringLiteral("Ág汉字"), font(), 1e6).height());
    const int frame = height() - contentsRect().height();
    const int wanted = int(std::ceil(lines * lineHeight)) + frame;
    const int height = std::min(wanted, area.height());
    setGeometry(area.x(), area.center().y() + 1 - (height + 1) / 2, area.width(), height);
}

void StatusLine::layOutText()
{
    // A text of several lines (a message with a system detail, say) reads on as one.
    QString flowing = text();
    flowing.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const WrappedText shown = fitted(flowing, font(), contentsRect().size());
    m_shownLines = shown.lines;
    m_lineHeights = shown.heights;
    update();
}

void StatusLine::paintEvent(QPaintEvent *event)
{
    // The frame and background as the style sheet draws them, then the fitted lines.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRectF box = contentsRect();
    const qreal total = std::accumulate(m_lineHeights.begin(), m_lineHeights.end(), qreal(0));
    qreal y = box.top() + std::max<qreal>(0, (box.height() - total) / 2);
    for (int i = 0; i < m_shownLines.size(); ++i) {
        painter.drawText(QRectF(box.left(), y, box.width(), m_lineHeights.at(i)),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shownLines.at(i));
        y += m_lineHeights.at(i);
    }
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    layOutText();
}

void StatusLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOutText();
}

void StatusLine::mousePressEvent(QMouseEvent *event)
{
    // A right click is the window's menu; the line stays for it.
    if (event->button() == Qt::LeftButton) {
        m_hideTimer.stop();
        hide();
    }
    // The window sees the press too: its top rows are the title bar.
    event->ignore();
}
