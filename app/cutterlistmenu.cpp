/*
 * Adds a refresh menu, a placeholder and automatic choice of the first entry to a combo box it
 * does not subclass. It works from outside, through the box's signals, its model's row signals and
 * an event filter. An empty box is painted here, and once it has an entry the painting goes back
 * to QComboBox.
 */
#include "app/cutterlistmenu.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QStylePainter>

// The list is the parent of this object and of the menu, so both go when the list is destroyed and
// m_list stays valid until then.
CutterListMenu::CutterListMenu(QComboBox *list, std::function<void()> refresh)
    : QObject(list)
    , m_list(list)
    , m_menu(new QMenu(list))
    , m_refresh(new QAction(this))
{
    m_menu->setObjectName(QStringLiteral("cutterListMenu"));
    m_refresh->setObjectName(QStringLiteral("refreshCuttersAction"));
    m_menu->addAction(m_refresh);
    connect(m_refresh, &QAction::triggered, this, std::move(refresh));

    // Its own menu rather than the window's.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CutterListMenu::showMenu);
    // With a placeholder text set, the list no longer chooses the first entry it gets.
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, this,
        &CutterListMenu::chooseFirstCutter);
    connect(m_list->model(), &QAbstractItemModel::rowsRemoved, this,
        &CutterListMenu::chooseFirstCutter);
    m_list->installEventFilter(this);
    // Gives the action and the placeholder their first texts; a language change calls it again.
    retranslate();
}

bool CutterListMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false hands the event on to the box. Only the paint event of an empty,
    // non-editable list is taken over.
    if (watched != m_list || event->type() != QEvent::Paint || m_list->count() > 0
        || m_list->isEditable())
        return false;
    // The box as QComboBox paints it, the text greyed as a disabled one: not every style
    // gives the placeholder colour.
    QStylePainter painter(m_list);
    QStyleOptionComboBox option;
    option.initFrom(m_list);
    option.subControls = QStyle::SC_All;
    option.frame = m_list->hasFrame();
    option.iconSize = m_list->iconSize();
    option.currentText = m_list->placeholderText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The text brush is swapped after the frame and arrow are drawn, so only the label is greyed
    // and the box still looks usable.
    option.palette.setBrush(
        QPalette::ButtonText, option.palette.brush(QPalette::Disabled, QPalette::ButtonText));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    // Stops the event here; otherwise QComboBox would paint over what was just drawn.
    return true;
}

void CutterListMenu::retranslate()
{
    m_list->setPlaceholderText(tr("No cutter attached"));
    m_refresh->setText(tr("Refresh"));
}

void CutterListMenu::showMenu(const QPoint &position)
{
    // The signal gives the position in the list's own coordinates, while popup() wants screen
    // coordinates. popup() returns at once and does not wait for a choice.
    m_menu->popup(m_list->mapToGlobal(position));
}

void CutterListMenu::chooseFirstCutter()
{
    // Acts only when nothing is chosen, so a cutter arriving later does not displace the
    // operator's choice.
    if (m_list->currentIndex() < 0 && m_list->count() > 0)
        m_list->setCurrentIndex(0);
}
