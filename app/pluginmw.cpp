#include "app/pluginmw.h"

#include "ui_pluginmw.h"

#include "app/calibrationsheet.h"
#include "app/commandreport.h"
#include "app/cutjobpipeline.h"
#include "app/cutoptions.h"
#include "app/cutterlist.h"
#include "app/cutterlistmenu.h"
#include "app/cuttertransfer.h"
#ifdef CUTCOMPANION_CUPS_QUEUES
#include "app/cutterqueues.h"
#endif
#include "app/devicechangemessage.h"
#include "app/dialogs.h"
#include "app/jobhistory.h"
#include "app/jobhistorydialog.h"
#include "app/languagesetting.h"
#include "app/messagelog.h"
#include "app/messagesdialog.h"
#include "app/recentdocuments.h"
#include "app/settingsfile.h"
#include "app/settingsstore.h"
#include "app/statusline.h"
#include "app/transferindicator.h"
#include "app/widgetdialogs.h"
#include "corel/cdrcontrol.h"
#include "cutdata/jobresume.h"
#include "cutdata/jobsummary.h"
#include "cutdata/units.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "usb/cutterwatcher.h"
#include "usb/usbcheck.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <new>

// Resources compiled into this static library are kept only when something refers to them.
static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

// The wait cursor while a command or an opening works on a large sheet.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// What a long piece of work is doing, painted before it starts; the operator's input waits
// until it is done.
void showProgress(StatusLine *line, const QString &text)
{
    line->showQuietly(text, StatusLine::Kind::Done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A long explanation as rich text, which a tooltip wraps to a readable width; plain text
// would go on in one line across the screen.
QString wrappedToolTip(const QString &text)
{
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

// The place nearest to `wanted` at which a strip of `strip` lies whole in `area`.
QPoint keptWithin(const QPoint &wanted, const QSize &strip, const QRect &area)
{
    const int right = std::max(area.left(), area.right() + 1 - strip.width());
    const int bottom = std::max(area.top(), area.bottom() + 1 - strip.height());
    return { std::clamp(wanted.x(), area.left(), right),
        std::clamp(wanted.y(), area.top(), bottom) };
}

PluginMW::Services withDefaults(PluginMW::Services services)
{
    if (services.dataParent.isEmpty())
        services.dataParent = sharedDocumentsFolder();
    if (!services.discovery)
#ifdef CUTCOMPANION_CUPS_QUEUES
        services.discovery
            = [] { return std::make_unique<QueueDiscovery>(std::make_unique<UsbCheck>(nullptr)); };
#else
        services.discovery = [] { return std::make_unique<UsbCheck>(nullptr); };
#endif
    if (!services.controller)
        services.controller
            = [](const QString &progId) { return std::make_unique<CdrControl>(progId); };
    if (!services.dialogs)
        services.dialogs = std::make_shared<WidgetDialogs>();
    if (!services.transfer)
#ifdef CUTCOMPANION_CUPS_QUEUES
        services.transfer = startTransfer;
#else
        services.transfer = startCutterTransfer;
#endif
    if (!services.openFolder)
        services.openFolder = [](const QString &folder) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        };
    return services;
}

// The file name with the extension added when it has none: a name typed without one must
// still open as a job or a PDF later.
QString withExtension(const QString &fileName, const QString &extension)
{
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString named = fileName;
    if (!named.endsWith(QLatin1Char('.')))
        named += QLatin1Char('.');
    return named + extension;
}

QString aboutText()
{
    QStringList libraries{
        QStringLiteral("Qt %1 — GNU LGPL 3.0").arg(QString::fromLatin1(qVersion()))
    };
#ifdef Q_OS_WIN
    libraries << QStringLiteral("ActiveQt — GNU LGPL 3.0");
#else
    libraries << QStringLiteral("libusb 1.0 — GNU LGPL 2.1 or later")
              << QStringLiteral("librsvg, cairo, GLib — GNU LGPL 2.1 or later")
              << QStringLiteral("CUPS — Apache 2.0")
              << QStringLiteral("Boost, SVG++ — Boost Software License 1.0");
#endif
    return PluginMW::tr("cutcompanion %1\n\nRegistration marks, cut layers and cutter jobs for "
                        "print-and-cut work.\nNo licence has been granted for cutcompanion "
                        "itself yet.\n\nLibraries used:\n%2")
        .arg(QStringLiteral(CUTCOMPANION_VERSION), libraries.join(QLatin1Char('\n')));
}

} // namespace

PluginMW::PluginMW(QWidget *parent)
    : PluginMW(Services(), parent)
{ }

PluginMW::PluginMW(Services services, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::PluginMW>())
    , services(withDefaults(std::move(services)))
{
    initResources();

    const DataPaths paths = DataPaths::under(this->services.dataParent);
    dataDir = paths.dataDir;
    jobsDir = paths.jobsDir;
    pageInfoDir = paths.pageInfoDir;
    pltPath = paths.pltPath;
    configPath = paths.configPath;
    mmPerInch = kMmPerInch;
    unitsPerMm = kUnitsPerMm;
    minSize = QSize(341, 91);
    maxSize = QSize(341, 591);
    dragOrigin = QPoint(0, 0);
    dragging = false;

    // The stored language before the form, so that the form comes up in it.
    language = LanguageSetting::load(configPath);
    if (this->services.installLanguage)
        this->services.installLanguage(LanguageSetting::resolve(language, QLocale::system()));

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
    setAcceptDrops(bool(this->services.openDocument));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().width() - width() - 30, 30);

    ui->paintWidget->hide();
    ui->configWidget->hide();

    // Over the cutter list, so that no widget of the form moves; above every other child.
    // Two lines from the window's top edge to the button row, clear of the window buttons.
    statusLine = new StatusLine(this);
    statusLine->placeIn(QRect(10, 1, 241, 38), 2);
    messageLog = new MessageLog(this);
    connect(statusLine, &StatusLine::reported, messageLog,
        [this](const QString &text, StatusLine::Kind, const QString &detail) {
            messageLog->add(text, detail);
        });
    transferIndicator = new TransferIndicator(ui->sendToCutter);
    // A job sent to a CUPS queue is titled with the document's name.
    sendQueue = new SendQueue(
        [this](CutterTransfer &transfer, const QString &jobText) {
            transfer.setProperty("documentName", QFileInfo(documentPath()).fileName());
            this->services.transfer(transfer, jobText);
        },
        this);
    connectSendQueue();

    // The menu's texts come from retranslate(), like every other text the window sets.
    windowMenu = new QMenu(this);
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    openAction = new QAction(this);
    openAction->setObjectName(QStringLiteral("openAction"));
    connect(openAction, &QAction::triggered, this, &PluginMW::chooseDocument);
    dataFolderAction = new QAction(this);
    dataFolderAction->setObjectName(QStringLiteral("dataFolderAction"));
    connect(dataFolderAction, &QAction::triggered, this, &PluginMW::showDataFolder);
    messagesAction = new QAction(this);
    messagesAction->setObjectName(QStringLiteral("messagesAction"));
    connect(messagesAction, &QAction::triggered, this, &PluginMW::showMessages);
    jobHistory = std::make_unique<JobHistory>(JobHistory::of(paths, CutOptions::load(configPath)));
    historyAction = new QAction(this);
    historyAction->setObjectName(QStringLiteral("historyAction"));
    connect(historyAction, &QAction::triggered, this, &PluginMW::showJobHistory);
    aboutAction = new QAction(this);
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction, &QAction::triggered, this, &PluginMW::showAbout);
    calibrationAction = new QAction(this);
    calibrationAction->setObjectName(QStringLiteral("calibrationAction"));
    connect(calibrationAction, &QAction::triggered, this, &PluginMW::editCalibration);
    connect(windowMenu, &QMenu::aboutToShow, this, &PluginMW::fillWindowMenu);
    languageMenu = new QMenu(this);
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    languageActions = new QActionGroup(this);
    languageActions->setExclusive(true);
    const std::pair<LanguageSetting::Choice, const char *> languageChoices[] = {
        { LanguageSetting::Choice::System, "languageSystemAction" },
        { LanguageSetting::Choice::English, "languageEnglishAction" },
        { LanguageSetting::Choice::Chinese, "languageChineseAction" },
    };
    for (const auto &[choice, name] : languageChoices) {
        QAction *action = languageMenu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        languageActions->addAction(action);
        connect(
            action, &QAction::triggered, this, [this, choice = choice] { chooseLanguage(choice); });
    }
    retranslate();
    // The button shows the transfer to the cutter chosen in the list.
    connect(ui->macName, &QComboBox::currentTextChanged, this, &PluginMW::updateSendButton);

    const auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    const auto configChanged = [this] { on_painter_configChanged(); };
    for (QDoubleSpinBox *margin : { ui->topDspbx, ui->leftDspbx, ui->rightDspbx, ui->bottomDspbx })
        connect(margin, valueChanged, this, configChanged);
    connect(ui->horizontalMark, &QCheckBox::stateChanged, this, configChanged);
    for (QDoubleSpinBox *mark : { ui->markWidthDspbx, ui->markHeightDspbx, ui->markWeightDspbx })
        connect(mark, valueChanged, this, configChanged);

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

