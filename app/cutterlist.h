#pragma once

#include <QString>

class CutterDiscovery;
class QComboBox;

// The window's list of attached cutters, kept in its combo box. Each entry is a cutter's
// instance id; a cutter this user may not open is shown marked ("SN0001 — no permission"),
// with what to do as its tooltip, so that the operator sees it is there and why it cannot
// be used. Entries added by their text alone (as the screenshots do) count as cutters that open.
class CutterList
{
public:
    explicit CutterList(QComboBox *box);

    // Adds new cutters at the end, marks or unmarks the listed ones, and drops those that
    // neither open now nor are listed as attached without permission.
    void refresh(CutterDiscovery &discovery);

    // The instance id of the chosen cutter; empty when none is listed.
    QString chosen() const;
    // Whether the chosen cutter is one this user may not open.
    bool chosenIsDenied() const;

    // The marks and tooltips again, in the language now installed.
    void retranslate();

private:
    QString idAt(int index) const;
    int find(const QString &id) const;
    void show(int index);

    QComboBox *m_box;
};
