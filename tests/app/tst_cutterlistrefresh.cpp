// The window's cutter list follows plugging and unplugging: the real discovery and hot-plug
// watcher against emulated cutters, through the window's own refresh.
#include "app/pluginmw.h"
#include "tests/usb/usbtestbed.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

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
};

QTEST_MAIN(TestCutterListRefresh)
#include "tst_cutterlistrefresh.moc"
