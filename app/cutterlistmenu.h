#pragma once

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QPoint;

// What the cutter list offers besides its cutters: "No cutter attached" in place of an empty
// list (its placeholder text, no entry, so that nothing can be taken for a cutter), the first
// cutter chosen as soon as one is listed, and a right-click menu whose "Refresh" asks for the list
// again.
class CutterListMenu : public QObject
{
    Q_OBJECT

public:
    CutterListMenu(QComboBox *list, std::function<void()> refresh);

    // The texts in the language now installed.
    void retranslate();

protected:
    // Paints the empty list's text, which this Qt keeps but does not paint.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu(const QPoint &position);
    void chooseFirstCutter();

    QComboBox *m_list;
    QMenu *m_menu;
    QAction *m_refresh;
};
