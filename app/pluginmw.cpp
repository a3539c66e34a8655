#include "app/pluginmw.h"

#include "ui_pluginmw.h"

#include "app/cutjobpipeline.h"
#include "app/cuttertransfer.h"
#include "app/devicechangemessage.h"
#include "app/settingsstore.h"
#include "app/widgetdialogs.h"
#include "corel/cdrcontrol.h"
#include "cutdata/units.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "usb/cutterwatcher.h"
#include "usb/usbcheck.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>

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
    return services;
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
        services.dialogs->warning(
            this, tr("警告"), tr("请确认CorelDraw安装并选择正确的CorelDraw版本..."));
        return;
    }
    // A drawing or a job too large for the memory ends its command, not the program.
    try {
        (this->*work)(*control);
    } catch (const std::bad_alloc &) {
        services.dialogs->warning(this, tr("警告"),
            tr("There is not enough memory for this command; nothing more was done."));
    }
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
}

void PluginMW::generateBoundaryWork(CdrControl &control)
{
    if (ui->createEdge->isChecked())
        control.createCutBoundary();
    else
        control.addCutLayer();
}

void PluginMW::printOutWork(CdrControl &control)
{
    if (!ui->publishToPDF->isChecked()) {
        control.preparePrint();
        return;
    }
    const QString path = services.dialogs->saveFileName(
        this, tr("SavePDF"), QString(), tr("PDF File(*.pdf);;All File(*.*)"));
    control.publishPdf(path);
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

void PluginMW::saveAsFileWork(CdrControl &control)
{
    CutJobPipeline pipeline(control, pltPath, jobSettings());
    if (!pipeline.run() || !pipeline.hasValidRegistration())
        return;
    // A saved job never carries the continuous-send count.
    const QString job = pipeline.composeJob(std::nullopt);
    const QString fileName = services.dialogs->saveFileName(
        this, tr("SavePlt"), QString(), tr("HPGL File(*.plt);;All File(*.*)"));
    if (fileName.isEmpty())
        return;
    // The job bytes exactly, no byte-order mark and no line end; a failed write leaves an
    // earlier file whole.
    const QString reason = saveFile(fileName, job.toLatin1());
    if (!reason.isEmpty())
        services.dialogs->warning(this, tr("警告"),
            tr("The job could not be saved to %1. %2").arg(shownName(fileName), reason));
}

void PluginMW::sendToCutterWork(CdrControl &control)
{
    showJobPreview();
    CutJobPipeline pipeline(control, pltPath, jobSettings());
    if (!pipeline.run())
        return;
    ui->paintWidget->paths = pipeline.previewPaths();
    if (ui->paintWidget->isVisible())
        ui->paintWidget->repaint();
    if (!pipeline.hasValidRegistration())
        return;

    const QString text
        = QStringList{ QStringLiteral("Ensure the effect what you see is what you want."),
              QStringLiteral("Click 'OK' to start, or"),
              QStringLiteral("Click 'Cancel' to adjust the parameters.") }
              .join(QLatin1Char('\n'));
    if (!services.dialogs->confirm(this, QStringLiteral("All Ready?"), text))
        return;

    const std::optional<int> count
        = ui->conSend->isChecked() ? std::optional<int>(ui->sendCount->value()) : std::nullopt;
    services.transfer(ui->macName->currentText(), pipeline.composeJob(count));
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
    saveSettings(configPath, *ui);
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
    if (!services.openDocument || droppedSvgFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void PluginMW::dropEvent(QDropEvent *event)
{
    const QString path = droppedSvgFile(event->mimeData());
    if (!services.openDocument || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QString error;
    if (!services.openDocument(path, &error))
        services.dialogs->warning(this, tr("警告"), error);
}

bool PluginMW::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    if (isDeviceChangeMessage(eventType, message))
        refreshCutterList();
    // The message always goes on to the default handling.
    return QMainWindow::nativeEvent(eventType, message, result);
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
