/*
 * Builds the shown text in one pass over the UTF-16 units of the native path, replacing control
 * characters and direction marks with visible escapes and copying the rest unchanged.
 */
#include "fileio/shownname.h"

#include <QDir>

namespace {

// Line separators and the marks that turn the direction of the text that follows.
bool isLineOrDirectionControl(ushort code)
{
    return code == 0x2028 || code == 0x2029 || (code >= 0x202a && code <= 0x202e)
        || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString shownName(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    QString shown;
    shown.reserve(native.size());
    for (const QChar c : native) {
        const ushort code = c.unicode();
        // Where a backslash is not the separator it is doubled, so a name holding a backslash and
        // an n shows as \\n, distinct from the \n of a real line feed.
        if (c == QLatin1Char('\\') && QDir::separator() != QLatin1Char('\\'))
            shown += QStringLiteral("\\\\");
        else if (code == '\n')
            shown += QStringLiteral("\\n");
        else if (code == '\t')
            shown += QStringLiteral("\\t");
        else if (code == '\r')
            shown += QStringLiteral("\\r");
        else if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (isLineOrDirectionControl(code))
            shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
