// The cutter queues of CUPS from the command line. A queue is raw, so the scheduler hands the
// job text to the cutcompanion backend untouched; shared, other machines reach it as
// ipp://HOST/printers/NAME.
#include "tools/cutjob/queuecommand.h"

#include "cupsqueue/cupscutter.h"
#include "cupsqueue/queueadmin.h"
#include "tools/cutjob/commandhelp.h"
#include "usb/cutterport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSysInfo>

#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;
constexpr int kNoCutter = 3;

// Gives the free functions here a tr() with the translation context "QueueCommand".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(QueueCommand)
};

// Hands the code back so that callers can report and return in one statement.
int fail(const QString &message, int code)
{
    std::fprintf(stderr, "cutjob queue: %s\n", message.toLocal8Bit().constData());
    return code;
}

// Remarks go to stderr, which leaves stdout to the queue names and list lines that a script may
// read.
void say(const QString &message)
{
    std::fprintf(stderr, "cutjob queue: %s\n", message.toLocal8Bit().constData());
}

// True means the command goes on. False means the caller returns `code` at once: kDone after help
// was printed, kUsageError after a bad option. Options, arguments and the description must be
// added to the parser before this call, since both the parsing and the help text draw on them.
bool parse(QCommandLineParser &parser, const QStringList &arguments, const char *command, int *code)
{
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        *code = fail(parser.errorText(), kUsageError);
        return false;
    }
    if (asksForHelp(parser)) {
        std::fputs(commandHelpText(parser, command).toLocal8Bit().constData(), stdout);
        *code = kDone;
        return false;
    }
    return true;
}

// The cutter a queue is made for without --device: the first one attached, whether or not
// this user may open it (the printing system's user may).
QString firstAttached()
{
    const std::vector<cutterport::Cutter> cutters = cutterport::findCutters();
    return cutters.empty() ? QString() : QString::fromStdString(cutters.front().id);
}

// Settles the cutter first, because the default queue name is derived from its id, and checks the
// name before the print server is asked for anything.
int runAdd(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Add a raw CUPS queue for a cutter: jobs sent to it reach the cutter byte for "
                 "byte, one after the other."));
    parser.addOption({ QStringLiteral("device"),
        Text::tr("The instance id of the cutter (see 'cutjob devices'); without it the first "
                 "cutter attached."),
        QStringLiteral("ID") });
    parser.addOption({ QStringLiteral("name"), Text::tr("The queue's name (default: cutter-ID)."),
        QStringLiteral("NAME") });
    parser.addOption({ QStringLiteral("share"),
        Text::tr("Share the queue: other machines reach it as ipp://HOST/printers/NAME.") });
    int code = kDone;
    if (!parse(parser, arguments, "queue add", &code))
        return code;
    if (!parser.positionalArguments().isEmpty())
        return fail(Text::tr("queue add takes no file"), kUsageError);
    QString id = parser.value(QStringLiteral("device"));
    // value() is empty both for a missing option and for an empty one. Only isSet() tells them
    // apart, so an empty id given by hand is refused instead of falling back to the first cutter.
    if (parser.isSet(QStringLiteral("device")) && id.isEmpty())
        return fail(Text::tr("--device needs an instance id"), kUsageError);
    if (id.isEmpty())
        id = firstAttached();
    // Reached only without --device, when no attached cutter was found.
    if (id.isEmpty())
        return fail(Text::tr("no cutter attached: plug it in or name it with --device"), kNoCutter);

    cupsqueue::NewQueue queue;
    queue.cutterId = id;
    queue.name = parser.isSet(QStringLiteral("name")) ? parser.value(QStringLiteral("name"))
                                                      : cupscutter::defaultQueueName(id);
    queue.share = parser.isSet(QStringLiteral("share"));
    // Covers the default name as well as one given with --name.
    if (!cupscutter::isValidQueueName(queue.name))
        return fail(cupsqueue::invalidQueueName(queue.name), kUsageError);
    QString error;
    if (!cupsqueue::addCutterQueue(queue, &error))
        return fail(error, kRefused);
    // The bare name is the only thing written to stdout, so a script can capture it even when
    // --name was left out.
    std::printf("%s\n", queue.name.toLocal8Bit().constData());
    if (!queue.share) {
        say(Text::tr("queue %1 added for the cutter %2").arg(queue.name, id));
        return kDone;
    }
    // The three-argument arg() fills all places in one pass: %1 may appear twice, and a percent
    // sign in a name is not taken for a place marker.
    say(Text::tr("queue %1 added for the cutter %2, shared as ipp://%3/printers/%1")
            .arg(queue.name, id, QSysInfo::machineHostName()));
    // The queue exists by now, so a server that does not share yet earns a hint and the exit code
    // stays 0.
    if (!cupsqueue::schedulerSharesQueues())
        say(Text::tr("the print server shares no queues yet: run 'cupsctl --share-printers' "
                     "for other machines to reach it"));
    return kDone;
}

