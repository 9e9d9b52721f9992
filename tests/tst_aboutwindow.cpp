// SPDX-License-Identifier: MIT
#include "about/aboutwindow.h"
#include "ui/colours.h"
#include "version.h"

#include "tests/fixeddialogcheck.h"
#include "tests/topwindows.h"
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include <QTest>

namespace {

// Position and outer size, compared with frameGeometry(), so a window frame counts in the 275 by
// 125.
const QRect fixedPlace(74, 302, 275, 125);

// The label's line names the version the program is built as.
QString productLine()
{
    return QStringLiteral("Parabolix Studio Version %1").arg(QLatin1String(Version::number));
}

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test starts without a window. If the test already closed it, the QPointer is null and
    // the delete does nothing.
    void cleanup() { delete m_about; }

    void frameAndCaption();
    void label();
    void closeCommand();
    void placeAndSizeAtEveryOpening();
    void openingTwiceShowsOne();

private:
    QPointer<AboutWindow> m_about;
};

void TestAboutWindow::frameAndCaption()
{
    TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowActive(m_about));
    QCOMPARE(m_about->objectName(), QString("about"));
    QCOMPARE(m_about->windowTitle(), QString("About Parabolix Studio"));
    // An empty string means no problem was found; otherwise the comparison prints the text
    // returned.
    QCOMPARE(fixedDialogProblem(m_about), QString());
}

// The font check needs a size set in pixels, as pixelSize() gives -1 for a font set in points. At
// 96 dots per inch, 8.25 points make 8.25 × 96 / 72 = 11 pixels.
void TestAboutWindow::label()
{
    TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    const auto *label = m_about->findChild<QLabel *>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), productLine());
    QCOMPARE(label->geometry(), QRect(16, 8, 209, 81));
    QVERIFY(label->wordWrap());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::WindowText), Colours::windowText);
    // MS Sans Serif 8.25 point bold: 11 pixels.
    QCOMPARE(label->font().pixelSize(), 11);
    QVERIFY(label->font().bold());
}

void TestAboutWindow::closeCommand()
{
    TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    const QList<QAction *> bar = m_about->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar.first()->objectName(), QString("mnCloseAbout"));
    QCOMPARE(bar.first()->text(), QString("Close"));
    // Without a submenu, a click on the bar triggers the entry itself.
    QVERIFY(!bar.first()->menu());

    // actionGeometry() is in the menu bar's own coordinates, which mouseClick() expects.
    QTest::mouseClick(m_about->menuBar(), Qt::LeftButton, {},
        m_about->menuBar()->actionGeometry(bar.first()).center());
    // Deletion on closing may wait for the event loop, so the check retries until the QPointer
    // clears.
    QTRY_VERIFY(m_about.isNull());
}

void TestAboutWindow::placeAndSizeAtEveryOpening()
{
    TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->frameGeometry(), fixedPlace);
    // Equal limits leave the user no way to resize the window.
    QCOMPARE(m_about->minimumSize(), m_about->maximumSize());

    // The user moves it; it stays there while it is open...
    m_about->move(400, 200);
    QTRY_COMPARE(m_about->frameGeometry().topLeft(), QPoint(400, 200));
    // The pointer is still set, so this only shows, raises and activates the same window, which
    // must not move back.
    TopWindows::open(m_about);
    QCOMPARE(m_about->frameGeometry().topLeft(), QPoint(400, 200));
    QCOMPARE(m_about->frameGeometry().size(), fixedPlace.size());

    // ...and the next opening builds it again at its own place.
    m_about->findChild<QAction *>("mnCloseAbout")->trigger();
    // Wait for the pointer to clear first: until then open() would show the old window again
    // instead of building one.
    QTRY_VERIFY(m_about.isNull());
    TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->frameGeometry(), fixedPlace);
    QCOMPARE(m_about->findChild<QLabel *>("Label1")->text(), productLine());
}

void TestAboutWindow::openingTwiceShowsOne()
{
    AboutWindow *first = TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QWidget other;
    other.show();
    other.activateWindow();
    // Another window must really be active here, or the later check for activation would prove
    // nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QCOMPARE(TopWindows::open(m_about), first);
    QVERIFY(QTest::qWaitForWindowActive(m_about));
    // Counts visible windows of this class only, so the plain widget is left out.
    QCOMPARE(TopWindows::shown<AboutWindow>().size(), 1);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
