#include "app/pluginmw.h"

#include "ui_pluginmw.h"

#include "app/calibrationsetting.h"
#include "app/calibrationsheet.h"
#include "app/commandreport.h"
#include "app/cutoptions.h"
#include "app/cutterlist.h"
#include "app/cutterlistmenu.h"
#include "app/cuttertransfer.h"
#include "app/datapaths.h"
#include "app/devicechangemessage.h"
#include "app/dialogs.h"
#include "app/drawingdrop.h"
#include "app/formexplanations.h"
#include "app/jobhistorydialog.h"
#include "app/languagesetting.h"
#include "app/messagelog.h"
#include "app/messagesdialog.h"
#include "app/sendbutton.h"
#include "app/sendquestion.h"
#include "app/settingsfile.h"
#include "app/settingsstore.h"
#include "app/statusline.h"
#include "app/windowdocuments.h"
#include "app/windowjobhistory.h"
#include "corel/cdrcontrol.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "usb/cutterdiscovery.h"
#include "usb/cutterwatcher.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

// Resources compiled into this static library are kept only when something refers to them.
static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

PluginMW::PluginMW(QWidget *parent)
    : PluginMW(Services(), parent)
{ }

PluginMW::PluginMW(Services services, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::PluginMW>())
    , services(Services::withDefaults(std::move(services)))
{
    initResources();
    const DataPaths paths = DataPaths::under(this->services.dataParent);
    dataDir = paths.dataDir;
    jobsDir = paths.jobsDir;
    pageInfoDir = paths.pageInfoDir;
    pltPath = paths.pltPath;
    configPath = paths.configPath;

    // The stored language before the form, so that the form comes up in it.
    language = LanguageSetting::load(configPath);
    if (this->services.installLanguage)
        this->services.installLanguage(LanguageSetting::resolve(language, QLocale::system()));

    setUpForm();
    setUpStatusAndSending();
    jobHistory = std::make_unique<WindowJobHistory>(this->services.dataParent, configPath);
    windowMenu = std::make_unique<WindowMenu>(this, configPath, menuEntries());
    retranslate();
    connectForm();
    on_painter_configChanged();

    createDataFolders();

    // Cutters plugged in or out later refresh the list the same way.
    cutterWatcher = new CutterWatcher(this);
    connect(cutterWatcher, &CutterWatcher::changed, this, &PluginMW::refreshCutterList);
    refreshCutterList();

    // Checked boxes run their bound slots, so presets and icons follow the loaded state.
    settingsStore->load();
    // Passed by as if missing, never opened; the operator hears of it once. The line is
    // short: the name there, the whole path in its tooltip.
    if (SettingsFile::isNotPlainFile(configPath))
        report(SettingsFile::notPlainFileWindowMessage(QFileInfo(configPath).fileName()), true,
            shownName(configPath));
    updateDocument();
}

PluginMW::~PluginMW() = default;

void PluginMW::setUpForm()
{
    // The form's places are fixed in pixels and laid out for 9 pt text, the size its fonts
    // inherit; a larger desktop font would cut its labels off.
    QFont formFont = font();
    formFont.setPointSize(9);
    setFont(formFont);

    // Binds the on_<object>_<signal> slots by name.
    ui->setupUi(this);
    cutterList = std::make_unique<CutterList>(ui->macName);
    settingsStore = new SettingsStore(configPath, *ui, this);
    connect(settingsStore, &SettingsStore::clamped, this,
        [this](const QString &message) { report(message, false); });
    // Beside the panel's nineteen keys, in the program's own section: written as it changes.
    ui->insideFirst->setChecked(CutOptions::load(configPath).insideFirst);
    connect(ui->insideFirst, &QCheckBox::toggled, this, [this](bool on) {
        if (!CutOptions::saveInsideFirst(configPath, on))
            report(SettingsFile::notPlainFileWindowMessage(QFileInfo(configPath).fileName()), true);
    });
    cutterListMenu = new CutterListMenu(ui->macName, [this] { refreshCutterList(); });
#ifndef Q_OS_WIN
    // The embedded host carries out every command whatever version the settings hold: there
    // is nothing to choose, and the box takes its label's place to say what does the work.
    ui->cdrVersionLbl->hide();
    ui->cdrVersion->setGeometry(ui->cdrVersionLbl->x(), ui->cdrVersion->y(),
        ui->cdrVersion->geometry().right() + 1 - ui->cdrVersionLbl->x(), ui->cdrVersion->height());
    ui->cdrVersion->setEnabled(false);
#endif

    setMinimumSize(minSize);
    setMaximumSize(maxSize);
    resize(minSize);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAcceptDrops(bool(services.openDocument));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().width() - width() - 30, 30);

    ui->paintWidget->hide();
    ui->configWidget->hide();
}

