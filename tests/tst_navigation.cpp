// SPDX-License-Identifier: MIT
// The explorer window's menus and its windows: the menu tree, one help window and one about
// window at most, the focus coming back to the a box, and the shutdown closing everything.

#include "about/aboutwindow.h"
#include "explorer/explorerwindow.h"
#include "help/helpwindow.h"
#include "tests/topwindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// Records the order in which watched windows receive their close event.
class CloseOrder : public QObject {
public:
    QStringList closed;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            closed << watched->objectName();
        // Returning false lets the event go on, so a watched window still closes as usual. The
        // name is noted before the window itself handles the event.
        return false;
    }
};

} // namespace

// Each test function gets its own ExplorerWindow from init(). The tests trigger menu entries
// directly through action(), without opening the menus, and then look for the help and about
// windows among the top-level windows, because their pointers are not handed out by the explorer.
class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuTree();
    void oneWindowOfEachKind_data();
    void oneWindowOfEachKind();
    void helpWindowKeepsItsStateWhenChosenAgain();
    void closingTheOtherWindowReturnsTheFocusToTheABox();
    void exitClosesEverythingWithoutAQuestion();

private:
    // Finds the entry by object name anywhere below the window. The callers use the result at
    // once, so a missing name ends the whole run here instead of returning null.
    QAction *action(const char *name) const
    {
        auto *found = m_window->findChild<QAction *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no menu entry %s", name);
        return found;
    }

    std::unique_ptr<ExplorerWindow> m_window;
};

void TestNavigation::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    // The tests compare active windows and keyboard focus, which mean something only once the
    // window system has made this window the active one.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestNavigation::cleanup()
{
    m_window.reset();
    // An object passed to deleteLater() lives until its event is delivered. Delivering these
    // events here, for every receiver, makes the two checks below see the final state and keeps
    // windows from leaking into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(TopWindows::shown<HelpWindow>().isEmpty());
    QVERIFY(TopWindows::shown<AboutWindow>().isEmpty());
}

// Flattens the menus into lines of the form text:objectName, with a dash as the text of a
// separator, so one list comparison catches a missing, added, renamed or reordered entry. Every
// title on the bar must have a menu, since it is used without a check.
void TestNavigation::menuTree()
{
    QStringList tree;
    for (QAction *title : m_window->menuBar()->actions()) {
        tree << title->text() + QLatin1Char(':') + title->menu()->objectName();
        for (QAction *entry : title->menu()->actions()) {
            tree << (entry->isSeparator() ? QStringLiteral("-") : entry->text()) + QLatin1Char(':')
                    + entry->objectName();
            QVERIFY(entry->shortcut().isEmpty());
            QVERIFY(entry->isEnabled() && entry->isVisible() && !entry->isCheckable());
        }
    }
    const QStringList expected { "File:mnfile", "Print:mnPrint", "-:mnDiv3",
        "Exit Application:mnExit", "Help:mnHelp", "Search:mnSearch", "-:mnDiv1",
        "About Parabolix Studio:mnAbout" };
    QCOMPARE(tree, expected);
    // No access keys anywhere.
    for (const QString &line : tree)
        QVERIFY(!line.contains(QLatin1Char('&')));
}

void TestNavigation::oneWindowOfEachKind_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Search") << "mnSearch";
    QTest::newRow("About Parabolix Studio") << "mnAbout";
}

void TestNavigation::oneWindowOfEachKind()
{
    QFETCH(QString, entry);
    const bool help = entry == QLatin1String("mnSearch");
    // Asks again on each call, so the same expression serves before and after a window opens or
    // closes.
    auto count = [help] {
        return help ? TopWindows::shown<HelpWindow>().size()
                    : TopWindows::shown<AboutWindow>().size();
    };

    action(entry.toLatin1().constData())->trigger();
    QCOMPARE(count(), 1);
    // The two branches have different pointer types; casting one to the common base lets the other
    // convert to it.
    QWidget *first = help ? static_cast<QWidget *>(TopWindows::shown<HelpWindow>().first())
                          : TopWindows::shown<AboutWindow>().first();
    // Turns null when the window is destroyed. After that the plain pointer dangles, so only this
    // one may be asked.
    QPointer<QWidget> watch(first);
    QTRY_VERIFY(first->isActiveWindow());

    // Back to the explorer, which stays usable, then the same entry again: the same window
    // comes to the front.
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    action(entry.toLatin1().constData())->trigger();
    QCOMPARE(count(), 1);
    QTRY_VERIFY(first->isActiveWindow());

    // Closed, it is destroyed; the next opening builds a new one.
    first->close();
    // Closing only schedules the destruction; without this call the window would still exist at
    // the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
    QCOMPARE(count(), 0);
    action(entry.toLatin1().constData())->trigger();
    // This second window stays open when the function returns, so cleanup() also proves that it
    // goes away with the explorer.
    QCOMPARE(count(), 1);
}

