// SPDX-License-Identifier: MIT
// Windows at their fixed places on a small screen: a place that would put a window partly off
// the screen's available area is moved just enough to stand on it. The test runs on the
// offscreen platform with one screen of 640 × 480 pixels (tests/screens/640x480.json), the
// smallest screen the program is made for.

#include "explorer/explorerwindow.h"
#include "tests/topwindows.h"
#include "ui/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void keptWithin_data();
    void keptWithin();
    void windowsStandOnASmallScreen_data();
    void windowsStandOnASmallScreen();
};

void TestWindowPlacement::keptWithin_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("kept");

    const QRect vga(0, 0, 640, 480);
    QTest::newRow("fits: stays") << QRect(71, 115, 320, 414) << QRect(0, 0, 640, 1024)
                                 << QRect(71, 115, 320, 414);
    QTest::newRow("fits exactly") << QRect(0, 0, 640, 480) << vga << QRect(0, 0, 640, 480);
    QTest::newRow("off the bottom: up, not across")
        << QRect(71, 115, 320, 414) << vga << QRect(71, 66, 320, 414);
    QTest::newRow("off the right: left, not down")
        << QRect(500, 10, 200, 100) << vga << QRect(440, 10, 200, 100);
    QTest::newRow("off the left and the top")
        << QRect(-30, -5, 100, 100) << vga << QRect(0, 0, 100, 100);
    QTest::newRow("below a top panel")
        << QRect(0, 0, 640, 453) << QRect(0, 24, 640, 456) << QRect(0, 24, 640, 453);
    QTest::newRow("taller than the area: its top edge")
        << QRect(10, 10, 100, 600) << vga << QRect(10, 0, 100, 600);
    QTest::newRow("larger both ways: the area's corner")
        << QRect(50, 60, 700, 500) << QRect(0, 24, 640, 456) << QRect(0, 24, 700, 500);
    QTest::newRow("a second screen's area")
        << QRect(1700, 500, 320, 414) << QRect(1280, 0, 1024, 768) << QRect(1700, 354, 320, 414);
}

void TestWindowPlacement::keptWithin()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, available);
    QFETCH(QRect, kept);
    QCOMPARE(WindowPlacement::keptWithin(outer, available), kept);
}

void TestWindowPlacement::windowsStandOnASmallScreen_data()
{
    QTest::addColumn<QString>("openEntry"); // of the explorer window's menu; none: itself
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QRect>("outer"); // where the window stands, frame included

    // The help window's place (71, 115) and height 414 would end 49 pixels below the screen.
    QTest::newRow("help window, moved up") << "mnSearch"
                                           << "Help" << QRect(71, 66, 320, 414);
    QTest::newRow("explorer window, at its place") << QString() << "px" << QRect(0, 0, 640, 453);
    QTest::newRow("about window, at its place") << "mnAbout"
                                                << "about" << QRect(74, 302, 275, 125);
}

void TestWindowPlacement::windowsStandOnASmallScreen()
{
    QFETCH(QString, openEntry);
    QFETCH(QString, objectName);
    QFETCH(QRect, outer);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 640, 480));

    const auto explorer = std::make_unique<ExplorerWindow>();
    explorer->show();
    QVERIFY(QTest::qWaitForWindowExposed(explorer.get()));
    QWidget *window = explorer.get();
    if (!openEntry.isEmpty()) {
        explorer->findChild<QAction *>(openEntry)->trigger();
        window = TopWindows::shownNamed(qPrintable(objectName));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QCOMPARE(window->objectName(), objectName);
    QTRY_COMPARE(window->frameGeometry(), outer);
    QVERIFY(available.contains(window->frameGeometry()));
    window->close();
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
