/*
 * Keeps a combo box in step with the attached cutters. The id and the denied flag live in item
 * data, and show() derives text and tooltip from them, so marking or translating an entry does not
 * change which cutter it stands for. refresh() updates entries in place, which keeps the
 * operator's choice while its cutter stays listed.
 */
#include "app/cutterlist.h"

#include "app/commandreport.h"
#include "usb/cutterdiscovery.h"

#include <QComboBox>
#include <QSet>

namespace {

// addItem() stores its user data under Qt::UserRole, so the id must keep this role for idAt() to
// find it.
constexpr int kIdRole = Qt::UserRole;
constexpr int kDeniedRole = Qt::UserRole + 1;

} // namespace

CutterList::CutterList(QComboBox *box)
    : m_box(box)
{ }

void CutterList::refresh(CutterDiscovery &discovery)
{
    QSet<QString> denied;
    for (const CutterDiscovery::Listed &cutter : discovery.listCutters()) {
        int index = find(cutter.id);
        if (index < 0) {
            m_box->addItem(QString(), cutter.id);
            index = m_box->count() - 1;
        }
        // The flag has to be stored before show(), which reads it to choose the text. A new entry
        // has an empty text until then.
        m_box->setItemData(index, !cutter.permitted, kDeniedRole);
        show(index);
        if (!cutter.permitted)
            denied.insert(cutter.id);
    }
    // The index advances only past an entry that stays, because a removal moves the next one into
    // the same place. Denied cutters are kept without asking whether they are present.
    for (int index = 0; index < m_box->count();) {
        const QString id = idAt(index);
        if (denied.contains(id) || discovery.isCutterPresent(id))
            ++index;
        else
            m_box->removeItem(index);
    }
}

QString CutterList::chosen() const
{
    const int index = m_box->currentIndex();
    return index < 0 ? QString() : idAt(index);
}

bool CutterList::chosenIsDenied() const
{
    // With nothing chosen the data is an invalid QVariant, which reads as false.
    return m_box->currentData(kDeniedRole).toBool();
}

void CutterList::retranslate()
{
    for (int index = 0; index < m_box->count(); ++index)
        show(index);
}

QString CutterList::idAt(int index) const
{
    const QVariant id = m_box->itemData(index, kIdRole);
    return id.isValid() ? id.toString() : m_box->itemText(index);
}

int CutterList::find(const QString &id) const
{
    for (int index = 0; index < m_box->count(); ++index) {
        if (idAt(index) == id)
            return index;
    }
    return -1;
}

void CutterList::show(int index)
{
    const QString id = idAt(index);
    const bool denied = m_box->itemData(index, kDeniedRole).toBool();
    m_box->setItemText(index, denied ? CommandReport::noPermissionMark(id) : id);
    // An invalid QVariant clears the tooltip left from when the cutter was denied.
    m_box->setItemData(
        index, denied ? CommandReport::noPermission(id) : QVariant(), Qt::ToolTipRole);
}
