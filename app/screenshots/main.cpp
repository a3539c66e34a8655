// Renders the main window in its three states (compact, settings, preview), and the compact
// window while a job goes to a cutter (status), in English, the settings panel and the preview in
// each language (settings-en, settings-zh, preview-zh) and the calibration dialog in each
// (calibration-en, calibration-zh), to PNG files in the folder given as the only argument. The
// window works on a throw-away data folder, so the operator's settings are neither read nor
// written.
#include "app/calibrationdialog.h"
#include "app/commandreport.h"
#include "app/pluginmw.h"
#include "app/statusline.h"
#include "app/transferindicator.h"
#include "cutdata/cutpath.h"
#include "preview/qpaintwidget.h"
#include "translations/language.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtMath>

#include <cstdio>

namespace {

// A small job: a rounded sticker outline (cut), a fold line (crease, dashed) and a circle.
CutPathList sampleJob()
{
    CutPath outline;
    outline.pen = 1;
    const QRectF sticker(600, 600, 4800, 3400);
    const double r = 400;
    QPolygonF points;
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF centre = corner == 0 ? sticker.topLeft() + QPointF(r, r)
            : corner == 1                  ? sticker.topRight() + QPointF(-r, r)
            : corner == 2                  ? sticker.bottomRight() + QPointF(-r, -r)
                                           : sticker.bottomLeft() + QPointF(r, -r);
        for (int i = 0; i <= 8; ++i) {
            const double angle = M_PI + corner * M_PI / 2 + i * M_PI / 16;
            points << centre + QPointF(r * qCos(angle), r * qSin(angle));
        }
    }
    points << points.first();
    for (int i = 1; i < points.size(); ++i)
        outline.segments << QLineF(points[i - 1], points[i]);

    CutPath fold;
    fold.pen = 2;
    fold.lineType = 1;
    fold.segments << QLineF(600, 2300, 5400, 2300);

    CutPath circle;
    circle.pen = 3;
    QPointF previous(3000 + 900, 5600);
    for (int i = 1; i <= 48; ++i) {
        const double angle = i * 2 * M_PI / 48;
        const QPointF next(3000 + 900 * qCos(angle), 5600 + 900 * qSin(angle));
        circle.segments << QLineF(previous, next);
        previous = next;
    }
    return { fold, outline, circle };
}

bool grabTo(QWidget &window, const QDir &folder, const char *name)
{
    const QString path = folder.filePath(QLatin1String(name));
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The offscreen platform's default font is 12 pt; desktops default to about 9 pt, the
    // size the form's geometry is laid out for.
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cutcompanion_screenshots <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir data;
    if (!data.isValid() || !QDir().mkpath(folder.absolutePath()))
        return 1;

    PluginMW::Services services;
    services.dataParent = data.path();
    services.installLanguage = Translations::install;
    PluginMW window(services);
    window.chooseLanguage(LanguageSetting::Choice::English);
    window.show();

    bool ok = grabTo(window, folder, "compact.png");

    window.findChild<QPushButton *>(QStringLiteral("configCenter"))->click();
    ok &= grabTo(window, folder, "settings.png");
    ok &= grabTo(window, folder, "settings-en.png");
    window.chooseLanguage(LanguageSetting::Choice::Chinese);
    ok &= grabTo(window, folder, "settings-zh.png");
    {
        CalibrationDialog dialog({ 0.3, -0.2, 1.0, 1.0005 }, &window);
        dialog.show();
        ok &= grabTo(dialog, folder, "calibration-zh.png");
    }
    window.chooseLanguage(LanguageSetting::Choice::English);
    {
        CalibrationDialog dialog({ 0.3, -0.2, 1.0, 1.0005 }, &window);
        dialog.show();
        ok &= grabTo(dialog, folder, "calibration-en.png");
    }

    window.showJobPreview();
    auto *preview = window.findChild<QPaintWidget *>(QStringLiteral("paintWidget"));
    preview->paths = sampleJob();
    // A registered cut on the rectangle of its marks, the first at the origin.
    preview->sheet = QRectF(0, 0, 6000, 7200);
    preview->sheetKind = QPaintWidget::SheetKind::Marks;
    preview->cuttingSpeed = 200.0; // mm/s: the band then says about how long the cut takes
    preview->fitToPaths();
    ok &= grabTo(window, folder, "preview.png");
    window.chooseLanguage(LanguageSetting::Choice::Chinese);
    ok &= grabTo(window, folder, "preview-zh.png");
    window.chooseLanguage(LanguageSetting::Choice::English);

    // What the window shows while a job goes out, as the send command and the worker's
    // progress leave it; there is no cutter here to send to.
    window.findChild<QPushButton *>(QStringLiteral("configCenter"))->click();
    window.findChild<QPushButton *>(QStringLiteral("configCenter"))->click();
    window.findChild<QComboBox *>(QStringLiteral("macName"))->addItem(QStringLiteral("SN0001"));
    window.findChild<StatusLine *>(QStringLiteral("statusLine"))
        ->report(CommandReport::sending(12700, QStringLiteral("SN0001")), StatusLine::Kind::Done);
    window.findChild<TransferIndicator *>(QStringLiteral("transferIndicator"))
        ->showProgress(5300, 12700);
    ok &= grabTo(window, folder, "status.png");
    return ok ? 0 : 1;
}
