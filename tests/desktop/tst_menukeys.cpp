// SPDX-License-Identifier: MIT
// The program's menus by keys alone, through a real X server with a window manager, from the
// start: F10 or Alt enters the menu bar of each window; arrows, Enter and Down open the help and
// about windows, close them with "Close" on their bars, print, and end the program. On the
// focused graph the Menu key and Shift+F10 open the graph's own menu, once.

#include "tests/desktop/desktopsession.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A limit no slow machine reaches; every wait ends as soon as its condition holds.
constexpr int hangLimitMs = DesktopSession::hangLimitMs;

bool waitUntil(const std::function<bool()> &condition)
{
    return DesktopSession::waitFor(condition);
}

const QString explorerTitle = QStringLiteral("Parabolix Studio");
const QString helpTitle = QStringLiteral("Help");
const QString aboutTitle = QStringLiteral("About Parabolix Studio");

} // namespace

class TestMenuKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowByKeysAlone_data();
    void everyWindowByKeysAlone();
    void graphMenuByKeys_data();
    void graphMenuByKeys();

private:
    void startProgram();
    bool keys(const QStringList &names);
    QStringList windows(const QString &title) const;
    QStringList allVisibleWindows() const;
    // Waits for one window of the title to be shown and active; returns it.
    QString waitForActive(const QString &title);
    // Sends the keys that open a menu and waits for the menu to be shown.
    bool openMenu(const QStringList &names);

    std::unique_ptr<DesktopSession> m_desktop;
    std::unique_ptr<QProcess> m_program;
    QTemporaryDir m_folder;
};

void TestMenuKeys::initTestCase()
{
    m_desktop = std::make_unique<DesktopSession>();
    if (!m_desktop->isRunning())
        QSKIP(qPrintable(m_desktop->problem()));
}

void TestMenuKeys::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(hangLimitMs);
    }
    m_program.reset();
}

bool TestMenuKeys::keys(const QStringList &names)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_desktop->environment());
    xdotool.start(QStringLiteral("xdotool"), QStringList { QStringLiteral("key") } + names);
    return xdotool.waitForFinished(hangLimitMs) && xdotool.exitCode() == 0;
}

QStringList TestMenuKeys::windows(const QString &title) const
{
    return m_desktop->visibleWindows(m_program->processId(), title);
}

QStringList TestMenuKeys::allVisibleWindows() const
{
    return m_desktop
        ->xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(m_program->processId()) })
        .split(u'\n', Qt::SkipEmptyParts);
}

QString TestMenuKeys::waitForActive(const QString &title)
{
    QString window;
    const bool shown = waitUntil([&] {
        const QStringList found = windows(title);
        window = found.value(0);
        return found.size() == 1 && m_desktop->activeWindow() == window;
    });
    if (!shown)
        qWarning("no active window \"%s\"; active: %s", qPrintable(title),
            qPrintable(m_desktop->activeWindow()));
    return shown ? window : QString();
}

bool TestMenuKeys::openMenu(const QStringList &names)
{
    const qsizetype before = allVisibleWindows().size();
    if (!keys(names))
        return false;
    if (waitUntil([&] { return allVisibleWindows().size() == before + 1; }))
        return true;
    qWarning("no menu opened after %s", qPrintable(names.join(u' ')));
    return false;
}

void TestMenuKeys::everyWindowByKeysAlone_data()
{
    QTest::addColumn<QString>("enterBar");
    QTest::newRow("F10") << QStringLiteral("F10");
    QTest::newRow("Alt alone") << QStringLiteral("Alt_L");
}

void TestMenuKeys::startProgram()
{
    QVERIFY(m_folder.isValid());
    QProcessEnvironment environment = m_desktop->environment();
    // No print server answers there, so the print ends in the program's message.
    environment.insert(QStringLiteral("CUPS_SERVER"), m_folder.filePath(QStringLiteral("no-cups")));
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_program->setWorkingDirectory(m_folder.path());
    m_program->setProcessChannelMode(QProcess::ForwardedChannels);
    m_program->start(QStringLiteral(PX_STUDIO_BINARY), QStringList());
    QVERIFY(m_program->waitForStarted(hangLimitMs));
}

