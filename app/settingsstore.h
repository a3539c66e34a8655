#pragma once

#include <QString>

namespace Ui {
class PluginMW;
}

// The settings panel's widgets are the settings; these copy them from and to the INI file.
//
// Load reads only the keys the operator can change, so the disabled geometry boxes keep
// their form defaults and the margins follow the loaded horizontalMark preset. A missing
// file leaves every widget as it is; a missing or malformed key reads as an empty value.
void loadSettings(const QString &configPath, Ui::PluginMW &form);

// Writes all nineteen keys from the widgets; keys the program does not know stay in the
// file untouched.
void saveSettings(const QString &configPath, const Ui::PluginMW &form);