void PluginMW::setUpStatusAndSending()
{
    // Over the cutter list, so that no widget of the form moves; above every other child.
    // Two lines from the window's top edge to the button row, clear of the window buttons.
    statusLine = new StatusLine(this);
    statusLine->placeIn(QRect(10, 1, 241, 38), 2);
    documents = std::make_unique<WindowDocuments>(services, configPath, *statusLine);
    messageLog = new MessageLog(this);
    connect(statusLine, &StatusLine::reported, messageLog,
        [this](const QString &text, StatusLine::Kind, const QString &detail) {
            messageLog->add(text, detail);
        });
    sendButton = std::make_unique<SendButton>(ui->sendToCutter);
    // A job sent to a CUPS queue is titled with the document's name.
    sendQueue = new SendQueue(
        [this](CutterTransfer &transfer, const QString &jobText) {
            transfer.setProperty("documentName", QFileInfo(documentPath()).fileName());
            services.transfer(transfer, jobText);
        },
        this);
    connectSendQueue();
}

WindowMenu::Entries PluginMW::menuEntries()
{
    WindowMenu::Entries entries;
    entries.offersOpen = bool(services.openDocument);
    entries.offersLanguage = bool(services.installLanguage);
    entries.open = [this] { chooseDocument(); };
    entries.openRecent = [this](const QString &path) { openDocumentReporting(path); };
    entries.dataFolder = [this] { showDataFolder(); };
    entries.messages = [this] { showMessages(); };
    entries.calibration = [this] { editCalibration(); };
    entries.history = [this] { showJobHistory(); };
    entries.about = [this] { showAbout(); };
    entries.chooseLanguage = [this](LanguageSetting::Choice choice) { chooseLanguage(choice); };
    return entries;
}

void PluginMW::connectForm()
{
    // The button shows the transfer to the cutter chosen in the list.
    connect(ui->macName, &QComboBox::currentTextChanged, this, &PluginMW::updateSendButton);

    const auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    const auto configChanged = [this] { on_painter_configChanged(); };
    for (QDoubleSpinBox *margin : { ui->topDspbx, ui->leftDspbx, ui->rightDspbx, ui->bottomDspbx })
        connect(margin, valueChanged, this, configChanged);
    connect(ui->horizontalMark, &QCheckBox::stateChanged, this, configChanged);
    for (QDoubleSpinBox *mark : { ui->markWidthDspbx, ui->markHeightDspbx, ui->markWeightDspbx })
        connect(mark, valueChanged, this, configChanged);
}

void PluginMW::on_painter_configChanged()
{
    const double markWidth = ui->markWidthDspbx->value();
    const double markHeight = ui->markHeightDspbx->value();
    const double markWeight = ui->markWeightDspbx->value();
    ui->paperView->markWidth = markWidth;
    ui->paperView->markHeight = markHeight;
    ui->paperView->markWeight = markWeight;
    // The mark preview draws two pixels per millimetre.
    ui->markView->markWidth = markWidth * 2.0;
    ui->markView->markHeight = markHeight * 2.0;
    ui->markView->markWeight = markWeight * 2.0;

    ui->paperView->topMargin = ui->topDspbx->value();
    ui->paperView->leftMargin = ui->leftDspbx->value();
    ui->paperView->rightMargin = ui->rightDspbx->value();
    ui->paperView->bottomMargin = ui->bottomDspbx->value();
    repaint();
}