void PluginMW::runCommand(QPushButton *button, CommandWork work)
{
    button->setEnabled(false);
    // What another program wrote to config.ini since is what this command uses, and shows.
    settingsStore->refresh();
    const std::unique_ptr<CdrControl> control = services.controller(formProgramId(*ui));
    if (!control || !control->connected) {
        button->setEnabled(true);
        report(CommandReport::notConnected(), true);
        services.dialogs->warning(
            this, tr("警告"), tr("请确认CorelDraw安装并选择正确的CorelDraw版本..."));
        return;
    }
    // A drawing or a job too large for the memory ends its command, not the program.
    bool outOfMemory = false;
    {
        const BusyCursor busy;
        try {
            (this->*work)(*control);
        } catch (const std::bad_alloc &) {
            outOfMemory = true;
        }
    }
    if (outOfMemory) {
        report(CommandReport::outOfMemory(), true);
        services.dialogs->warning(this, tr("警告"),
            tr("There is not enough memory for this command; nothing more was done."));
    }
    // A command may have made the drawing program open a new document.
    updateDocument();
    button->setEnabled(true);
}

void PluginMW::generateMarkWork(CdrControl &control)
{
    const double top = ui->topDspbx->value() / mmPerInch;
    const double left = ui->leftDspbx->value() / mmPerInch;
    const double right = ui->rightDspbx->value() / mmPerInch;
    const double bottom = ui->bottomDspbx->value() / mmPerInch;
    const double markWidth = ui->markWidthDspbx->value() / mmPerInch;
    const double markHeight = ui->markHeightDspbx->value() / mmPerInch;
    const double markWeight = ui->markWeightDspbx->value() / mmPerInch;
    // Registration marks print in pure black.
    if (ui->horizontalMark->isChecked())
        control.drawMarksHorizontal(
            top, left, right, bottom, markWidth, markHeight, markWeight, 0, 0, 0, 100);
    else
        control.drawMarksVertical(
            top, left, right, bottom, markWidth, markHeight, markWeight, 0, 0, 0, 100);
    // Read back, so that what is reported is what the page now holds.
    const int drawn = control.readMarkCentres().size();
    report(CommandReport::marksDrawn(drawn), drawn == 0);
}

