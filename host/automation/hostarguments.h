#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Conversions of automation arguments to the types a member declares. Each gives no value
// when the argument cannot stand for that type, so that a member refuses it instead of
// working with a made-up 0.

// A finite number (ints, doubles, numeric text).
std::optional<double> doubleArgument(const QVariant &value);
// A whole number (enums are passed as ints).
std::optional<int> intArgument(const QVariant &value);
// A bool, or a number read as one.
std::optional<bool> boolArgument(const QVariant &value);
// Text.
std::optional<QString> textArgument(const QVariant &value);

// The number of arguments a member string declares: "Item(int)" takes one, "Refresh()"
// and the property form "SizeWidth" none.
int declaredArgumentCount(const QString &member);
