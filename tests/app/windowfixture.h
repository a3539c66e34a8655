#pragma once

// Stand-ins for what the main window reaches outside itself, and a window built on them
// whose data folder lies in a temporary folder.
#include "app/cuttertransfer.h"
#include "app/dialogs.h"
#include "app/pluginmw.h"
#include "app/statusline.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/output/hostprintsettings.h"
#include "usb/cutterdiscovery.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Answers every dialog as set and records, in order, what was asked.
struct RecordingDialogs : Dialogs
{
    struct Message
    {
        QString title;
        QString text;
    };
    QList<Message> warnings;
    QList<Message> informations;
    QStringList log;
    bool confirmAnswer = false;
    QString saveAnswer;
    QString openAnswer;
    QList<int> chooseAnswers; // taken in order; none left: the box is closed (-1)

    void warning(QWidget *, const QString &title, const QString &text) override
    {
        warnings.append({ title, text });
        log << QStringLiteral("warning %1 %2").arg(title, text);
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        informations.append({ title, text });
        log << QStringLiteral("information %1").arg(title);
    }
    bool confirm(QWidget *, const QString &title, const QString &text) override
    {
        log << QStringLiteral("confirm %1 %2").arg(title, text);
        return confirmAnswer;
    }
    int choose(QWidget *, const QString &title, const QString &text, const QStringList &choices,
        QuestionUpdates *updates) override
    {
        log << QStringLiteral("choose %1 [%2]").arg(title, choices.join(QLatin1Char('|')));
        lastQuestion = text;
        liveTexts.clear();
        questionEnded = false;
        if (updates && whileChoosing) {
            // What a box that is up shows as the jobs go on.
            QObject::connect(updates, &QuestionUpdates::textChanged,
                [this](const QString &shown) { liveTexts << shown; });
            whileChoosing();
            if (updates->isOver()) {
                questionEnded = true;
                return -1;
            }
        }
        return chooseAnswers.isEmpty() ? -1 : chooseAnswers.takeFirst();
    }
    QString saveFileName(
        QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        log << QStringLiteral("save %1 [%2] %3").arg(caption, folder, filter);
        return saveAnswer;
    }
    QString openFileName(
        QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        log << QStringLiteral("open %1 [%2] %3").arg(caption, folder, filter);
        return openAnswer;
    }

    CalibrationChoice editCalibration(QWidget *, CalibrationEntry *entry) override
    {
        log << QStringLiteral("calibration %1 %2 %3 %4")
                   .arg(entry->x)
                   .arg(entry->y)
                   .arg(entry->scaleX)
                   .arg(entry->scaleY);
        if (calibrationAnswer == CalibrationChoice::Apply)
            *entry = calibrationEntry;
        return calibrationAnswer;
    }

    QString lastQuestion;
    // Run while a question with updates is up, as the event loop would run meanwhile; what
    // the box then showed, and whether it closed because the thing it asked about ended.
    std::function<void()> whileChoosing;
    QStringList liveTexts;
    bool questionEnded = false;
    CalibrationChoice calibrationAnswer = CalibrationChoice::Cancel;
    CalibrationEntry calibrationEntry;
};

// Transfers the window hands over, kept so that a test can report progress and ends as the
// USB worker would.
struct RecordingTransfers
{
    struct Started
    {
        QPointer<CutterTransfer> transfer;
        QString deviceId;
        QString jobText;
        int cancelRequests = 0;
    };
    QList<std::shared_ptr<Started>> started;

    PluginMW::Transfer service()
    {
        return [this](CutterTransfer &transfer, const QString &jobText) {
            auto record = std::make_shared<Started>();
            record->transfer = &transfer;
            record->deviceId = transfer.deviceId();
            record->jobText = jobText;
            transfer.setCancelHandler([record] { ++record->cancelRequests; });
            started << record;
        };
    }

    // Ends the transfer as the worker would report it.
    static void finish(
        const Started &record, cutterport::Status status, qint64 bytes, const char *message = "")
    {
        QVERIFY(record.transfer);
        record.transfer->markFinished(
            cutterport::WriteResult{ status, std::size_t(bytes), message });
    }
};

// The cutters a fake discovery reports; the window creates one discovery per refresh.
struct FakeCutters
{
    QStringList listed;
    QSet<QString> denied; // listed, but this user may not open them
    QSet<QString> present;
    int created = 0;
    int deleted = 0;
};

class FakeDiscovery : public CutterDiscovery
{
public:
    explicit FakeDiscovery(FakeCutters &cutters)
        : cutters(cutters)
    {
        ++cutters.created;
    }
    ~FakeDiscovery() override { ++cutters.deleted; }
    QVector<Listed> listCutters() override
    {
        QVector<Listed> listed;
        for (const QString &id : cutters.listed)
            listed.append({ id, !cutters.denied.contains(id) });
        return listed;
    }
    bool isCutterPresent(const QString &instanceId) override
    {
        return cutters.present.contains(instanceId);
    }

private:
    FakeCutters &cutters;
};

// A window on the embedded drawing host, as the program starts it on Linux.
struct WindowFixture
{
    WindowFixture() { setApplicationFactory(createHostApplication); }

    QTemporaryDir documents;
    FakeCutters cutters;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();

    QString dataDir() const { return documents.path() + QStringLiteral("/TalvikCommonPlugin/"); }
    QString configPath() const { return dataDir() + QStringLiteral("config.ini"); }

    PluginMW::Services services()
    {
        PluginMW::Services services;
        services.dataParent = documents.path();
        services.discovery = [this] { return std::make_unique<FakeDiscovery>(cutters); };
        services.dialogs = dialogs;
        services.openDocument = [](const QString &path, QString *error) {
            return DrawingHost::instance().openDocument(path, error) != nullptr;
        };
        services.currentDocument = [] {
            DrawingHost &host = DrawingHost::instance();
            return host.activeDocument() ? host.filePathOf(host.activeDocument()) : QString();
        };
        services.documentNotes = [] {
            DrawingHost &host = DrawingHost::instance();
            const std::shared_ptr<HostDocument> document = host.activeDocument();
            return document ? host.readerNotes(*document) : QStringList();
        };
        services.printedFile = [] {
            const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
            return document ? document->printSettings()->printedFile() : QString();
        };
        services.openFolder = [this](const QString &folder) {
            shownFolders << folder;
            return showFolders;
        };
        return services;
    }

    QStringList shownFolders;
    bool showFolders = true;

    std::unique_ptr<PluginMW> makeWindow() { return std::make_unique<PluginMW>(services()); }

    // Writes config.ini before the window is built, as an earlier run would have.
    bool writeConfig(const QByteArray &text) const
    {
        if (!QDir().mkpath(dataDir()))
            return false;
        QFile file(configPath());
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
};

template <typename Widget> Widget *child(const QWidget &window, const char *name)
{
    Widget *widget = window.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// What the status line says now, and whether it says it as a failure.
inline QString statusText(const QWidget &window)
{
    return child<StatusLine>(window, "statusLine")->text();
}

inline bool statusFailed(const QWidget &window)
{
    return child<StatusLine>(window, "statusLine")->kind() == StatusLine::Kind::Failed;
}