void PluginMW::generateBoundaryWork(CdrControl &control)
{
    if (ui->createEdge->isChecked()) {
        showProgress(statusLine, tr("Tracing the cut boundary…"));
        const int vanished = control.createCutBoundary(formSettings(*ui).contourOffsetInches());
        // Read back, so that what is reported is what the cut layer now holds.
        const int contours = control.cutLayerShapeCount();
        report(CommandReport::boundaryTraced(contours, vanished), contours == 0);
    } else {
        control.addCutLayer();
        report(CommandReport::cutLayerAdded(control.cutLayerShapeCount()), false);
    }
}

void PluginMW::printOutWork(CdrControl &control)
{
    if (!ui->publishToPDF->isChecked()) {
        const CdrControl::PrintOutcome outcome = control.preparePrint();
        if (outcome.status == CdrControl::PrintOutcome::Status::NotPrinted) {
            const QString text = CommandReport::notPrinted(outcome.reason);
            report(text, true);
            services.dialogs->warning(this, tr("警告"), text);
            return;
        }
        // Printed to a file, the operator is told which: the print dialog may have named it.
        const bool done = outcome.status == CdrControl::PrintOutcome::Status::Printed;
        const QString printed = done && services.printedFile ? services.printedFile() : QString();
        report(printed.isEmpty() ? CommandReport::printPrepared()
                                 : CommandReport::pdfSaved(shownName(printed)),
            false);
        return;
    }
    QString path = services.dialogs->saveFileName(this, tr("SavePDF"),
        suggestedFile(QStringLiteral("pdf")), tr("PDF File(*.pdf);;All File(*.*)"));
    if (path.isEmpty()) {
        control.publishPdf(path); // the layers are prepared all the same
        report(CommandReport::pdfNotChosen(), false);
        return;
    }
    path = withExtension(path, QStringLiteral("pdf"));
    lastOutputFolder = QFileInfo(path).absolutePath();
    QString reason;
    if (control.publishPdf(path, &reason)) {
        report(CommandReport::pdfSaved(shownName(QFileInfo(path).absoluteFilePath())), false);
        return;
    }
    report(CommandReport::pdfNotWritten(shownName(path), reason), true);
    services.dialogs->warning(
        this, tr("警告"), tr("The PDF could not be written to %1.").arg(shownName(path)));
}

JobSettings PluginMW::jobSettings() const
{
    // The calibration correction is no widget of the form: it is as config.ini holds it.
    SettingsValues values = formSettings(*ui);
    values.takeCalibration(SettingsValues::load(configPath));
    JobSettings settings = JobSettings::from(values, CutOptions::load(configPath));
    settings.insideFirst = ui->insideFirst->isChecked();
    return settings;
}

bool PluginMW::refusedJob(const CutJobPipeline &pipeline)
{
    const std::optional<JobRefusal> refusal = pipeline.refusal();
    if (!refusal)
        return false;
    report(CommandReport::refusal(*refusal, ui->blankCut->isChecked()), true);
    return true;
}

