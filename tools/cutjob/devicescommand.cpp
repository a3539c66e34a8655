// "cutjob devices": lists the attached cutters by instance id. A cutter that is attached but
// may not be opened is listed marked ("SN0001 — no permission"), and a line on standard error
// says what to do, since a missing udev rule is the usual reason and nothing else would show
// it. With no cutter at all, standard error says so too (the exit status stays 0: an empty
// list is an answer, not a failure).
#include "tools/cutjob/devicescommand.h"

#include "app/commandreport.h"
#include "tools/cutjob/commandhelp.h"
#include "usb/cutterport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

constexpr int kUsageError = 2;

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DevicesCommand)
};

} // namespace

int runDevices(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("List the instance ids of the attached cutters, one per line."));
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "cutjob devices: %s\n", parser.errorText().toLocal8Bit().constData());
        return kUsageError;
    }
    if (asksForHelp(parser)) {
        std::fputs(commandHelpText(parser, "devices").toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "cutjob devices: %s\n",
            Text::tr("takes no arguments").toLocal8Bit().constData());
        return kUsageError;
    }

    const std::vector<cutterport::Cutter> cutters = cutterport::findCutters();
    if (cutters.empty())
        std::fprintf(stderr, "cutjob devices: %s\n",
            Text::tr("no cutter attached").toLocal8Bit().constData());
    for (const cutterport::Cutter &cutter : cutters) {
        const QString id = QString::fromStdString(cutter.id);
        if (cutter.status == cutterport::Status::Ok) {
            std::printf("%s\n", cutter.id.c_str());
        } else if (cutter.status == cutterport::Status::AccessDenied) {
            std::printf("%s\n", CommandReport::noPermissionMark(id).toLocal8Bit().constData());
            std::fprintf(stderr, "cutjob devices: %s\n",
                CommandReport::noPermission(id).toLocal8Bit().constData());
        }
    }
    return 0;
}
