#include "app/pluginmw.h"

#include "ui_pluginmw.h"

#include "app/commandreport.h"
#include "app/cutjobpipeline.h"
#include "app/cuttertransfer.h"
#include "app/devicechangemessage.h"
#include "app/recentdocuments.h"
#include "app/settingsstore.h"
#include "app/statusline.h"
#include "app/transferindicator.h"
#include "app/widgetdialogs.h"
#include "corel/cdrcontrol.h"
#include "cutdata/units.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "usb/cutterwatcher.h"
#include "usb/usbcheck.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <new>

// Resources compiled into this static library are kept only when something refers to them.
static void initResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

// The top rows of the window act as its title bar.
constexpr int dragStripHeight = 10;

PluginMW::Services withDefaults(PluginMW::Services services)
{
    if (services.dataParent.isEmpty())
        services.dataParent = sharedDocumentsFolder();
    if (!services.discovery)
        services.discovery = [] { return std::make_unique<UsbCheck>(nullptr); };
    if (!services.controller)
        services.controller
            = [](const QString &progId) { return std::make_unique<CdrControl>(progId); };
    if (!services.dialogs)
        services.dialogs = std::make_shared<WidgetDialogs>();
    if (!services.transfer)
        services.transfer = startCutterTransfer;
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

    // Binds the on_<object>_<signal> slots by name.
    ui->setupUi(this);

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
    statusLine = new StatusLine(this);
    statusLine->setGeometry(10, 10, 241, 29);
    transferIndicator = new TransferIndicator(ui->sendToCutter);
    sendToolTip = ui->sendToCutter->toolTip();

    windowMenu = new QMenu(this);
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    openAction = new QAction(tr("Open…"), this);
    openAction->setObjectName(QStringLiteral("openAction"));
    connect(openAction, &QAction::triggered, this, &PluginMW::chooseDocument);
    dataFolderAction = new QAction(tr("Open data folder"), this);
    dataFolderAction->setObjectName(QStringLiteral("dataFolderAction"));
    connect(dataFolderAction, &QAction::triggered, this, &PluginMW::showDataFolder);
    aboutAction = new QAction(tr("About cutcompanion"), this);
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction, &QAction::triggered, this, &PluginMW::showAbout);
    connect(windowMenu, &QMenu::aboutToShow, this, &PluginMW::fillWindowMenu);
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
    loadSettings(configPath, *ui);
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

