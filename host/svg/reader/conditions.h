#pragma once

#include "host/svg/reader/elementtree.h"

#include <QStringList>

// The conditions by which a switch chooses the child it shows, evaluated as librsvg does:
// requiredExtensions (no extension is known), requiredFeatures (the SVG 1.1 features a
// static renderer has) and systemLanguage (against the user's languages).
namespace svgreader {

// The user's languages as language ranges ("de", "en-US"), from LC_ALL, or else
// LC_MESSAGES and LANG followed by LANGUAGE; the C and POSIX locales name none.
QStringList userLanguages();

// Whether each condition the element sets holds.
bool conditionsHold(const Node &node, const QStringList &languages);

} // namespace svgreader
