// The window's commands once the drawing program is connected: the frame they share, the
// marks, the cut layer, the print or PDF, and the job saved or sent, each kept in the job
// history. What each did goes to the status line; the window's other members are in
// pluginmw.cpp.
#include "app/pluginmw.h"

#include "ui_pluginmw.h"

#include "app/busycursor.h"
#include "app/commandreport.h"
#include "app/cutoptions.h"
#include "app/dialogs.h"
#include "app/jobhistorydialog.h"
#include "app/preparedsend.h"
#include "app/settingsstore.h"
#include "app/statusline.h"
#include "app/statusprogress.h"
#include "app/windowdocuments.h"
#include "app/windowjobhistory.h"
#include "corel/cdrcontrol.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"

#include <QFileInfo>

#include <new>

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
        StatusProgress::show(*statusLine, tr("Tracing the cut boundary…"));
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
    const QString path = documents->chooseOutput(*services.dialogs, this, tr("SavePDF"),
        QStringLiteral("pdf"), tr("PDF File(*.pdf);;All File(*.*)"));
    if (path.isEmpty()) {
        control.publishPdf(path); // the layers are prepared all the same
        report(CommandReport::pdfNotChosen(), false);
        return;
    }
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
    const QString fileName = documents->chooseOutput(*services.dialogs, this, tr("SavePlt"),
        QStringLiteral("plt"), tr("HPGL File(*.plt);;All File(*.*)"));
    if (fileName.isEmpty()) {
        report(CommandReport::saveNotChosen(), false);
        return;
    }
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
    keepJob(job, pipeline.settings(), [&fileName](HistoryEntry &entry) {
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
    PreparedSend send(control, pltPath, settings);
    if (refusedJob(send.pipeline())) {
        closeJobPreview(); // nothing to look at
        return;
    }
    showSendPreview(send.pipeline());

    // The operator is told what the cutter is to get: the figures are read back from the
    // job text itself.
    send.compose(
        ui->conSend->isChecked() ? std::optional<int>(ui->sendCount->value()) : std::nullopt);
    if (!services.dialogs->confirm(this, tr("Ready to cut?"), send.confirmation(sendCutter))) {
        report(CommandReport::sendNotConfirmed(), false);
        return;
    }

    const std::optional<QString> kept
        = keepJob(send.job().toLatin1(), settings, [this](HistoryEntry &entry) {
              entry.outcome = HistoryEntry::Outcome::Sending;
              entry.cutter = sendCutter;
          });
    previewedJob
        = sendQueue->enqueue(sendCutter, send.job(), send.summary(), kept.value_or(QString()));
    // A job that ended during the hand-over closes the preview at once.
    closePreviewOfEndedJob();
}

void PluginMW::showSendPreview(const CutJobPipeline &pipeline)
{
    showJobPreview();
    ui->paintWidget->paths = pipeline.previewPaths();
    ui->paintWidget->sheet = pipeline.previewSheet();
    ui->paintWidget->sheetKind = ui->blankCut->isChecked() ? QPaintWidget::SheetKind::Page
                                                           : QPaintWidget::SheetKind::Marks;
    ui->paintWidget->cuttingSpeed = CutOptions::load(configPath).cuttingSpeed;
    ui->paintWidget->fitToPaths();
    if (ui->paintWidget->isVisible())
        ui->paintWidget->repaint();
}

std::optional<QString> PluginMW::keepJob(const QByteArray &text, const JobSettings &settings,
    const std::function<void(HistoryEntry &)> &fill)
{
    QString error;
    const std::optional<QString> id
        = jobHistory->keep(documentPath(), text, settings, fill, &error);
    if (!id && !error.isEmpty())
        report(tr("The job was not kept in the history: %1").arg(error), false);
    if (historyDialog)
        historyDialog->refresh();
    return id;
}
