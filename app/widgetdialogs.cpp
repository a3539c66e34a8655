#include "app/widgetdialogs.h"

#include <QFileDialog>
#include <QMessageBox>

void WidgetDialogs::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

bool WidgetDialogs::confirm(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::information(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

QString WidgetDialogs::saveFileName(
    QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}
