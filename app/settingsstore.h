#pragma once

#include "app/settingsvalues.h"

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

// Writes all nineteen keys from the widgets; keys the program does not know stay in the
// file untouched.
void saveSettings(const QString &configPath, const Ui::PluginMW &form);

// The settings as the form holds them now.
SettingsValues formSettings(const Ui::PluginMW &form);