void PluginMW::saveAsFileWork(CdrControl &control)
{
    CutJobPipeline pipeline(control, pltPath, jobSettings());
    pipeline.run();
    if (refusedJob(pipeline))
        return;
    // A saved job never carries the continuous-send count.
    const QByteArray job = pipeline.composeJob(std::nullopt).toLatin1();
    QString fileName = services.dialogs->saveFileName(this, tr("SavePlt"),
        suggestedFile(QStringLiteral("plt")), tr("HPGL File(*.plt);;All File(*.*)"));
    if (fileName.isEmpty()) {
        report(CommandReport::saveNotChosen(), false);
        return;
    }
    fileName = withExtension(fileName, QStringLiteral("plt"));
    lastOutputFolder = QFileInfo(fileName).absolutePath();
    // The job bytes exactly, no byte-order mark and no line end; a failed write leaves an
    // earlier file whole.
    const QString reason = saveFile(fileName, job);
    if (!reason.isEmpty()) {
        report(CommandReport::saveFailed(shownName(fileName)), true, reason);
        services.dialogs->warning(this, tr("警告"),
            tr("The job could not be saved to %1. %2").arg(shownName(fileName), reason));
        return;
    }
    report(
        CommandReport::withCalibration(CommandReport::saved(QFileInfo(fileName).fileName(),
                                           pipeline.cutPaths(), pipeline.creasePaths(), job.size()),
            pipeline.settings().calibration),
        false);
    keepJob(job, jobSettings(), [&fileName](HistoryEntry &entry) {
        entry.savedTo = QFileInfo(fileName).absoluteFilePath();
    });
}

void PluginMW::sendToCutterWork(CdrControl &control)
{
    // Whatever ends this send early, the preview must not show an earlier job.
    previewedJob = nullptr;
    ui->paintWidget->paths.clear();
    ui->paintWidget->sheet = QRectF();
    const JobSettings settings = jobSettings();
    CutJobPipeline pipeline(control, pltPath, settings);
    pipeline.run();
    if (refusedJob(pipeline)) {
        closeJobPreview(); // nothing to look at
        return;
    }
    showJobPreview();
    ui->paintWidget->paths = pipeline.previewPaths();
    ui->paintWidget->sheet = pipeline.previewSheet();
    ui->paintWidget->sheetKind = ui->blankCut->isChecked() ? QPaintWidget::SheetKind::Page
                                                           : QPaintWidget::SheetKind::Marks;
    ui->paintWidget->cuttingSpeed = CutOptions::load(configPath).cuttingSpeed;
    ui->paintWidget->fitToPaths();
    if (ui->paintWidget->isVisible())
        ui->paintWidget->repaint();

    // The operator is told what the cutter is to get: the figures are read back from the
    // job text itself.
    const std::optional<int> count
        = ui->conSend->isChecked() ? std::optional<int>(ui->sendCount->value()) : std::nullopt;
    const QString job = pipeline.composeJob(count);
    const JobSummary summary = readJobSummary(job, settings.knifeOffset, settings.closeOffset);
    QStringList lines{ tr("Ensure the effect what you see is what you want."),
        tr("Click 'OK' to start, or"), tr("Click 'Cancel' to adjust the parameters.") };
    if (!pipeline.settings().calibration.isIdentity())
        lines << CommandReport::calibrationInForce(pipeline.settings().calibration);
    const QString text = CommandReport::sendConfirmation(sendCutter, summary)
        + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    if (!services.dialogs->confirm(this, tr("Ready to cut?"), text)) {
        report(CommandReport::sendNotConfirmed(), false);
        return;
    }

    const std::optional<QString> kept
        = keepJob(job.toLatin1(), settings, [this](HistoryEntry &entry) {
              entry.outcome = HistoryEntry::Outcome::Sending;
              entry.cutter = sendCutter;
          });
    previewedJob = sendQueue->enqueue(sendCutter, job, summary, kept.value_or(QString()));
    // A job that ended during the hand-over closes the preview at once.
    closePreviewOfEndedJob();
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
    // A press that no widget took: on the strip of buttons it starts a drag; the panel below
    // it does not move the window.
    const QPoint position = event->pos();
    if (event->button() == Qt::LeftButton && position.x() >= 0 && position.x() < width()
        && position.y() >= 0 && position.y() < ui->configWidget->y())
        dragging = true;
    dragOrigin = position;
    QMainWindow::mousePressEvent(event);
}

void PluginMW::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(reachablePosition(event->globalPos() - dragOrigin, event->globalPos()));
    QMainWindow::mouseMoveEvent(event);
}

QPoint PluginMW::reachablePosition(const QPoint &wanted, const QPoint &pointer) const
{
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = this->screen();
    if (!screen)
        return wanted;
    return keptWithin(wanted, QSize(width(), ui->configWidget->y()), screen->availableGeometry());
}

void PluginMW::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    QMainWindow::mouseReleaseEvent(event);
}