void PluginMW::showJobPreview()
{
    if (!ui->paintWidget->isHidden())
        return;
    resize(maxSize);
    ui->paintWidget->show();
    ui->configWidget->hide();
}

void PluginMW::closeJobPreview()
{
    if (ui->paintWidget->isHidden())
        return;
    ui->paintWidget->hide();
    resize(minSize);
}

void PluginMW::closePreviewOfEndedJob()
{
    if (!previewedJob || sendQueue->jobs().contains(previewedJob))
        return;
    previewedJob = nullptr;
    closeJobPreview();
}

void PluginMW::refreshCutterList()
{
    const std::unique_ptr<CutterDiscovery> discovery = services.discovery();
    if (discovery)
        cutterList->refresh(*discovery);
}

void PluginMW::on_generateMark_clicked()
{
    runCommand(ui->generateMark, &PluginMW::generateMarkWork);
}

void PluginMW::on_generateBoundary_clicked()
{
    runCommand(ui->generateBoundary, &PluginMW::generateBoundaryWork);
}

void PluginMW::on_printOut_clicked()
{
    runCommand(ui->printOut, &PluginMW::printOutWork);
}

void PluginMW::on_saveAsFile_clicked()
{
    runCommand(ui->saveAsFile, &PluginMW::saveAsFileWork);
}

void PluginMW::on_configCenter_clicked()
{
    ui->configCenter->setEnabled(false);
    if (ui->configWidget->isHidden()) {
        settingsStore->refresh();
        resize(maxSize);
        ui->configWidget->show();
    } else {
        resize(minSize);
        ui->configWidget->hide();
    }
    ui->paintWidget->hide();
    ui->configCenter->setEnabled(true);
}

void PluginMW::on_sendToCutter_clicked()
{
    // Held for the whole command: a cutter unplugged while the operator looks at the
    // preview must not turn the send into one to whichever cutter the list shows next.
    const QString cutter = cutterList->chosen();
    // Refused before anything is asked: the operator must learn why this cutter cannot be
    // used, and a send must never turn to another cutter instead.
    if (cutterList->chosenIsDenied()) {
        report(
            CommandReport::notSentNoPermission(cutter), true, CommandReport::noPermission(cutter));
        services.dialogs->warning(this, tr("No permission"), CommandReport::noPermission(cutter));
        return;
    }
    if (!sendQueue->isEmpty() && !answerBusySend(cutter))
        return;
    if (cutter.isEmpty()) {
        report(CommandReport::noCutter(), true);
        return;
    }
    sendCutter = cutter;
    runCommand(ui->sendToCutter, &PluginMW::sendToCutterWork);
}

void PluginMW::on_minBtn_clicked()
{
    showMinimized();
}

void PluginMW::on_exitBtn_clicked()
{
    close();
}

void PluginMW::on_horizontalMark_stateChanged(int arg1)
{
    const SettingsValues::Margins margins = SettingsValues::marginsFor(arg1 != 0);
    ui->topDspbx->setValue(margins.top);
    ui->leftDspbx->setValue(margins.left);
    ui->bottomDspbx->setValue(margins.bottom);
    ui->rightDspbx->setValue(margins.right);
}

void PluginMW::on_blankCut_stateChanged(int arg1)
{
    ui->sendToCutter->setIcon(QIcon(
        arg1 != 0 ? QStringLiteral(":/png/BlankCutBtn.png") : QStringLiteral(":/png/CutBtn.png")));
}

void PluginMW::on_createEdge_stateChanged(int arg1)
{
    ui->generateBoundary->setIcon(QIcon(
        arg1 != 0 ? QStringLiteral(":/png/OutlineBtn.png") : QStringLiteral(":/png/LayerBtn.png")));
}

void PluginMW::on_publishToPDF_stateChanged(int arg1)
{
    ui->printOut->setIcon(QIcon(
        arg1 != 0 ? QStringLiteral(":/png/SavePdfBtn.png") : QStringLiteral(":/png/PrintBtn.png")));
}

void PluginMW::mousePressEvent(QMouseEvent *event)
{
    drag.press(event->button(), event->pos(), QSize(width(), ui->configWidget->y()));
    QMainWindow::mousePressEvent(event);
}

