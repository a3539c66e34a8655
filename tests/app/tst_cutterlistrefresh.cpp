// The window's cutter list follows plugging and unplugging: the real discovery and hot-plug
// watcher against emulated cutters, through the window's own refresh.
#include "app/commandreport.h"
#include "app/pluginmw.h"
#include "tests/app/windowfixture.h"
#include "tests/usb/usbtestbed.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

class TestCutterListRefresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }

    void listFollowsPlugAndUnplug()
    {
        UsbTestbed testbed;
        EmulatedCutter *first
            = testbed.plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        testbed.plug(cutterProfile(QStringLiteral("4")));

        QTemporaryDir documents;
        PluginMW::Services services;
        services.dataParent = documents.path(); // real discovery, real watcher
        {
            PluginMW window(services);
            auto *macName = window.findChild<QComboBox *>(QStringLiteral("macName"));
            QVERIFY(macName);
            QCOMPARE(
                items(macName), (QStringList{ QStringLiteral("SN0001"), QStringLiteral("1-4") }));
            QCOMPARE(macName->currentText(), QStringLiteral("SN0001"));

            testbed.unplug(first);
            QTRY_COMPARE_WITH_TIMEOUT(items(macName), QStringList{ QStringLiteral("1-4") }, 10000);
            QCOMPARE(macName->currentText(), QStringLiteral("1-4"));

            testbed.plug(cutterProfile(QStringLiteral("2"), QStringLiteral("SN0002")));
            QTRY_COMPARE_WITH_TIMEOUT(items(macName),
                (QStringList{ QStringLiteral("1-4"), QStringLiteral("SN0002") }), 10000);
        } // the window's watcher ends its libusb context before the testbed goes
    }

    // A cutter whose device node this user may not open is listed marked beside the others,
    // and a send to it is refused at once with what to do, in the status line and a message;
    // nothing is asked and no transfer starts. Plugged in again with access, it is listed
    // plain under the same id.
    void cutterWithoutPermissionIsMarkedAndRefused()
    {
        UsbTestbed testbed;
        EmulatedCutter *denied
            = testbed.plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        QCOMPARE(::chmod(QFile::encodeName(testbed.deviceNodeFile(denied)).constData(), 0), 0);
        testbed.plug(cutterProfile(QStringLiteral("4")));
        auto ordinaryUser = std::make_unique<WithoutPermissionOverride>();
        QVERIFY(ordinaryUser->isActive());

        WindowFixture fixture;
        PluginMW::Services services = fixture.services();
        services.discovery = nullptr; // the real discovery, watcher and transfer
        fixture.dialogs->confirmAnswer = true;
        {
            PluginMW window(services);
            auto *macName = child<QComboBox>(window, "macName");
            QCOMPARE(items(macName),
                (QStringList{ QStringLiteral("SN0001 — no permission"), QStringLiteral("1-4") }));
            QCOMPARE(macName->currentIndex(), 0);

            child<QPushButton>(window, "sendToCutter")->click();
            QCOMPARE(
                statusText(window), CommandReport::notSentNoPermission(QStringLiteral("SN0001")));
            QVERIFY(statusFailed(window));
            QCOMPARE(child<StatusLine>(window, "statusLine")->toolTip(),
                statusText(window) + QLatin1Char('\n')
                    + CommandReport::noPermission(QStringLiteral("SN0001")));
            QCOMPARE(fixture.dialogs->log.size(), 1);
            QCOMPARE(fixture.dialogs->warnings.size(), 1);
            const QString message = fixture.dialogs->warnings.first().text;
            QCOMPARE(message, CommandReport::noPermission(QStringLiteral("SN0001")));
            QVERIFY2(message.contains(QLatin1String("/usr/lib/udev/rules.d/60-cutcompanion.rules"))
                    && message.contains(QLatin1String("plug it in again"))
                    && message.contains(QLatin1String("adduser $USER plugdev")),
                qPrintable(message));
            QVERIFY(window.activeTransfers().isEmpty());
            QVERIFY(denied->received().isEmpty());

            // The rule applies when the cutter is plugged in again.
            testbed.unplug(denied);
            QTRY_COMPARE_WITH_TIMEOUT(items(macName), QStringList{ QStringLiteral("1-4") }, 10000);
            ordinaryUser.reset();
            testbed.plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
            QTRY_COMPARE_WITH_TIMEOUT(items(macName),
                (QStringList{ QStringLiteral("1-4"), QStringLiteral("SN0001") }), 10000);
        } // the window's watcher ends its libusb context before the testbed goes
    }
};

QTEST_MAIN(TestCutterListRefresh)
#include "tst_cutterlistrefresh.moc"
