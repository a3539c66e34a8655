/*
 * Converts loosely typed automation arguments, giving no value where they do not fit. Whole
 * numbers and most bools go through doubleArgument, which first lets isNumeric judge the variant's
 * type. declaredArgumentCount works on member strings instead, and HostObject uses it when a
 * member is registered.
 */
#include "host/automation/hostarguments.h"

#include <climits>
#include <cmath>

namespace {

// A QByteArray is not listed, so numeric text in one is refused as a number although textArgument
// accepts it.
bool isNumeric(const QVariant &value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<double> doubleArgument(const QVariant &value)
{
    if (!isNumeric(value))
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text such as "inf" or "nan" can convert successfully, so finiteness needs its own test.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> intArgument(const QVariant &value)
{
    const std::optional<double> number = doubleArgument(value);
    // The range is tested before the cast, which is undefined for a double outside int. "3" and
    // 3.0 give 3; 2.5 gives nothing.
    if (!number || *number != std::trunc(*number) || *number < INT_MIN || *number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<bool> boolArgument(const QVariant &value)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    // Text is refused here, or "1" would pass as a number below.
    if (value.userType() == QMetaType::QString)
        return std::nullopt;
    const std::optional<double> number = doubleArgument(value);
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

std::optional<QString> textArgument(const QVariant &value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return value.toString();
    default:
        return std::nullopt;
    }
}

int declaredArgumentCount(const QString &member)
{
    const int open = member.indexOf(QLatin1Char('('));
    if (open < 0)
        return 0;
    const int close = member.lastIndexOf(QLatin1Char(')'));
    if (close < open)
        return 0;
    const QString inside = member.mid(open + 1, close - open - 1).trimmed();
    // Three commas mean four arguments; empty brackets need their own case, or they would count as
    // one.
    return inside.isEmpty() ? 0 : inside.count(QLatin1Char(',')) + 1;
}
