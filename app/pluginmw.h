#pragma once

#include "app/cutjobpipeline.h"
#include "app/languagesetting.h"
#include "app/sendqueue.h"
#include "app/stripdrag.h"
#include "app/windowmenu.h"
#include "app/windowservices.h"
#include "cutdata/units.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CdrControl;
class CutterList;
class CutterListMenu;
class CutterTransfer;
class CutterWatcher;
class MessageLog;
class MessagesDialog;
class JobHistoryDialog;
struct HistoryEntry;
class QPushButton;
class SettingsStore;
class StatusLine;
class SendButton;
class WindowDocuments;
class WindowJobHistory;

namespace Ui {
class PluginMW;
}

// The main window: a frameless, always-on-top strip with the command buttons, the settings
// panel and the job preview. Its form widgets are the live settings. The window shows what
// happens (status line, messages, previews); the work lives in the classes it drives: the
// job pipeline, the send queue, the documents, the job history and the menu.
class PluginMW : public QMainWindow
{
    Q_OBJECT

public:
    // What the window reaches outside itself; tests replace each part.
    using Services = WindowServices;
    // The hand-over of one job to the USB worker, as the send queue makes it.
    using Transfer = WindowServices::Transfer;

    explicit PluginMW(QWidget *parent = nullptr);
    explicit PluginMW(Services services, QWidget *parent = nullptr);
    ~PluginMW() override;

    // Pushes the margin and mark settings into the page and mark previews and repaints.
    // Connected explicitly to the settings' change signals, not bound by name.
    void on_painter_configChanged();

    // Makes the window its preview state: full size with the job preview and without the
    // settings panel. The send command calls it before it fills the preview.
    void showJobPreview();
    // Back to the compact strip when the job preview shows; the settings panel stays.
    void closeJobPreview();

    // Brings macName in line with the attached cutters: adds new ids at the end, marks those
    // this user may not open, and drops the ids whose cutter is gone.
    void refreshCutterList();

    // Opens a drawing through the services, as a drop or the menu's Open does, and notes it
    // among the recent documents; false with the reason in `error`. Shows only what the
    // drawing program could not take from the drawing, on the status line.
    bool openDocument(const QString &path, QString *error);

    // The transfers this window started that have not ended yet, oldest first.
    QList<CutterTransfer *> activeTransfers() const;

    // Stores the language choice and applies it at once: the form and every text the window
    // set itself follow on the language-change event.
    void chooseLanguage(LanguageSetting::Choice choice);
    LanguageSetting::Choice languageChoice() const { return language; }

private slots:
    void on_generateMark_clicked();
    void on_generateBoundary_clicked();
    void on_printOut_clicked();
    void on_saveAsFile_clicked();
    void on_configCenter_clicked();
    void on_sendToCutter_clicked();
    void on_minBtn_clicked();
    void on_exitBtn_clicked();
    void on_horizontalMark_stateChanged(int arg1);
    void on_blankCut_stateChanged(int arg1);
    void on_createEdge_stateChanged(int arg1);
    void on_publishToPDF_stateChanged(int arg1);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Closing while a job is still going out asks first, and then stops it before closing.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A new translation: the form's texts and the window's own texts again.
    void changeEvent(QEvent *event) override;
    // Right click: Open..., the recent documents, Open data folder, Language, About.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A single .svg file dropped on the window opens as the active document, where the
    // services can open documents.
    // A drop is always a copy: the dropped file stays where it is.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    using CommandWork = void (PluginMW::*)(CdrControl &control);

    // The construction: the form with its settings, the status line and the send queue, the
    // menu's entries, and the connections that keep the previews up to date.
    void setUpForm();
    void setUpStatusAndSending();
    WindowMenu::Entries menuEntries();
    void connectForm();

    // The commands (pluginmwcommands.cpp). The frame every drawing-program command shares:
    // the button stays disabled while the command runs, and an unreachable drawing program
    // ends it with a warning.
    void runCommand(QPushButton *button, CommandWork work);

    // The work of each command once the drawing program is connected.
    void generateMarkWork(CdrControl &control);
    void generateBoundaryWork(CdrControl &control);
    void printOutWork(CdrControl &control);
    void saveAsFileWork(CdrControl &control);
    void sendToCutterWork(CdrControl &control);
    // The job the send command made, in the preview.
    void showSendPreview(const CutJobPipeline &pipeline);

    // The mode, sort and compensation distances as the form holds them now.
    JobSettings jobSettings() const;
    // Says why the pipeline gives no job to save or send; false when it gives one.
    bool refusedJob(const CutJobPipeline &pipeline);

    void report(const QString &text, bool failed, const QString &detail = QString());

    // Documents: the title and tooltip that name the active one.
    QString documentPath() const;
    void updateDocument();
    void openDocumentReporting(const QString &path);
    void chooseDocument();
    void showDataFolder();
    void showAbout();
    void showMessages();
    // The calibration dialog; its correction goes to config.ini, or a calibration sheet is
    // made: written where the operator chooses, opened and given its marks.
    void editCalibration();
    void makeCalibrationSheet();
    void showJobHistory();
    // Sends a job of the history again to the chosen cutter, or what is left of it.
    void sendFromHistory(const QString &id, bool resume);
    // Keeps a job saved or sent in the history; its id, or nothing (the status line says why).
    std::optional<QString> keepJob(const QByteArray &text, const JobSettings &settings,
        const std::function<void(HistoryEntry &)> &fill);
    // The form's texts and every text the window sets itself, in the language now installed.
    void retranslate();

    // Sending: what a click on the busy send button offers (false: the command stops here),
    // and what the window shows of the jobs the send queue carries out.
    bool answerBusySend(const QString &cutter);
    void connectSendQueue();
    void updateSendButton();
    // The preview showed a job that has now ended: the window goes back to its compact strip.
    void closePreviewOfEndedJob();

    void createDataFolders();

    QString dataDir;
    QString jobsDir;
    QString pageInfoDir;
    QString pltPath;
    QString configPath;
    double mmPerInch = kMmPerInch;
    QSize minSize{ 341, 91 };
    QSize maxSize{ 341, 591 };
    StripDrag drag; // of the window by its strip of buttons
    std::unique_ptr<Ui::PluginMW> ui;

    Services services;
    std::unique_ptr<WindowDocuments> documents; // the active one, where dialogs start
    CutterWatcher *cutterWatcher = nullptr;
    std::unique_ptr<CutterList> cutterList; // what macName shows
    SettingsStore *settingsStore = nullptr; // the form and config.ini kept alike
    CutterListMenu *cutterListMenu = nullptr;
    StatusLine *statusLine = nullptr;
    MessageLog *messageLog = nullptr; // every text of the status line since the window opened
    QPointer<MessagesDialog> messagesDialog;
    std::unique_ptr<SendButton> sendButton; // what the send button shows of the jobs
    std::unique_ptr<WindowMenu> windowMenu; // the right-click menu
    std::unique_ptr<WindowJobHistory> jobHistory; // its limits read anew before each use
    JobHistoryDialog *historyDialog = nullptr;
    LanguageSetting::Choice language = LanguageSetting::Choice::System;
    QString sendCutter; // the cutter the running send command was started for
    CutterTransfer *previewedJob = nullptr; // the sent job the preview shows
    SendQueue *sendQueue = nullptr; // the jobs going out to the cutters
};
