// SPDX-License-Identifier: MIT
// The program's windows on a real desktop, in this test's own process, beside another program's
// window: where the keyboard focus goes when the user comes back to the explorer window, a
// minimized help or about window that its menu entry brings back, and the help window's message
// about its file, which stands over that window.

#include "about/aboutwindow.h"
#include "explorer/explorerwindow.h"
#include "help/helpwindow.h"
#include "tests/desktop/desktopsession.h"
#include "tests/topwindows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A limit no slow machine reaches; every wait ends as soon as its condition holds.
constexpr int hangLimitMs = DesktopSession::hangLimitMs;

} // namespace

class TestDesktopWindows : public QObject {
    Q_OBJECT

public:
    explicit TestDesktopWindows(const DesktopSession &desktop)
        : m_desktop(desktop)
    {
    }

private slots:
    void init();
    void cleanup();
    void focusWhenComingBack_data();
    void focusWhenComingBack();
    void minimizedWindowComesBack_data();
    void minimizedWindowComesBack();
    void helpMessageStandsOverItsWindow();

private:
    bool xdotool(const QStringList &arguments) const;
    QString keyboardWindow() const
    {
        return m_desktop.xdotool({ QStringLiteral("getwindowfocus") });
    }
    bool clickOn(QWidget *widget) const;
    bool clickTitleBar(QWidget *window) const;
    // Starts another program with a window of its own and returns that window.
    QString startOtherProgram();
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(name); }
    QLineEdit *box(const char *name) const { return m_window->findChild<QLineEdit *>(name); }

    const DesktopSession &m_desktop;
    std::unique_ptr<ExplorerWindow> m_window;
    QProcess m_other;
};

void TestDesktopWindows::init()
{
    if (!m_desktop.isRunning())
        QSKIP(qPrintable(m_desktop.problem()));
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isActiveWindow(), hangLimitMs);
    // The X server sends the keys to this window only once the window manager gave it the focus.
    QTRY_COMPARE_WITH_TIMEOUT(keyboardWindow(), QString::number(m_window->winId()), hangLimitMs);
    QCOMPARE(QApplication::focusWidget(), box("txtA"));
}

void TestDesktopWindows::cleanup()
{
    m_window.reset();
    if (m_other.state() != QProcess::NotRunning) {
        m_other.kill();
        m_other.waitForFinished(hangLimitMs);
    }
}

bool TestDesktopWindows::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_desktop.environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(hangLimitMs) && tool.exitCode() == 0;
}

bool TestDesktopWindows::clickOn(QWidget *widget) const
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return xdotool({ QStringLiteral("mousemove"), QString::number(centre.x()),
        QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1") });
}

// The middle of the title bar the window manager draws above the window.
bool TestDesktopWindows::clickTitleBar(QWidget *window) const
{
    const QRect frame = window->frameGeometry();
    const QPoint title(frame.center().x(), (frame.top() + window->geometry().top()) / 2);
    return xdotool({ QStringLiteral("mousemove"), QString::number(title.x()),
        QString::number(title.y()), QStringLiteral("click"), QStringLiteral("1") });
}

QString TestDesktopWindows::startOtherProgram()
{
    m_other.setProcessEnvironment(m_desktop.environment());
    m_other.start(QStringLiteral("xmessage"),
        { QStringLiteral("-name"), QStringLiteral("pxOtherProgram"), QStringLiteral("-geometry"),
            QStringLiteral("300x120+600+500"), QStringLiteral("another program") });
    if (!m_other.waitForStarted(hangLimitMs))
        return {};
    QString window;
    DesktopSession::waitFor([&] {
        window = m_desktop.xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--classname"), QStringLiteral("^pxOtherProgram$") });
        return !window.isEmpty();
    });
    return window.section(u'\n', 0, 0);
}

void TestDesktopWindows::focusWhenComingBack_data()
{
    QTest::addColumn<QString>("away"); // where the user goes from the c box
    QTest::addColumn<QString>("back"); // how the user comes back
    QTest::addColumn<QString>("focus"); // the box that has the focus then

    QTest::newRow("another program") << "other"
                                     << "click"
                                     << "txtC";
    QTest::newRow("about window") << "mnAbout"
                                  << "click"
                                  << "txtA";
    QTest::newRow("help window") << "mnSearch"
                                 << "click"
                                 << "txtA";
    QTest::newRow("about window closed") << "mnAbout"
                                         << "mnCloseAbout"
                                         << "txtA";
    QTest::newRow("help window closed") << "mnSearch"
                                        << "mnClose"
                                        << "txtA";
}

// The user types a 7 into the c box without Enter and goes away. Coming back from another
// program, the focus is where it was and the next key goes on in the c box; coming back from
// the program's own help or about window, it is in the a box.
void TestDesktopWindows::focusWhenComingBack()
{
    QFETCH(QString, away);
    QFETCH(QString, back);
    QFETCH(QString, focus);
    QLineEdit *c = box("txtC");
    QVERIFY(clickOn(c));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), c, hangLimitMs);
    const QString before = c->text();
    // End first: a click soon after another at the same place is a double click, which
    // selects a word that the 7 would replace.
    QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("7") }));
    QTRY_COMPARE_WITH_TIMEOUT(c->text().size(), before.size() + 1, hangLimitMs);

    QPointer<QWidget> ours;
    if (away == QLatin1String("other")) {
        const QString other = startOtherProgram();
        QVERIFY(!other.isEmpty());
        QVERIFY(xdotool(
            { QStringLiteral("mousemove"), QStringLiteral("--window"), other, QStringLiteral("20"),
                QStringLiteral("20"), QStringLiteral("click"), QStringLiteral("1") }));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.activeWindow(), other, hangLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeWindow(), hangLimitMs);
    } else {
        action(qPrintable(away))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            (ours = QApplication::activeWindow()) && ours != m_window.get(), hangLimitMs);
    }

    if (back == QLatin1String("click"))
        QVERIFY(clickTitleBar(m_window.get()));
    else
        ours->findChild<QAction *>(back)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isActiveWindow(), hangLimitMs);
    QCOMPARE(QApplication::focusWidget(), box(qPrintable(focus)));

    // The next key goes where the focus is.
    QLineEdit *target = box(qPrintable(focus));
    const QString typed = target->text();
    QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("8") }));
    QTRY_COMPARE_WITH_TIMEOUT(target->text().size(), typed.size() + 1, hangLimitMs);
    if (focus == QLatin1String("txtC"))
        QCOMPARE(target->text(), before + QStringLiteral("78"));
}