void PluginMW::mouseMoveEvent(QMouseEvent *event)
{
    if (drag.dragging()) {
        const QScreen *screen = QGuiApplication::screenAt(event->globalPos());
        if (!screen)
            screen = this->screen();
        move(drag.position(event->globalPos(), QSize(width(), ui->configWidget->y()),
            screen ? std::optional<QRect>(screen->availableGeometry()) : std::nullopt));
    }
    QMainWindow::mouseMoveEvent(event);
}

void PluginMW::mouseReleaseEvent(QMouseEvent *event)
{
    drag.release();
    QMainWindow::mouseReleaseEvent(event);
}

void PluginMW::closeEvent(QCloseEvent *event)
{
    // Asked once; closing again while the jobs stop closes at once, as the operator insists.
    if (!sendQueue->isEmpty() && !sendQueue->closing()) {
        event->ignore();
        const QString question
            = tr("Closing the window stops sending: the cutter gets part of the job.");
        const SendQuestion asked(*sendQueue, question, QString());
        QuestionUpdates updates;
        asked.follow(updates);
        // Jobs that end while it is asked leave the window open: the status line says how.
        const int choice = services.dialogs->choose(this, tr("Sending"), asked.text(),
            { tr("Stop and close"), tr("Keep sending") }, &updates);
        if (choice != 0)
            return;
        sendQueue->stopForClosing();
        return;
    }
    settingsStore->saveAll();
    event->accept();
}

void PluginMW::showEvent(QShowEvent *event)
{
    // A document opened before the window showed (from the command line) is named at once.
    updateDocument();
    QMainWindow::showEvent(event);
}

void PluginMW::contextMenuEvent(QContextMenuEvent *event)
{
    windowMenu->popup(event->globalPos());
    event->accept();
}

void PluginMW::dragEnterEvent(QDragEnterEvent *event)
{
    if (documents->canOpen() && !DrawingDrop::fileOf(event->mimeData()).isEmpty()
        && DrawingDrop::takeAsCopy(*event))
        event->accept();
    else
        event->ignore();
}

void PluginMW::dragMoveEvent(QDragMoveEvent *event)
{
    if (documents->canOpen() && DrawingDrop::takeAsCopy(*event))
        event->accept();
    else
        event->ignore();
}

void PluginMW::dropEvent(QDropEvent *event)
{
    const QString path = DrawingDrop::fileOf(event->mimeData());
    if (!documents->canOpen() || path.isEmpty() || !DrawingDrop::takeAsCopy(*event)) {
        event->ignore();
        return;
    }
    event->accept();
    openDocumentReporting(path);
}

bool PluginMW::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    if (isDeviceChangeMessage(eventType, message))
        refreshCutterList();
    // The message always goes on to the default handling.
    return QMainWindow::nativeEvent(eventType, message, result);
}

void PluginMW::report(const QString &text, bool failed, const QString &detail)
{
    statusLine->report(text, failed ? StatusLine::Kind::Failed : StatusLine::Kind::Done, detail);
}

// Documents

QString PluginMW::documentPath() const
{
    return documents->active();
}

void PluginMW::updateDocument()
{
    const QString path = documentPath();
    const QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    setWindowTitle(name.isEmpty() ? QString() : tr("%1 — cutcompanion").arg(name));
    ui->macName->setToolTip(name.isEmpty()
            ? QString()
            : tr("Document: %1\nJobs go to the cutter chosen here.").arg(name));
}

bool PluginMW::openDocument(const QString &path, QString *error)
{
    QStringList notes;
    if (!documents->open(path, error, &notes))
        return false;
    updateDocument();
    if (!notes.isEmpty())
        report(CommandReport::openedWithNotes(QFileInfo(path).fileName(), notes), true);
    return true;
}

void PluginMW::openDocumentReporting(const QString &path)
{
    QString error;
    QStringList notes;
    const QString name = QFileInfo(path).fileName();
    if (!documents->open(path, &error, &notes)) {
        report(CommandReport::notOpened(name), true, error);
        services.dialogs->warning(this, tr("警告"), error);
        return;
    }
    updateDocument();
    // What the drawing program left out is worth the longer look of a failure.
    if (notes.isEmpty())
        report(CommandReport::opened(name), false);
    else
        report(CommandReport::openedWithNotes(name, notes), true);
}

