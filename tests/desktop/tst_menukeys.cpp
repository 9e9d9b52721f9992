// The program's menus by keys alone, through a real X server with a window manager, from the
// start: F10 or Alt enters the menu bar of each window; arrows, Enter and Down open the help and
// about windows, close them with "Close" on their bars, print, and end the program.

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

private:
    bool keys(const QStringList &names);
    QStringList windows(const QString &title) const;
    QStringList allVisibleWindows() const;
    // Waits for one window of the title to be shown and active; returns it.
    QString waitForActive(const QString &title);
    // Sends the keys that open a menu and waits for the menu to be shown.
    bool openMenu(const QStringList &names);

    std::unique_ptr<DesktopSession> m_desktop;
    std::unique_ptr<QProcess> m_program;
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

void TestMenuKeys::everyWindowByKeysAlone()
{
    QFETCH(QString, enterBar);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = m_desktop->environment();
    // No print server answers there, so the print ends in the program's message.
    environment.insert(QStringLiteral("CUPS_SERVER"), folder.filePath(QStringLiteral("no-cups")));
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_program->setWorkingDirectory(folder.path());
    m_program->setProcessChannelMode(QProcess::ForwardedChannels);
    m_program->start(QStringLiteral(PX_STUDIO_BINARY), QStringList());
    QVERIFY(m_program->waitForStarted(hangLimitMs));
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

QTEST_GUILESS_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
