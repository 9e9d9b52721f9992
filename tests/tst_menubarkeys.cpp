// SPDX-License-Identifier: MIT
// Keyboard access to the menu bars of the three windows, offscreen: F10 and Alt pressed and
// released alone enter the bar with its first title highlighted, the arrows move, Escape and
// F10 again leave it and give the focus back, Enter runs a command placed on the bar.

#include "about/aboutwindow.h"
#include "explorer/explorerwindow.h"
#include "help/helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <memory>

class TestMenuBarKeys : public QObject {
    Q_OBJECT

private slots:
    void enterMoveAndLeave_data();
    void enterMoveAndLeave();
};

namespace {

std::unique_ptr<QMainWindow> makeWindow(const QString &kind)
{
    if (kind == QLatin1String("px"))
        return std::make_unique<ExplorerWindow>();
    if (kind == QLatin1String("Help"))
        return std::make_unique<HelpWindow>();
    return std::make_unique<AboutWindow>();
}

void enterBar(QWidget *target, bool f10)
{
    if (f10) {
        QTest::keyClick(target, Qt::Key_F10);
    } else {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt, Qt::AltModifier);
    }
}

} // namespace

void TestMenuBarKeys::enterMoveAndLeave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("f10");
    QTest::addColumn<QStringList>("titles"); // the bar's entries the arrows reach, in order
    for (bool f10 : { true, false }) {
        const char *key = f10 ? "F10" : "Alt";
        QTest::addRow("explorer, %s", key) << "px" << f10 << QStringList { "mnfile", "mnHelp" };
        QTest::addRow("help, %s", key) << "Help" << f10 << QStringList { "mnMode", "mnClose" };
        QTest::addRow("about, %s", key) << "about" << f10 << QStringList { "mnCloseAbout" };
    }
}

void TestMenuBarKeys::enterMoveAndLeave()
{
    QFETCH(QString, kind);
    QFETCH(bool, f10);
    QFETCH(QStringList, titles);
    std::unique_ptr<QMainWindow> window = makeWindow(kind);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QMenuBar *bar = window->menuBar();
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus ? focus : window.get();

    auto current = [bar] {
        QAction *action = bar->activeAction();
        if (!action)
            return QString();
        return action->menu() ? action->menu()->objectName() : action->objectName();
    };
    enterBar(target, f10);
    QCOMPARE(current(), titles.first());
    QVERIFY(bar->hasFocus());
    // Only highlighted: no menu opens yet.
    QVERIFY(!QApplication::activePopupWidget());
    for (const QString &title : titles.mid(1)) {
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(current(), title);
    }
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(current(), QString());
    // Back where it was; the about window has no control that takes the focus.
    if (focus)
        QCOMPARE(QApplication::focusWidget(), focus);

    enterBar(target, f10);
    QCOMPARE(current(), titles.first());
    enterBar(bar, f10);
    QCOMPARE(current(), QString());

    // Enter on the last title opens its menu, or runs the command placed on the bar.
    enterBar(target, f10);
    for (qsizetype i = 1; i < titles.size(); ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QPointer<QMainWindow> alive(window.get());
    QAction *last = bar->activeAction();
    QVERIFY(last);
    if (last->menu()) {
        QTest::keyClick(bar, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget() == last->menu());
        QTest::keyClick(last->menu(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    } else {
        window.release()->setAttribute(Qt::WA_DeleteOnClose);
        QTest::keyClick(bar, Qt::Key_Return);
        QTRY_VERIFY(alive.isNull());
    }
}

QTEST_MAIN(TestMenuBarKeys)
#include "tst_menubarkeys.moc"