void PluginMW::closeEvent(QCloseEvent *event)
{
    // Asked once; closing again while the jobs stop closes at once, as the operator insists.
    if (!sendQueue->isEmpty() && !sendQueue->closing()) {
        event->ignore();
        const QString question
            = tr("Closing the window stops sending: the cutter gets part of the job.");
        QuestionUpdates updates;
        followTransfers(updates, question, QString());
        // Jobs that end while it is asked leave the window open: the status line says how.
        const int choice = services.dialogs->choose(this, tr("Sending"),
            transfersQuestion(question), { tr("Stop and close"), tr("Keep sending") }, &updates);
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

namespace {

// The local file of a drop that carries exactly one file ending in .svg or .svgz; empty
// otherwise.
QString droppedSvgFile(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive)
        ? path
        : QString();
}

} // namespace

void PluginMW::dragEnterEvent(QDragEnterEvent *event)
{
    if (!services.openDocument || droppedSvgFile(event->mimeData()).isEmpty()
        || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void PluginMW::dragMoveEvent(QDragMoveEvent *event)
{
    // The source may propose a move (Shift held, or its default); only a copy is taken.
    if (!services.openDocument || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void PluginMW::dropEvent(QDropEvent *event)
{
    const QString path = droppedSvgFile(event->mimeData());
    if (!services.openDocument || path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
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
    return services.currentDocument ? services.currentDocument() : QString();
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

QString PluginMW::suggestedFile(const QString &extension) const
{
    const QString path = documentPath();
    if (!path.isEmpty()) {
        const QFileInfo document(path);
        return document.absoluteDir().filePath(
            document.completeBaseName() + QLatin1Char('.') + extension);
    }
    return lastOutputFolder.isEmpty() ? services.dataParent : lastOutputFolder;
}

QString PluginMW::openFolder() const
{
    QString path = documentPath();
    if (path.isEmpty())
        path = RecentDocuments::load(configPath).value(0);
    return path.isEmpty() ? services.dataParent : QFileInfo(path).absolutePath();
}

bool PluginMW::openDocument(const QString &path, QString *error)
{
    QStringList notes;
    if (!openDocumentNoting(path, error, &notes))
        return false;
    if (!notes.isEmpty())
        report(CommandReport::openedWithNotes(QFileInfo(path).fileName(), notes), true);
    return true;
}

bool PluginMW::openDocumentNoting(const QString &path, QString *error, QStringList *notes)
{
    if (!services.openDocument) {
        if (error)
            *error = tr("Documents cannot be opened from this window.");
        return false;
    }
    QString reason;
    // A failure the line still shows (a settings file passed by at start) comes back after.
    const bool failureShown
        = !statusLine->isHidden() && statusLine->kind() == StatusLine::Kind::Failed;
    const QString shownFailure = failureShown ? statusLine->text() : QString();
    const QString shownDetail = failureShown ? statusLine->detail() : QString();
    const QString progress = tr("Opening %1…").arg(QFileInfo(path).fileName());
    showProgress(statusLine, progress);
    bool opened = false;
    {
        const BusyCursor busy;
        opened = services.openDocument(path, &reason);
    }
    // The caller says how it went; the line must not go on saying it is opening.
    if (statusLine->text() == progress) {
        if (failureShown)
            statusLine->showQuietly(shownFailure, StatusLine::Kind::Failed, shownDetail);
        else
            statusLine->hide();
    }
    if (!opened) {
        if (error)
            *error = reason;
        return false;
    }
    if (services.documentNotes)
        *notes = services.documentNotes();
    // A list that cannot be written costs the menu an entry, not the document.
    RecentDocuments::add(configPath, path);
    updateDocument();
    return true;
}

void PluginMW::openDocumentReporting(const QString &path)
{
    QString error;
    QStringList notes;
    const QString name = QFileInfo(path).fileName();
    if (openDocumentNoting(path, &error, &notes)) {
        // What the drawing program left out is worth the longer look of a failure.
        if (notes.isEmpty())
            report(CommandReport::opened(name), false);
        else
            report(CommandReport::openedWithNotes(name, notes), true);
        return;
    }
    report(CommandReport::notOpened(name), true, error);
    services.dialogs->warning(this, tr("警告"), error);
}

void PluginMW::chooseDocument()
{
    const QString path = services.dialogs->openFileName(
        this, tr("Open drawing"), openFolder(), tr("SVG drawing (*.svg *.svgz);;All files (*)"));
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
    *jobHistory
        = JobHistory::of(DataPaths::under(services.dataParent), CutOptions::load(configPath));
    if (!historyDialog) {
        historyDialog = new JobHistoryDialog(*jobHistory, this);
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

std::optional<QString> PluginMW::keepJob(const QByteArray &text, const JobSettings &settings,
    const std::function<void(HistoryEntry &)> &fill)
{
    *jobHistory
        = JobHistory::of(DataPaths::under(services.dataParent), CutOptions::load(configPath));
    HistoryEntry entry = JobHistory::entryFor(documentPath(), text, settings);
    fill(entry);
    QString error;
    const std::optional<QString> id = jobHistory->record(entry, text, &error);
    if (!id && !error.isEmpty())
        report(tr("The job was not kept in the history: %1").arg(error), false);
    if (historyDialog)
        historyDialog->refresh();
    return id;
}

void PluginMW::sendFromHistory(const QString &id, bool resume)
{
    const QString cutter = cutterList->chosen();
    if (cutter.isEmpty()) {
        report(CommandReport::noCutter(), true);
        return;
    }
    HistoryEntry from;
    for (const HistoryEntry &entry : jobHistory->entries()) {
        if (entry.id == id)
            from = entry;
    }
    const std::optional<QByteArray> text = jobHistory->jobText(id);
    if (from.id.isEmpty() || !text) {
        report(tr("The job is no longer in the history."), true);
        return;
    }
    const QString job = resume ? resumedJob(QString::fromLatin1(*text), from.pathsWhole)
                               : QString::fromLatin1(*text);
    if (job.isEmpty()) {
        report(tr("The job has no path left to cut."), true);
        return;
    }
    const JobSummary summary
        = readJobSummary(job, from.knifeOffsetMm * kUnitsPerMm, from.closeOffsetMm * kUnitsPerMm);
    QString question = CommandReport::sendConfirmation(cutter, summary);
    if (resume)
        question += QStringLiteral("\n\n")
            + tr("From path %1 of %2: the paths before it were cut.")
                  .arg(from.pathsWhole + 1)
                  .arg(from.paths);
    if (!services.dialogs->confirm(this, tr("Ready to cut?"), question)) {
        report(CommandReport::sendNotConfirmed(), false);
        return;
    }
    HistoryEntry entry = from;
    entry.time = QDateTime::currentDateTime();
    entry.cutter = cutter;
    entry.outcome = HistoryEntry::Outcome::Sending;
    entry.pathsWhole = 0;
    entry.message.clear();
    entry.savedTo.clear();
    entry.paths = summary.cutPaths + summary.creasePaths;
    entry.cutLengthMm = summary.cutLength / kUnitsPerMm;
    entry.travelMm = JobHistory::entryFor(QString(), job.toLatin1(), JobSettings()).travelMm;
    entry.copies = summary.copies;
    QString error;
    const std::optional<QString> kept = jobHistory->record(entry, job.toLatin1(), &error);
    sendQueue->enqueue(cutter, job, summary, kept.value_or(QString()));
    historyDialog->refresh();
}

void PluginMW::showAbout()
{
    services.dialogs->information(this, tr("About cutcompanion"), aboutText());
}

void PluginMW::editCalibration()
{
    settingsStore->refresh();
    SettingsValues stored = SettingsValues::load(configPath);
    CalibrationEntry entry{ stored.calibrationX, stored.calibrationY, stored.calibrationScaleX,
        stored.calibrationScaleY };
    switch (services.dialogs->editCalibration(this, &entry)) {
    case Dialogs::CalibrationChoice::Cancel:
        return;
    case Dialogs::CalibrationChoice::MakeSheet:
        makeCalibrationSheet();
        return;
    case Dialogs::CalibrationChoice::Apply:
        break;
    }
    using Key = SettingsValues::Key;
    stored.calibrationX = SettingsValues::shown(entry.x, SettingsValues::kCalibrationShiftRange);
    stored.calibrationY = SettingsValues::shown(entry.y, SettingsValues::kCalibrationShiftRange);
    stored.calibrationScaleX
        = SettingsValues::shown(entry.scaleX, SettingsValues::kCalibrationScaleRange);
    stored.calibrationScaleY
        = SettingsValues::shown(entry.scaleY, SettingsValues::kCalibrationScaleRange);
    if (!stored.save(configPath,
            { Key::CalibrationX, Key::CalibrationY, Key::CalibrationScaleX,
                Key::CalibrationScaleY })) {
        report(
            tr("The calibration correction could not be written to %1").arg(shownName(configPath)),
            true);
        return;
    }
    const CalibrationCorrection correction = stored.calibration();
    report(correction.isIdentity() ? tr("No calibration correction")
                                   : CommandReport::calibrationInForce(correction),
        false);
}

void PluginMW::makeCalibrationSheet()
{
    QString path = services.dialogs->saveFileName(this, tr("Calibration sheet"),
        QDir(openFolder()).filePath(QStringLiteral("calibration.svg")), tr("SVG drawing (*.svg)"));
    if (path.isEmpty())
        return;
    path = withExtension(path, QStringLiteral("svg"));
    const QString reason = saveFile(path, CalibrationSheet::svgText(formSettings(*ui)));
    if (!reason.isEmpty()) {
        report(CommandReport::saveFailed(shownName(path)), true, reason);
        return;
    }
    QString error;
    if (!services.openDocument || !openDocument(path, &error)) {
        // Without the embedded host the sheet is opened in the drawing program by hand.
        report(CommandReport::calibrationSheetWritten(QFileInfo(path).fileName(),
                   int(CalibrationSheet::targets(formSettings(*ui)).size())),
            !error.isEmpty(), error);
        return;
    }
    runCommand(ui->generateMark, &PluginMW::generateMarkWork);
    report(CommandReport::calibrationSheetWritten(QFileInfo(path).fileName(),
               int(CalibrationSheet::targets(formSettings(*ui)).size())),
        false);
}

void PluginMW::fillWindowMenu()
{
    // Built anew each time, so that the recent documents are those of the settings file now.
    windowMenu->clear();
    if (services.openDocument) {
        windowMenu->addAction(openAction);
        for (const QString &path : RecentDocuments::load(configPath)) {
            QAction *recent = windowMenu->addAction(QFileInfo(path).fileName());
            recent->setObjectName(QStringLiteral("recentDocumentAction"));
            recent->setData(path);
            recent->setToolTip(path);
            connect(
                recent, &QAction::triggered, this, [this, path] { openDocumentReporting(path); });
        }
        windowMenu->addSeparator();
    }
    windowMenu->addAction(dataFolderAction);
    windowMenu->addAction(messagesAction);
    windowMenu->addAction(calibrationAction);
    windowMenu->addAction(historyAction);
    if (services.installLanguage)
        windowMenu->addMenu(languageMenu);
    windowMenu->addSeparator();
    windowMenu->addAction(aboutAction);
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

    openAction->setText(tr("Open…"));
    dataFolderAction->setText(tr("Open data folder"));
    messagesAction->setText(tr("Messages"));
    historyAction->setText(tr("Job history"));
    aboutAction->setText(tr("About cutcompanion"));
    calibrationAction->setText(tr("Calibration…"));

    // The languages go by their own names, so that each finds its reader whatever the
    // window's language now.
    languageMenu->setTitle(tr("Language"));
    const QString english = QStringLiteral("English");
    const QString chinese = QStringLiteral("中文");
    const bool systemChinese
        = Translations::forLocale(QLocale::system()) == Translations::Language::Chinese;
    for (QAction *action : languageActions->actions()) {
        const QString name = action->objectName();
        LanguageSetting::Choice choice = LanguageSetting::Choice::System;
        if (name == QLatin1String("languageEnglishAction")) {
            choice = LanguageSetting::Choice::English;
            action->setText(english);
        } else if (name == QLatin1String("languageChineseAction")) {
            choice = LanguageSetting::Choice::Chinese;
            action->setText(chinese);
        } else {
            action->setText(tr("System (%1)").arg(systemChinese ? chinese : english));
        }
        action->setChecked(choice == language);
    }

#ifndef Q_OS_WIN
    // Here the embedded drawing host does the commands whatever the version, so the box says
    // what it is; the versions stay its items' data, and the label names no product.
    ui->cdrVersionLbl->setText(tr("Program:"));
    const QString host = tr("Drawing program: embedded SVG host");
    for (int index = 0; index < ui->cdrVersion->count(); ++index)
        ui->cdrVersion->setItemText(index, host);
    const QString program = wrappedToolTip(
        tr("The program's own drawing host opens and saves the SVG file and carries out the "
           "commands here. The drawing program version in the settings is kept as it is."));
    ui->cdrVersionLbl->setToolTip(program);
    ui->cdrVersion->setToolTip(program);
#endif

    // The form's labels are short to fit their fixed places; these say what they stand for.
    const auto explain = [](std::initializer_list<QWidget *> widgets, const QString &text) {
        for (QWidget *widget : widgets)
            widget->setToolTip(wrappedToolTip(text));
    };
    explain({ ui->topLbl, ui->topDspbx },
        tr("Distance of the registration marks from the top edge of the page; the mark "
           "layout sets it."));
    explain({ ui->leftLbl, ui->leftDspbx },
        tr("Distance of the registration marks from the left edge of the page; the mark "
           "layout sets it."));
    explain({ ui->rightLbl, ui->rightDspbx },
        tr("Distance of the registration marks from the right edge of the page; the mark "
           "layout sets it."));
    explain({ ui->bottomLbl, ui->bottomDspbx },
        tr("Distance of the registration marks from the bottom edge of the page; the mark "
           "layout sets it."));
    explain({ ui->markWidthLbl, ui->markWidthDspbx }, tr("Width of a registration cross"));
    explain({ ui->markHeightLbl, ui->markHeightDspbx }, tr("Height of a registration cross"));
    explain({ ui->markWeightLbl, ui->markWeightDspbx }, tr("Line weight of a registration cross"));
    explain({ ui->horizontalMark },
        tr("Horizontal mark layout: the orientation mark goes to the left of the top-right "
           "cross and all four margins are 8.5 mm. Unchecked, it goes below that cross, with "
           "22.5 mm at the top and 38.5 mm at the bottom."));
    explain({ ui->blankCut },
        tr("Cut the page without registration marks, placed by the page size alone."));
    explain({ ui->knifeOffsetChx, ui->knifeOffsetDspbx },
        tr("Knife offset: the tip of a drag knife trails a little behind the centre of its "
           "holder. Each cut line is carried on by this distance and the blade is swung round "
           "every corner, so that corners come out sharp. Use the offset given for your "
           "blade, in millimetres."));
    explain({ ui->closeOffsetChx, ui->closeOffsetDspbx },
        tr("Closing overcut: each closed shape is cut this far past its starting point, so "
           "that the cut meets itself and the piece comes out cleanly. In millimetres."));
    explain({ ui->autoSort },
        tr("Cut the shapes row by row from the top of the sheet, each row the other way "
           "round, so that the knife travels less between them."));
    explain({ ui->insideFirst },
        tr("With automatic ordering, every shape that lies inside another (a hole, a letter's "
           "counter, a sticker in a frame) is cut before the one around it, so that nothing "
           "shifts before its inside is cut."));
    explain({ ui->conSend, ui->sendCount },
        tr("Continuous sending: the job sent to the cutter carries this count, for cutters "
           "that cut the same job on that many sheets in a row. Saved .plt files never carry "
           "it."));
    explain({ ui->createEdge },
        tr("The cut layer button also traces a cut line around all the artwork."));
    explain({ ui->contourOffsetLbl, ui->contourOffsetDspbx },
        tr("Contour offset of the traced cut line, in millimetres: positive leaves a white "
           "border around each sticker, negative cuts inside the print so that it bleeds past "
           "the cut. Stickers that an outward offset makes touch become one; parts thinner "
           "than twice an inward offset are dropped, and the status line counts them."));
    explain({ ui->publishToPDF },
        tr("The print button saves the page as a PDF file instead of opening the print "
           "dialog."));

    cutterListMenu->retranslate();
    sendToolTip = ui->sendToCutter->toolTip();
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
    const bool sameCutter = !sendQueue->jobsTo(cutter).isEmpty();
    const QString busyCutter = sameCutter ? cutter : sendQueue->jobs().first()->deviceId();
    QString question;
    QStringList choices{ tr("Stop sending") };
    if (cutter.isEmpty()) {
        question = tr("Stop sending to %1?").arg(busyCutter);
    } else if (sameCutter) {
        question = tr("Stop it, or queue a new job after it?");
        choices << tr("Queue new job");
    } else {
        question = tr("Stop it, or send a new job to %1?").arg(cutter);
        choices << tr("Send new job");
    }
    choices << tr("Keep sending");
    // A question the ending of the job it asks about has made moot closes and sends nothing.
    QuestionUpdates updates;
    followTransfers(updates, question, busyCutter);
    const int choice = services.dialogs->choose(
        this, tr("Sending"), transfersQuestion(question), choices, &updates);
    if (choice == 0) {
        sendQueue->stop(busyCutter);
        return false;
    }
    return choice == 1 && choices.size() == 3;
}

QString PluginMW::transfersQuestion(const QString &question) const
{
    return sendQueue->lines().join(QLatin1Char('\n')) + QStringLiteral("\n\n") + question;
}

void PluginMW::followTransfers(
    QuestionUpdates &updates, const QString &question, const QString &cutter)
{
    const auto follow = [this, &updates, question, cutter] {
        if (cutter.isEmpty() ? sendQueue->isEmpty() : sendQueue->jobsTo(cutter).isEmpty())
            updates.end();
        else
            updates.setText(transfersQuestion(question));
    };
    updates.setText(transfersQuestion(question));
    connect(sendQueue, &SendQueue::progress, &updates, follow);
    connect(sendQueue, &SendQueue::jobsChanged, &updates, follow);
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
            QString error;
            const std::optional<QByteArray> text = jobHistory->jobText(id);
            if (text)
                jobHistory->setSendOutcome(id, *text, result, &error);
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
    if (sendQueue->isEmpty()) {
        transferIndicator->clear();
        ui->sendToCutter->setToolTip(sendToolTip);
        return;
    }
    // The transfer to the chosen cutter when there is one, else the oldest.
    const QList<CutterTransfer *> chosen = sendQueue->jobsTo(cutterList->chosen());
    const CutterTransfer *shown = chosen.isEmpty() ? sendQueue->jobs().first() : chosen.first();
    if (shown->state() == CutterTransfer::State::Waiting)
        transferIndicator->showWaiting();
    else
        transferIndicator->showProgress(shown->bytesSent(), shown->totalBytes());
    ui->sendToCutter->setToolTip(sendQueue->lines().join(QLatin1Char('\n')) + QLatin1Char('\n')
        + tr("Click to stop it or to queue another job."));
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