void PluginMW::refreshCutterList()
{
    const std::unique_ptr<CutterDiscovery> discovery = services.discovery();
    if (!discovery)
        return;
    for (const QString &id : discovery->listCutters()) {
        if (ui->macName->findText(id, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            ui->macName->addItem(id);
    }
    for (int index = 0; index < ui->macName->count();) {
        if (discovery->isCutterPresent(ui->macName->itemText(index)))
            ++index;
        else
            ui->macName->removeItem(index);
    }
}

void PluginMW::runCommand(QPushButton *button, CommandWork work)
{
    button->setEnabled(false);
    const std::unique_ptr<CdrControl> control = services.controller(ui->cdrVersion->currentText());
    if (!control || !control->connected) {
        button->setEnabled(true);
        report(CommandReport::notConnected(), true);
        services.dialogs->warning(
            this, tr("警告"), tr("请确认CorelDraw安装并选择正确的CorelDraw版本..."));
        return;
    }
    // A drawing or a job too large for the memory ends its command, not the program.
    try {
        (this->*work)(*control);
    } catch (const std::bad_alloc &) {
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
        control.createCutBoundary();
        report(CommandReport::boundaryTraced(), false);
    } else {
        control.addCutLayer();
        report(CommandReport::cutLayerAdded(), false);
    }
}

void PluginMW::printOutWork(CdrControl &control)
{
    if (!ui->publishToPDF->isChecked()) {
        control.preparePrint();
        report(CommandReport::printPrepared(), false);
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
    if (control.publishPdf(path)) {
        report(CommandReport::pdfSaved(QFileInfo(path).fileName()), false);
        return;
    }
    report(CommandReport::pdfNotWritten(shownName(path)), true);
    services.dialogs->warning(
        this, tr("警告"), tr("The PDF could not be written to %1.").arg(shownName(path)));
}

JobSettings PluginMW::jobSettings() const
{
    JobSettings settings;
    settings.blankCut = ui->blankCut->isChecked();
    settings.autoSort = ui->autoSort->isChecked();
    settings.knifeOffset
        = ui->knifeOffsetChx->isChecked() ? ui->knifeOffsetDspbx->value() * unitsPerMm : 0.0;
    settings.closeOffset
        = ui->closeOffsetChx->isChecked() ? ui->closeOffsetDspbx->value() * unitsPerMm : 0.0;
    return settings;
}

bool PluginMW::refusedJob(const CutJobPipeline &pipeline, bool ran)
{
    if (!ran) {
        report(CommandReport::noMarks(), true);
        return true;
    }
    if (!pipeline.hasValidRegistration()) {
        report(CommandReport::tooManyMarks(pipeline.marks().size()), true);
        return true;
    }
    // A job with empty sections would make the cutter move and cut nothing.
    if (pipeline.cutPaths().isEmpty() && pipeline.creasePaths().isEmpty()) {
        report(CommandReport::nothingToCut(ui->blankCut->isChecked()), true);
        return true;
    }
    return false;
}

void PluginMW::saveAsFileWork(CdrControl &control)
{
    CutJobPipeline pipeline(control, pltPath, jobSettings());
    const bool ran = pipeline.run();
    if (refusedJob(pipeline, ran))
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
    report(CommandReport::saved(QFileInfo(fileName).fileName(), pipeline.cutPaths(),
               pipeline.creasePaths(), job.size()),
        false);
}

void PluginMW::sendToCutterWork(CdrControl &control)
{
    showJobPreview();
    // Whatever ends this send early, the preview must not show an earlier job.
    ui->paintWidget->paths.clear();
    CutJobPipeline pipeline(control, pltPath, jobSettings());
    const bool ran = pipeline.run();
    if (ran)
        ui->paintWidget->paths = pipeline.previewPaths();
    ui->paintWidget->fitToPaths();
    if (ui->paintWidget->isVisible())
        ui->paintWidget->repaint();
    if (refusedJob(pipeline, ran))
        return;

    const QString text
        = QStringList{ QStringLiteral("Ensure the effect what you see is what you want."),
              QStringLiteral("Click 'OK' to start, or"),
              QStringLiteral("Click 'Cancel' to adjust the parameters.") }
              .join(QLatin1Char('\n'));
    if (!services.dialogs->confirm(this, QStringLiteral("All Ready?"), text)) {
        report(CommandReport::sendNotConfirmed(), false);
        return;
    }

    const std::optional<int> count
        = ui->conSend->isChecked() ? std::optional<int>(ui->sendCount->value()) : std::nullopt;
    startTransfer(sendCutter, pipeline.composeJob(count));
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
    const QString cutter = ui->macName->currentText();
    if (!transfers.isEmpty() && !answerBusySend(cutter))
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
    const bool horizontal = arg1 != 0;
    ui->topDspbx->setValue(horizontal ? 8.5 : 22.5);
    ui->leftDspbx->setValue(8.5);
    ui->bottomDspbx->setValue(horizontal ? 8.5 : 38.5);
    ui->rightDspbx->setValue(8.5);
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
    const QPoint position = event->pos();
    if (position.x() >= 0 && position.x() < width() && position.y() < dragStripHeight)
        dragging = true;
    dragOrigin = position;
    QMainWindow::mousePressEvent(event);
}

void PluginMW::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(event->globalPos() - dragOrigin);
    QMainWindow::mouseMoveEvent(event);
}

void PluginMW::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    QMainWindow::mouseReleaseEvent(event);
}

void PluginMW::closeEvent(QCloseEvent *event)
{
    // Asked once; closing again while the jobs stop closes at once, as the operator insists.
    if (!transfers.isEmpty() && !closeWhenStopped) {
        event->ignore();
        const QString text = transferLines().join(QLatin1Char('\n')) + QStringLiteral("\n\n")
            + tr("Closing the window stops sending: the cutter gets part of the job.");
        const int choice = services.dialogs->choose(
            this, tr("Sending"), text, { tr("Stop and close"), tr("Keep sending") });
        if (choice != 0)
            return;
        closeWhenStopped = true;
        stopTransfers(QString());
        return;
    }
    saveSettings(configPath, *ui);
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

// The local file of a drop that carries exactly one file ending in .svg; empty otherwise.
QString droppedSvgFile(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? path : QString();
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
    if (!services.openDocument) {
        if (error)
            *error = tr("Documents cannot be opened from this window.");
        return false;
    }
    QString reason;
    if (!services.openDocument(path, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // A list that cannot be written costs the menu an entry, not the document.
    RecentDocuments::add(configPath, path);
    updateDocument();
    return true;
}

void PluginMW::openDocumentReporting(const QString &path)
{
    QString error;
    if (openDocument(path, &error)) {
        report(CommandReport::opened(QFileInfo(path).fileName()), false);
        return;
    }
    report(CommandReport::notOpened(QFileInfo(path).fileName()), true, error);
    services.dialogs->warning(this, tr("警告"), error);
}

void PluginMW::chooseDocument()
{
    const QString path = services.dialogs->openFileName(
        this, tr("Open drawing"), openFolder(), tr("SVG drawing (*.svg);;All files (*)"));
    if (!path.isEmpty())
        openDocumentReporting(path);
}

void PluginMW::showDataFolder()
{
    if (!services.openFolder(dataDir))
        report(CommandReport::folderNotOpened(shownName(dataDir)), true);
}

void PluginMW::showAbout()
{
    services.dialogs->information(this, tr("About cutcompanion"), aboutText());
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
    windowMenu->addSeparator();
    windowMenu->addAction(aboutAction);
}

// Sending

QList<CutterTransfer *> PluginMW::activeTransfers() const
{
    return transfers;
}

QList<CutterTransfer *> PluginMW::transfersTo(const QString &cutter) const
{
    QList<CutterTransfer *> found;
    for (CutterTransfer *transfer : transfers) {
        if (transfer->deviceId() == cutter)
            found << transfer;
    }
    return found;
}

QStringList PluginMW::transferLines() const
{
    QStringList lines;
    QStringList cutters;
    for (const CutterTransfer *transfer : transfers) {
        if (!cutters.contains(transfer->deviceId()))
            cutters << transfer->deviceId();
    }
    for (const QString &cutter : cutters) {
        const QList<CutterTransfer *> jobs = transfersTo(cutter);
        const CutterTransfer *running = jobs.first();
        lines << CommandReport::transferLine(cutter, running->bytesSent(), running->totalBytes(),
            running->state() == CutterTransfer::State::Waiting, jobs.size() - 1);
    }
    return lines;
}

bool PluginMW::answerBusySend(const QString &cutter)
{
    const bool sameCutter = !transfersTo(cutter).isEmpty();
    const QString busyCutter = sameCutter ? cutter : transfers.first()->deviceId();
    QString text = transferLines().join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    QStringList choices{ tr("Stop sending") };
    if (cutter.isEmpty()) {
        text += tr("Stop sending to %1?").arg(busyCutter);
    } else if (sameCutter) {
        text += tr("Stop it, or queue a new job after it?");
        choices << tr("Queue new job");
    } else {
        text += tr("Stop it, or send a new job to %1?").arg(cutter);
        choices << tr("Send new job");
    }
    choices << tr("Cancel");
    const int choice = services.dialogs->choose(this, tr("Sending"), text, choices);
    if (choice == 0) {
        stopTransfers(busyCutter);
        return false;
    }
    return choice == 1 && choices.size() == 3;
}

void PluginMW::startTransfer(const QString &cutter, const QString &jobText)
{
    const int ahead = transfersTo(cutter).size();
    auto *transfer = new CutterTransfer(cutter, jobText.toUtf8().size(), this);
    transfers << transfer;
    connect(transfer, &CutterTransfer::changed, this, &PluginMW::updateSendButton);
    connect(transfer, &CutterTransfer::waiting, this, [this, transfer] {
        report(CommandReport::waitingForOtherProgram(transfer->deviceId()), false);
    });
    connect(
        transfer, &CutterTransfer::finished, this, [this, transfer] { transferEnded(transfer); });
    services.transfer(*transfer, jobText);
    if (transfer->isActive()) {
        report(ahead > 0 ? CommandReport::queued(cutter, ahead)
                         : CommandReport::sending(transfer->totalBytes(), cutter),
            false);
    }
    updateSendButton();
}

void PluginMW::transferEnded(CutterTransfer *transfer)
{
    if (!transfers.removeOne(transfer))
        return;
    const bool quiet = quietEnds.remove(transfer);
    const int dropped = droppedWith.take(transfer);
    if (!quiet) {
        const cutterport::WriteResult &result = transfer->result();
        const bool failed = result.status != cutterport::Status::Ok
            && result.status != cutterport::Status::Cancelled;
        const int stillQueued = transfersTo(transfer->deviceId()).size();
        report(CommandReport::sendEnded(
                   transfer->deviceId(), transfer->totalBytes(), result, dropped, stillQueued),
            failed, QString::fromStdString(result.message));
    }
    transfer->deleteLater();
    updateSendButton();
    if (closeWhenStopped && transfers.isEmpty())
        QTimer::singleShot(0, this, &QWidget::close);
}

void PluginMW::stopTransfers(const QString &cutter)
{
    QStringList cutters;
    for (const CutterTransfer *transfer : transfers) {
        if ((cutter.isEmpty() || transfer->deviceId() == cutter)
            && !cutters.contains(transfer->deviceId()))
            cutters << transfer->deviceId();
    }
    for (const QString &id : cutters) {
        const QList<CutterTransfer *> jobs = transfersTo(id);
        if (jobs.first()->cancelRequested())
            continue; // already stopping: it reports what it said it would
        droppedWith.insert(jobs.first(), jobs.size() - 1);
        for (int i = 1; i < jobs.size(); ++i)
            quietEnds.insert(jobs.at(i));
        report(CommandReport::stopping(id), false);
        // Queued jobs first, so that none of them takes the cutter as the running one ends.
        for (int i = jobs.size() - 1; i >= 0; --i)
            jobs.at(i)->cancel();
    }
}

void PluginMW::updateSendButton()
{
    if (transfers.isEmpty()) {
        transferIndicator->clear();
        ui->sendToCutter->setToolTip(sendToolTip);
        return;
    }
    // The transfer to the chosen cutter when there is one, else the oldest.
    const QList<CutterTransfer *> chosen = transfersTo(ui->macName->currentText());
    const CutterTransfer *shown = chosen.isEmpty() ? transfers.first() : chosen.first();
    if (shown->state() == CutterTransfer::State::Waiting)
        transferIndicator->showWaiting();
    else
        transferIndicator->showProgress(shown->bytesSent(), shown->totalBytes());
    ui->sendToCutter->setToolTip(transferLines().join(QLatin1Char('\n')) + QLatin1Char('\n')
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