void TestNavigation::helpWindowKeepsItsStateWhenChosenAgain()
{
    // The relative name puts the file in the working directory. It has to be complete before the
    // entry is triggered, because the window shows what it read when it opened.
    QFile file(QStringLiteral("pxhelp"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One record per line: the title padded with blanks to 42 bytes, then the text. "Axis" is thus
    // followed by 38 blanks, and its text begins at offset 42.
    file.write(QByteArray("Axis").leftJustified(42, ' ') + "The line y = 0.\r\n"
        + QByteArray("Roots").leftJustified(42, ' ') + "Where the graph meets the axis.\r\n");
    file.close();

    action("mnSearch")->trigger();
    HelpWindow *help = TopWindows::shown<HelpWindow>().value(0);
    QVERIFY(help);
    auto *list = help->findChild<QListView *>(QStringLiteral("lstHelp"));
    auto *text = help->findChild<QPlainTextEdit *>(QStringLiteral("txtHelpText"));
    // Row 1 is the Roots record; its text must appear without the padded title and the line end.
    list->setCurrentIndex(list->model()->index(1, 0));
    QCOMPARE(text->toPlainText(), QStringLiteral("Where the graph meets the axis."));

    // Lines added to the file meanwhile do not appear: the open window is not read again.
    QVERIFY(file.open(QIODevice::Append));
    // A window that read the file again would now have three rows instead of two.
    file.write(QByteArray("Zoom").leftJustified(42, ' ') + "In and out.\r\n");
    file.close();
    m_window->activateWindow();
    action("mnSearch")->trigger();
    QCOMPARE(TopWindows::shown<HelpWindow>().value(0), help);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(text->toPlainText(), QStringLiteral("Where the graph meets the axis."));
    QFile::remove(QStringLiteral("pxhelp"));
}

void TestNavigation::closingTheOtherWindowReturnsTheFocusToTheABox()
{
    auto *txtA = m_window->findChild<QLineEdit *>(QStringLiteral("txtA"));
    auto *txtB = m_window->findChild<QLineEdit *>(QStringLiteral("txtB"));
    for (const char *entry : { "mnAbout", "mnSearch" }) {
        // Moving the focus to b first makes the later check meaningful: a can have it only if
        // something gave it back. The second pass needs this too, as the first one ends with the
        // focus in a.
        txtB->setFocus();
        QVERIFY(txtB->hasFocus());
        action(entry)->trigger();
        QWidget *other = QApplication::activeWindow();
        // The assignment sits inside the condition so that each retry fetches the active window
        // anew, until it is neither null nor the explorer.
        QTRY_VERIFY((other = QApplication::activeWindow()) && other != m_window.get());
        other->close();
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        QTRY_VERIFY(txtA->hasFocus());
        QCOMPARE(txtA->text(), QStringLiteral(" 1"));
    }
}

void TestNavigation::exitClosesEverythingWithoutAQuestion()
{
    action("mnSearch")->trigger();
    action("mnAbout")->trigger();
    HelpWindow *help = TopWindows::shown<HelpWindow>().value(0);
    AboutWindow *about = TopWindows::shown<AboutWindow>().value(0);
    QVERIFY(help && about);
    CloseOrder order;
    // The filters must be in place before Exit is triggered, as the close events arrive during
    // that call.
    help->installEventFilter(&order);
    about->installEventFilter(&order);
    QPointer<HelpWindow> helpAlive(help);
    QPointer<AboutWindow> aboutAlive(about);

    action("mnExit")->trigger();
    QVERIFY(!m_window->isVisible());
    // The about window was opened last and closes first. Comparing the full list also rules out a
    // second close event for either window.
    QCOMPARE(order.closed, QStringList({ "about", "Help" }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(helpAlive.isNull() && aboutAlive.isNull());
    QVERIFY(m_window->findChildren<QMessageBox *>().isEmpty());
    // Covers windows of every kind, not just the two opened here.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
