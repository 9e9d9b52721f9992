// SPDX-License-Identifier: MIT
// The program's windows on a Wayland compositor (run by tests/wayland/wayland.sh under a
// headless weston, with QT_QPA_PLATFORM=wayland): the explorer window takes clicks and keys,
// the help and about windows open from the menu and close by their own "Close", a print
// reaches the default printer, and the toolkit prints no warning on the way.
//
// The input is sent by Qt Test into the application: Debian's weston has no test protocol and
// its headless backend no input device, so nothing can type or click from outside.

#include "explorer/explorerwindow.h"
#include "tests/topwindows.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void explorerTakesClicksAndKeys();
    void windowsOpenAndClose();
    void printReachesTheDefaultPrinter();
    void cleanupTestCase();
};

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    previousHandler(type, context, message);
}

} // namespace

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(Fonts::sans(8.25, false));
    previousHandler = qInstallMessageHandler(keepWarnings);
}

void TestWayland::explorerTakesClicksAndKeys()
{
    ExplorerWindow px;
    px.show();
    QVERIFY(QTest::qWaitForWindowExposed(&px));

    auto *zoomOut = px.findChild<QPushButton *>(QStringLiteral("btnZoomOut"));
    QVERIFY(zoomOut);
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QCOMPARE(px.rangeScale(), 2.0);

    auto *txtA = px.findChild<QLineEdit *>(QStringLiteral("txtA"));
    QVERIFY(txtA);
    QTest::mouseClick(txtA, Qt::LeftButton);
    txtA->selectAll();
    QTest::keyClicks(txtA, QStringLiteral("2"));
    QTest::keyClick(txtA, Qt::Key_Return);
    QCOMPARE(px.a(), 2.0);
}

void TestWayland::windowsOpenAndClose()
{
    ExplorerWindow px;
    px.show();
    QVERIFY(QTest::qWaitForWindowExposed(&px));
    for (int round = 0; round < 3; ++round) {
        for (const TopWindows::Secondary &w : TopWindows::secondaries) {
            QVERIFY(TopWindows::choose(&px, w.openEntry));
            QWidget *opened = TopWindows::shownNamed(w.objectName);
            QVERIFY2(opened, w.objectName);
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            QVERIFY(TopWindows::choose(opened, w.closeEntry));
            QTRY_VERIFY(!TopWindows::shownNamed(w.objectName));
        }
    }
}

void TestWayland::printReachesTheDefaultPrinter()
{
    const QString page = qEnvironmentVariable("PX_PRINTED_PAGE");
    QVERIFY2(!page.isEmpty(), "PX_PRINTED_PAGE names the file the test's print queue writes");
    ExplorerWindow px;
    px.show();
    QVERIFY(QTest::qWaitForWindowExposed(&px));
    QVERIFY(TopWindows::choose(&px, "mnPrint"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(page), 60000);
    QVERIFY(!px.findChild<QWidget *>(QStringLiteral("printProblem")));
}

void TestWayland::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
