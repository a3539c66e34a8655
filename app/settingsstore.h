#pragma once

#include "app/settingsvalues.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Ui {
class PluginMW;
}

// The settings panel's widgets are the settings; these copy them from and to the INI file,
// through SettingsValues, which also gives the widgets their ranges and defaults.
//
// Load reads only the keys the operator can change, so the disabled geometry boxes keep
// their defaults and the margins follow the loaded horizontalMark preset. A missing file
// shows the defaults; a missing or malformed key reads as an empty value.
void loadSettings(const QString &configPath, Ui::PluginMW &form);

// Shows these values on the form.
void showSettings(const SettingsValues &values, Ui::PluginMW &form);

// Writes all nineteen keys from the widgets; keys the program does not know stay in the
// file untouched.
void saveSettings(const QString &configPath, const Ui::PluginMW &form);

// The settings as the form holds them now.
SettingsValues formSettings(const Ui::PluginMW &form);

// The drawing program version the form holds: the version box keeps it as its items' data,
// whatever text the box shows.
QString formProgramId(const Ui::PluginMW &form);

// Keeps the form and config.ini alike while the window lives, so that cutjob and the
// Inkscape effects see what the window shows: a changed widget writes its own key at once,
// and a file another program changed since the window last read or wrote it is read into
// the form before the window uses the settings again. Writing only the changed key leaves
// the keys another program wrote as it wrote them.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // Gives the widgets their ranges and the version box its data; reads nothing yet.
    SettingsStore(const QString &configPath, Ui::PluginMW &form, QObject *parent = nullptr);

    // The form from the file, as at start; nothing is written.
    void load();
    // Before a command, or when the panel opens: the form from the file again when another
    // program changed it, the keys the file lacks as they are; nothing is written. True when
    // the form was read again.
    bool refresh();
    // Closing: the form from the file when another program changed it, then all nineteen
    // keys, as every close wrote them.
    void saveAll();

signals:
    // A typed value beyond its range was set to the bound; the text says which and what.
    void clamped(const QString &message);

private:
    struct Stamp
    {
        bool exists = false;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp &other) const
        {
            return exists == other.exists && modified == other.modified && size == other.size;
        }
        bool operator!=(const Stamp &other) const { return !(*this == other); }
    };
    Stamp stamp() const;

    void watchWidgets();
    void watchClamping();
    void changed(SettingsValues::Key key);

    QString m_configPath;
    Ui::PluginMW &m_form;
    Stamp m_seen; // the file as the window last read or wrote it
    bool m_loading = false;
};