void PluginMW::chooseDocument()
{
    const QString path = documents->chooseToOpen(*services.dialogs, this);
    if (!path.isEmpty())
        openDocumentReporting(path);
}

void PluginMW::showDataFolder()
{
    if (!services.openFolder(dataDir))
        report(CommandReport::folderNotOpened(shownName(dataDir)), true);
}

void PluginMW::showMessages()
{
    if (!messagesDialog)
        messagesDialog = new MessagesDialog(*messageLog, this);
    messagesDialog->show();
    messagesDialog->raise();
    messagesDialog->activateWindow();
}

void PluginMW::showJobHistory()
{
    jobHistory->reload();
    if (!historyDialog) {
        historyDialog = new JobHistoryDialog(jobHistory->history(), this);
        connect(historyDialog, &JobHistoryDialog::sendAgain, this,
            [this](const QString &id) { sendFromHistory(id, false); });
        connect(historyDialog, &JobHistoryDialog::resume, this,
            [this](const QString &id) { sendFromHistory(id, true); });
    }
    historyDialog->setCuttingSpeed(CutOptions::load(configPath).cuttingSpeed);
    historyDialog->refresh();
    historyDialog->show();
    historyDialog->raise();
    historyDialog->activateWindow();
}

void PluginMW::sendFromHistory(const QString &id, bool resume)
{
    const QString cutter = cutterList->chosen();
    if (cutter.isEmpty()) {
        report(CommandReport::noCutter(), true);
        return;
    }
    QString error;
    const std::optional<WindowJobHistory::Resend> resend
        = jobHistory->resend(id, resume, cutter, &error);
    if (!resend) {
        report(error, true);
        return;
    }
    if (!services.dialogs->confirm(this, tr("Ready to cut?"), resend->question)) {
        report(CommandReport::sendNotConfirmed(), false);
        return;
    }
    const std::optional<QString> kept = jobHistory->keepResend(*resend);
    sendQueue->enqueue(cutter, resend->job, resend->summary, kept.value_or(QString()));
    historyDialog->refresh();
}

void PluginMW::showAbout()
{
    services.dialogs->information(this, tr("About cutcompanion"), WindowMenu::aboutText());
}

void PluginMW::editCalibration()
{
    settingsStore->refresh();
    CalibrationEntry entry = CalibrationSetting::load(configPath);
    switch (services.dialogs->editCalibration(this, &entry)) {
    case Dialogs::CalibrationChoice::Cancel:
        return;
    case Dialogs::CalibrationChoice::MakeSheet:
        makeCalibrationSheet();
        return;
    case Dialogs::CalibrationChoice::Apply:
        break;
    }
    const std::optional<CalibrationCorrection> correction
        = CalibrationSetting::save(configPath, entry);
    if (!correction) {
        report(
            tr("The calibration correction could not be written to %1").arg(shownName(configPath)),
            true);
        return;
    }
    report(correction->isIdentity() ? tr("No calibration correction")
                                    : CommandReport::calibrationInForce(*correction),
        false);
}

void PluginMW::makeCalibrationSheet()
{
    QString path = services.dialogs->saveFileName(this, tr("Calibration sheet"),
        QDir(documents->openFolder()).filePath(QStringLiteral("calibration.svg")),
        tr("SVG drawing (*.svg)"));
    if (path.isEmpty())
        return;
    path = WindowDocuments::withExtension(path, QStringLiteral("svg"));
    const SettingsValues settings = formSettings(*ui);
    const QString reason = saveFile(path, CalibrationSheet::svgText(settings));
    if (!reason.isEmpty()) {
        report(CommandReport::saveFailed(shownName(path)), true, reason);
        return;
    }
    const QString written = CommandReport::calibrationSheetWritten(
        QFileInfo(path).fileName(), int(CalibrationSheet::targets(settings).size()));
    QString error;
    if (!services.openDocument || !openDocument(path, &error)) {
        // Without the embedded host the sheet is opened in the drawing program by hand.
        report(written, !error.isEmpty(), error);
        return;
    }
    runCommand(ui->generateMark, &PluginMW::generateMarkWork);
    report(written, false);
}

