/*
 * Stores the calls made on automation objects in order and turns them into text lines that tests
 * can compare. CallLog::lines() asks each RecordedCall for its text, which in turn formats every
 * value through recordedValueText().
 */
#include "tests/support/calllog.h"

#include <QLocale>

QString recordedValueText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("<none>");
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.userType() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QString RecordedCall::objectName() const
{
    // Arguments in a segment ("ExportEx(...)[C:/file.plt, ...]") may hold slashes too.
    int depth = 0;
    // Stays -1 when no slash lies outside brackets, so mid(0) returns the whole path, as for
    // "app". "app/Open()[C:/a.plt]" is cut at index 3, giving "Open()[C:/a.plt]".
    int slash = -1;
    for (int i = 0; i < objectPath.size(); ++i) {
        const QChar c = objectPath.at(i);
        if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']'))
            --depth;
        else if (c == QLatin1Char('/') && depth == 0)
            slash = i;
    }
    return objectPath.mid(slash + 1);
}

QString RecordedCall::text(bool fullPath) const
{
    const QString object = fullPath ? objectPath : objectName();
    if (kind == Kind::Property)
        return QStringLiteral("%1 .%2 = %3")
            .arg(object, member, recordedValueText(arguments.value(0)));

    QStringList values;
    for (const QVariant &argument : arguments)
        values << recordedValueText(argument);
    QString line = object + QLatin1Char(' ') + member;
    if (!values.isEmpty())
        line += QLatin1Char(' ') + values.join(QStringLiteral(", "));
    if (kind == Kind::Query)
        line += objectReturned ? QStringLiteral(" -> object") : QStringLiteral(" -> null");
    return line;
}

void CallLog::append(const RecordedCall &call)
{
    m_calls.append(call);
}

int CallLog::nextObjectId()
{
    return ++m_lastObjectId;
}

void CallLog::clear()
{
    // The id counter is kept, so objects created after a clear never reuse an earlier id.
    m_calls.clear();
}

QStringList CallLog::lines(bool fullPath) const
{
    QStringList result;
    for (const RecordedCall &call : m_calls)
        result << call.text(fullPath);
    return result;
}
