#include "about/aboutwindow.h"
#include "ui/colours.h"

#include "tests/fixeddialogcheck.h"
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include <QTest>

namespace {

// What the explorer window does for its "About Parabolix Studio" entry.
AboutWindow *open(QPointer<AboutWindow> &window)
{
    if (!window)
        window = new AboutWindow;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

const QRect fixedPlace(74, 302, 275, 125);

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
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
    open(m_about);
    QVERIFY(QTest::qWaitForWindowActive(m_about));
    QCOMPARE(m_about->objectName(), QString("about"));
    QCOMPARE(m_about->windowTitle(), QString("About Parabolix Studio"));
    QCOMPARE(fixedDialogProblem(m_about), QString());
}

void TestAboutWindow::label()
{
    open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    const auto *label = m_about->findChild<QLabel *>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Parabolix Studio Version 2.1"));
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
    open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    const QList<QAction *> bar = m_about->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar.first()->objectName(), QString("mnCloseAbout"));
    QCOMPARE(bar.first()->text(), QString("Close"));
    QVERIFY(!bar.first()->menu());

    QTest::mouseClick(m_about->menuBar(), Qt::LeftButton, {},
        m_about->menuBar()->actionGeometry(bar.first()).center());
    QTRY_VERIFY(m_about.isNull());
}

void TestAboutWindow::placeAndSizeAtEveryOpening()
{
    open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->frameGeometry(), fixedPlace);
    QCOMPARE(m_about->minimumSize(), m_about->maximumSize());

    // The user moves it; it stays there while it is open...
    m_about->move(400, 200);
    QTRY_COMPARE(m_about->frameGeometry().topLeft(), QPoint(400, 200));
    open(m_about);
    QCOMPARE(m_about->frameGeometry().topLeft(), QPoint(400, 200));
    QCOMPARE(m_about->frameGeometry().size(), fixedPlace.size());

    // ...and the next opening builds it again at its own place.
    m_about->findChild<QAction *>("mnCloseAbout")->trigger();
    QTRY_VERIFY(m_about.isNull());
    open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->frameGeometry(), fixedPlace);
    QCOMPARE(
        m_about->findChild<QLabel *>("Label1")->text(), QString("Parabolix Studio Version 2.1"));
}

void TestAboutWindow::openingTwiceShowsOne()
{
    AboutWindow *first = open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QCOMPARE(open(m_about), first);
    QVERIFY(QTest::qWaitForWindowActive(m_about));
    int windows = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += qobject_cast<AboutWindow *>(widget) != nullptr && widget->isVisible();
    QCOMPARE(windows, 1);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
