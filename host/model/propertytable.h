#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// An ordered set of typed, named properties (settings objects, export filters, option
// structures). A value is accepted only under a known name and only when it converts to
// the property's type and passes the property's check.
class PropertyTable
{
public:
    using Check = std::function<bool(const QVariant &converted)>;

    // Declares a property; its type is the type of the default value.
    void define(const QString &name, const QVariant &defaultValue, Check check = {});

    bool set(const QString &name, const QVariant &value);
    // An invalid value for an unknown name.
    QVariant value(const QString &name) const;
    bool contains(const QString &name) const;
    QStringList names() const;

private:
    struct Property
    {
        QString name;
        QVariant value;
        Check check;
    };
    int indexOf(const QString &name) const;

    QVector<Property> m_properties;
};