// Language

void PluginMW::chooseLanguage(LanguageSetting::Choice choice)
{
    if (!services.installLanguage)
        return;
    const Translations::Language before = LanguageSetting::resolve(language, QLocale::system());
    const Translations::Language after = LanguageSetting::resolve(choice, QLocale::system());
    language = choice;
    // A settings file that cannot be written costs the next start the choice, not this one.
    LanguageSetting::save(configPath, choice);
    services.installLanguage(after);
    // What the line says is in the language it was said in; the next command speaks the new
    // one.
    if (after != before)
        statusLine->hide();
    // At once rather than on the posted language-change event, and also when the new
    // translation changes no text, so that the check marks follow the choice.
    retranslate();
}

void PluginMW::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void PluginMW::retranslate()
{
    ui->retranslateUi(this);
    cutterList->retranslate();

    windowMenu->retranslate(language);
    FormExplanations::apply(*ui);

    cutterListMenu->retranslate();
    sendButton->takeToolTip();
    updateSendButton();
    updateDocument();
}

// Sending

QList<CutterTransfer *> PluginMW::activeTransfers() const
{
    return sendQueue->jobs();
}

bool PluginMW::answerBusySend(const QString &cutter)
{
    // A question the ending of the job it asks about has made moot closes and sends nothing.
    const SendQuestion asked = SendQuestion::busySend(*sendQueue, cutter);
    QuestionUpdates updates;
    asked.follow(updates);
    const int choice
        = services.dialogs->choose(this, tr("Sending"), asked.text(), asked.choices(), &updates);
    if (choice == 0) {
        sendQueue->stop(asked.cutter());
        return false;
    }
    return asked.sendsToo(choice);
}

void PluginMW::connectSendQueue()
{
    connect(sendQueue, &SendQueue::started, this, [this](CutterTransfer *job, int ahead) {
        report(ahead > 0 ? CommandReport::queued(job->deviceId(), ahead)
                         : CommandReport::sending(job->totalBytes(), job->deviceId()),
            false);
    });
    connect(sendQueue, &SendQueue::waiting, this, [this](CutterTransfer *job) {
        report(CommandReport::waitingForOtherProgram(job->deviceId()), false);
    });
    connect(sendQueue, &SendQueue::stopping, this,
        [this](const QString &cutter) { report(CommandReport::stopping(cutter), false); });
    connect(sendQueue, &SendQueue::ended, this, [this](const SendQueue::Ending &ending) {
        report(ending.text(), ending.failed(), ending.detail());
        // Access changed since the list was made: the list marks the cutter now.
        if (ending.result.status == cutterport::Status::AccessDenied)
            refreshCutterList();
    });
    connect(sendQueue, &SendQueue::finished, this,
        [this](const QString &id, const cutterport::WriteResult &result) {
            jobHistory->setSendOutcome(id, result);
            if (historyDialog)
                historyDialog->refresh();
        });
    connect(sendQueue, &SendQueue::progress, this, &PluginMW::updateSendButton);
    connect(sendQueue, &SendQueue::jobsChanged, this, &PluginMW::updateSendButton);
    connect(sendQueue, &SendQueue::jobsChanged, this, &PluginMW::closePreviewOfEndedJob);
    connect(sendQueue, &SendQueue::stoppedForClosing, this,
        [this] { QTimer::singleShot(0, this, &QWidget::close); });
}

void PluginMW::updateSendButton()
{
    sendButton->show(*sendQueue, cutterList->chosen());
}

void PluginMW::createDataFolders()
{
    // A fresh account may have no documents folder yet, so the data folder is created with
    // its parents; the two folders inside it one level each. A folder that cannot be
    // created is left out.
    if (!QDir(dataDir).exists())
        QDir().mkpath(dataDir);
    for (const QString &folder : { jobsDir, pageInfoDir }) {
        if (!QDir(folder).exists())
            QDir().mkdir(folder);
    }
}
