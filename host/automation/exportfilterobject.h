#pragma once

#include "host/automation/propertyobject.h"

class HostDocument;

// The plotter export started by an export call: its properties are the plot options, and
// "Finish()" writes the file.
class ExportFilterObject : public PropertyObject
{
public:
    // What is exported: the printable layers of the active page, or the selection.
    enum Range
    {
        AllPages = 0,
        CurrentPage = 1,
        Selection = 2
    };
    static constexpr int pltFilter = 1281;

    // Null for another filter, another range or an empty file name.
    static AutomationHandle start(const std::shared_ptr<HostDocument> &document,
        const QString &fileName, int filter, int range);

    ExportFilterObject(
        const std::shared_ptr<HostDocument> &document, const QString &fileName, Range range);

protected:
    bool isAlive() const override { return !m_document.expired(); }

private:
    // Writes the whole file or, on failure, leaves any earlier file as it was.
    bool finish() const;

    std::weak_ptr<HostDocument> m_document;
    QString m_fileName;
    Range m_range;
};
