#pragma once

#include <QString>

// A file name as a message shows it: native separators, and every control character written
// as an escape (\n, \t, \x1b, ...), so that a name cannot move the cursor, recolour the
// terminal or forge a second line of output.
QString shownName(const QString &path);