void TestMenuKeys::everyWindowByKeysAlone()
{
    QFETCH(QString, enterBar);
    startProgram();
    const QString explorer = waitForActive(explorerTitle);
    QVERIFY(!explorer.isEmpty());

    // Help > Search: the help window opens, active. Its first title, "Mode", is unavailable and
    // opens nothing; "Close" beside it closes the window.
    QVERIFY(openMenu({ enterBar, QStringLiteral("Right"), QStringLiteral("Down") }));
    QVERIFY(keys({ QStringLiteral("Return") }));
    QVERIFY(!waitForActive(helpTitle).isEmpty());
    QVERIFY(keys(
        { enterBar, QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Return") }));
    QVERIFY(waitUntil([&] { return windows(helpTitle).isEmpty(); }));
    QCOMPARE(waitForActive(explorerTitle), explorer);

    // Help > About Parabolix Studio, opened with Enter; its bar holds only "Close".
    QVERIFY(openMenu({ enterBar, QStringLiteral("Right"), QStringLiteral("Return") }));
    QVERIFY(keys({ QStringLiteral("Down"), QStringLiteral("Return") }));
    QVERIFY(!waitForActive(aboutTitle).isEmpty());
    QVERIFY(keys({ enterBar, QStringLiteral("Return") }));
    QVERIFY(waitUntil([&] { return windows(aboutTitle).isEmpty(); }));
    QCOMPARE(waitForActive(explorerTitle), explorer);

    // File > Print: with no print server the program says so in a message of its own, which
    // Enter closes.
    QVERIFY(openMenu({ enterBar, QStringLiteral("Return") }));
    QVERIFY(keys({ QStringLiteral("Return") }));
    QVERIFY(waitUntil([&] { return m_desktop->activeWindow() != explorer; }));
    QCOMPARE(windows(explorerTitle).size(), 2);
    QVERIFY(keys({ QStringLiteral("Return") }));
    QCOMPARE(waitForActive(explorerTitle), explorer);

    // Escape leaves the bar, so the next F10 or Alt enters it again rather than leaving it.
    QVERIFY(keys({ enterBar, QStringLiteral("Right"), QStringLiteral("Escape") }));
    // File > Exit Application ends the program.
    QVERIFY(openMenu({ enterBar, QStringLiteral("Down") }));
    QVERIFY(keys({ QStringLiteral("Down"), QStringLiteral("Return") }));
    QVERIFY(m_program->waitForFinished(hangLimitMs));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
}

void TestMenuKeys::graphMenuByKeys_data()
{
    QTest::addColumn<QString>("openKey");
    QTest::newRow("Menu") << QStringLiteral("Menu");
    QTest::newRow("Shift+F10") << QStringLiteral("shift+F10");
}

// A click gives the graph the focus (and its explanation, which Escape closes); then the key
// opens one menu, Escape closes it, and an entry chosen by the keys closes it too.
void TestMenuKeys::graphMenuByKeys()
{
    QFETCH(QString, openKey);
    startProgram();
    const QString explorer = waitForActive(explorerTitle);
    QVERIFY(!explorer.isEmpty());
    // The graph fills the interior's top-left corner, below the menu bar.
    m_desktop->xdotool(
        { QStringLiteral("mousemove"), QStringLiteral("--window"), explorer, QStringLiteral("150"),
            QStringLiteral("140"), QStringLiteral("click"), QStringLiteral("1") });
    const qsizetype shown = allVisibleWindows().size();
    QVERIFY(keys({ QStringLiteral("Escape") }));

    QVERIFY(openMenu({ openKey }));
    QTest::qWait(300);
    QCOMPARE(allVisibleWindows().size(), shown + 1);
    QVERIFY(keys({ QStringLiteral("Escape") }));
    QVERIFY(waitUntil([&] { return allVisibleWindows().size() == shown; }));
    QVERIFY(openMenu({ openKey }));
    QVERIFY(keys({ QStringLiteral("Down"), QStringLiteral("Return") }));
    QVERIFY(waitUntil([&] { return allVisibleWindows().size() == shown; }));
    QCOMPARE(waitForActive(explorerTitle), explorer);
}

QTEST_GUILESS_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
