#pragma once

#include "app/cutjobpipeline.h"
#include "app/datapaths.h"
#include "cutdata/units.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class CdrControl;
class CutterDiscovery;
class CutterWatcher;
class Dialogs;
class QPushButton;

namespace Ui {
class PluginMW;
}

// The main window: a frameless, always-on-top strip with the command buttons, the settings
// panel and the job preview. Its form widgets are the live settings.
class PluginMW : public QMainWindow
{
    Q_OBJECT

public:
    using DiscoveryFactory = std::function<std::unique_ptr<CutterDiscovery>()>;
    using ControllerFactory = std::function<std::unique_ptr<CdrControl>(const QString &progId)>;
    // Starts the transfer of a job to a cutter and returns at once.
    using Transfer = std::function<void(const QString &deviceId, const QString &jobText)>;
    // Opens a drawing as the drawing program's active document; false with the reason in
    // `error` when it cannot be opened.
    using DocumentOpener = std::function<bool(const QString &path, QString *error)>;

    // What the window reaches outside itself. Tests replace each part; an empty member
    // keeps the real one.
    struct Services
    {
        QString dataParent; // folder that holds the data folder; empty: shared documents
        DiscoveryFactory discovery; // one discovery per refresh of the cutter list
        ControllerFactory controller; // one controller per command
        std::shared_ptr<Dialogs> dialogs; // message boxes and file dialogs
        Transfer transfer; // the send command's hand-over to the USB worker
        // Where the program is its own drawing program, the way to open an SVG file in it;
        // empty elsewhere: the window then takes no dropped files.
        DocumentOpener openDocument;
    };

    explicit PluginMW(QWidget *parent = nullptr);
    explicit PluginMW(Services services, QWidget *parent = nullptr);
    ~PluginMW() override;

    // Pushes the margin and mark settings into the page and mark previews and repaints.
    // Connected explicitly to the settings' change signals, not bound by name.
    void on_painter_configChanged();

    // Makes the window its preview state: full size with the job preview and without the
    // settings panel. The send command calls it before it fills the preview.
    void showJobPreview();

    // Brings macName in line with the attached cutters: adds new ids at the end and drops
    // the ids whose cutter can no longer be opened.
    void refreshCutterList();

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
    void closeEvent(QCloseEvent *event) override;
    // A single .svg file dropped on the window opens as the active document, where the
    // services can open documents.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    using CommandWork = void (PluginMW::*)(CdrControl &control);

    // The frame every drawing-program command shares: the button stays disabled while the
    // command runs, and an unreachable drawing program ends it with a warning.
    void runCommand(QPushButton *button, CommandWork work);

    // The work of each command once the drawing program is connected.
    void generateMarkWork(CdrControl &control);
    void generateBoundaryWork(CdrControl &control);
    void printOutWork(CdrControl &control);
    void saveAsFileWork(CdrControl &control);
    void sendToCutterWork(CdrControl &control);

    // The mode, sort and compensation distances as the form holds them now.
    JobSettings jobSettings() const;

    void createDataFolders();

    QString dataDir;
    QString jobsDir;
    QString pageInfoDir;
    QString pltPath;
    QString configPath;
    double mmPerInch = kMmPerInch;
    double unitsPerMm = kUnitsPerMm;
    QSize minSize;
    QSize maxSize;
    QPoint dragOrigin;
    bool dragging = false;
    std::unique_ptr<Ui::PluginMW> ui;

    Services services;
    CutterWatcher *cutterWatcher = nullptr;
};
