#include "host/output/hostprintsettings.h"

#include "host/drawinghost.h"
#include "host/model/hostpage.h"
#include "host/output/pagerenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace {

bool hasGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

HostPrintSettings::HostPrintSettings() = default;
HostPrintSettings::~HostPrintSettings() = default;

bool HostPrintSettings::showDialog()
{
    QPrinter *current = printer();
    return current && DrawingHost::instance().answerPrintDialog(*current);
}

bool HostPrintSettings::printOut(const HostPage &page)
{
    QPrinter *current = printer();
    if (!current)
        return false;
    current->setFullPage(true);
    QPainter painter;
    if (!painter.begin(current))
        return false;
    paintPrintableLayers(painter, page, current->resolution());
    return painter.end();
}

QPrinter *HostPrintSettings::printer()
{
    if (!m_printer && hasGuiApplication())
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}