int runRemove(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr("Remove a cutter queue."));
    parser.addPositionalArgument(QStringLiteral("NAME"), Text::tr("The queue to remove."));
    int code = kDone;
    if (!parse(parser, arguments, "queue remove", &code))
        return code;
    // No name and several names are both refused, so one call removes one queue at most.
    if (parser.positionalArguments().size() != 1)
        return fail(Text::tr("queue remove takes exactly one queue name"), kUsageError);
    QString error;
    if (!cupsqueue::removeCutterQueue(parser.positionalArguments().first(), &error))
        return fail(error, kRefused);
    return kDone;
}

// Prints one line per queue: the name, a URI, then a word for each state that applies. A local
// queue that is shared and stopped ends in "shared stopped"; a local, unshared queue that runs and
// accepts jobs shows no word at all.
int runList(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("List the cutter queues CUPS knows, its own and the shared ones it finds on "
                 "the network: name, where the jobs go, and its state."));
    int code = kDone;
    if (!parse(parser, arguments, "queue list", &code))
        return code;
    if (!parser.positionalArguments().isEmpty())
        return fail(Text::tr("queue list takes no arguments"), kUsageError);
    QVector<cupsqueue::CutterQueue> queues;
    QString error;
    // A failed query is an error with exit code 1, unlike an empty answer, which is a success with
    // a remark on stderr.
    if (!cupsqueue::listCutterQueues(&queues, &error))
        return fail(error, kRefused);
    if (queues.isEmpty())
        say(Text::tr("no cutter queue"));
    for (const cupsqueue::CutterQueue &queue : queues) {
        // A local queue shows the device its jobs go to; one found on the network shows the
        // address of the queue itself.
        QString line = queue.name + QLatin1Char(' ') + (queue.local ? queue.deviceUri : queue.uri);
        if (queue.shared)
            line += QLatin1Char(' ') + Text::tr("shared");
        if (!queue.local)
            line += QLatin1Char(' ') + Text::tr("network");
        if (queue.stopped)
            line += QLatin1Char(' ') + Text::tr("stopped");
        // Independent of "stopped": a queue can be stopped and still accept jobs, or run and
        // reject them, so both are tested.
        if (!queue.accepting)
            line += QLatin1Char(' ') + Text::tr("rejecting");
        std::printf("%s\n", line.toLocal8Bit().constData());
    }
    return kDone;
}

} // namespace

int runQueue(const QStringList &arguments)
{
    // value() gives an empty string when no action was typed, which the last statement turns into
    // a question.
    const QString action = arguments.value(1);
    QStringList rest = arguments;
    // Drops the action but keeps the program name in front, because the parser skips the first
    // element. For example, "cutjob add --share" becomes "cutjob --share".
    if (rest.size() > 1)
        rest.removeAt(1);
    if (action == QLatin1String("add"))
        return runAdd(rest);
    if (action == QLatin1String("remove"))
        return runRemove(rest);
    if (action == QLatin1String("list"))
        return runList(rest);
    // Answered here because no parser runs before an action is chosen; each action handles its own
    // --help.
    if (action == QLatin1String("--help") || action == QLatin1String("-h")) {
        std::fputs(Text::tr("Usage: cutjob queue add [--device ID] [--name NAME] [--share]\n"
                            "       cutjob queue remove NAME\n"
                            "       cutjob queue list\n")
                       .toLocal8Bit()
                       .constData(),
            stdout);
        return kDone;
    }
    return fail(action.isEmpty() ? Text::tr("add, remove or list?")
                                 : Text::tr("unknown action %1: add, remove or list").arg(action),
        kUsageError);
}