void TestDesktopWindows::minimizedWindowComesBack_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Search") << "mnSearch";
    QTest::newRow("About Parabolix Studio") << "mnAbout";
}

// The user minimizes the help or about window and chooses its entry again: the same window
// comes back from minimized, at its place, in front and active.
void TestDesktopWindows::minimizedWindowComesBack()
{
    QFETCH(QString, entry);
    action(qPrintable(entry))->trigger();
    QPointer<QWidget> shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = QApplication::activeWindow()) && shown != m_window.get(), hangLimitMs);
    const QString window = QString::number(shown->winId());
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.activeWindow(), window, hangLimitMs);
    const QRect place = shown->frameGeometry();

    QVERIFY(xdotool({ QStringLiteral("windowminimize"), QStringLiteral("--sync"), window }));
    QTRY_VERIFY_WITH_TIMEOUT(shown->isMinimized(), hangLimitMs);
    QCOMPARE(m_desktop.mapState(window), QStringLiteral("IsUnMapped"));
    QVERIFY(m_desktop.netWmState(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));

    action(qPrintable(entry))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_desktop.mapState(window), QStringLiteral("IsViewable"), hangLimitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.activeWindow(), window, hangLimitMs);
    QVERIFY(!m_desktop.netWmState(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
    QTRY_VERIFY_WITH_TIMEOUT(shown->isActiveWindow(), hangLimitMs);
    QVERIFY(!shown->isMinimized());
    QCOMPARE(shown->frameGeometry(), place);
    // Still the one window of its kind.
    QCOMPARE(TopWindows::shown<HelpWindow>().size() + TopWindows::shown<AboutWindow>().size(), 1);
}

// A folder named pxhelp cannot be read: the help window says so in a message that belongs to it,
// centred on it and whole on the screen, not pushed against the screen's edge.
void TestDesktopWindows::helpMessageStandsOverItsWindow()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid() && QDir(folder.path()).mkdir(QStringLiteral("pxhelp")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    action("mnSearch")->trigger();
    QDir::setCurrent(before);
    HelpWindow *help = m_window->findChild<HelpWindow *>();
    QPointer<QMessageBox> message;
    QTRY_VERIFY_WITH_TIMEOUT((message = QApplication::activeWindow()
                                     ? qobject_cast<QMessageBox *>(QApplication::activeWindow())
                                     : nullptr),
        hangLimitMs);
    QVERIFY(help || (help = qobject_cast<HelpWindow *>(message->parentWidget())));
    QCOMPARE(message->parentWidget(), help);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.mapState(QString::number(message->winId())),
        QStringLiteral("IsViewable"), hangLimitMs);
    const QRect box = message->frameGeometry();
    const QRect under = help->frameGeometry();
    const QRect screen = message->screen()->geometry();
    QVERIFY2(screen.adjusted(1, 1, -1, -1).contains(box),
        qPrintable(QStringLiteral("message at %1,%2 %3x%4")
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())));
    QVERIFY2(qAbs(box.center().x() - under.center().x()) <= 2,
        qPrintable(QStringLiteral("message centred at x %1, its window at %2")
                       .arg(box.center().x())
                       .arg(under.center().x())));
    // Across, the toolkit centres it exactly; down, the window manager's frame is added after it
    // placed the message, so its middle lies a title bar's height or so above the window's.
    QVERIFY2(under.adjusted(0, under.height() / 4, 0, -under.height() / 4).contains(box.center()),
        qPrintable(QStringLiteral("message centred at y %1, its window at %2")
                       .arg(box.center().y())
                       .arg(under.center().y())));
    message->close();
}

PX_DESKTOP_TEST_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
