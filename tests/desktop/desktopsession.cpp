// SPDX-License-Identifier: MIT
#include "tests/desktop/desktopsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

namespace {

// Generous: a loaded machine or a sanitizer build may take many seconds to start a server.
constexpr int startLimitMs = DesktopSession::hangLimitMs;

// Pairs a program looked up on the PATH with the Debian package named to the user when it is
// missing; the package name serves only that message.
struct Tool {
    const char *program;
    const char *package;
};
// The constructor stops at the first program it cannot find, so the order here decides which one
// the skip message names when several are missing.
constexpr Tool tools[] = {
    { "Xvfb", "xvfb" },
    { "openbox", "openbox" },
    { "xdotool", "xdotool" },
    { "xprop", "x11-utils" },
    { "xwininfo", "x11-utils" },
};

// The server and the window manager end with the test, even when it is killed or aborted
// before the session's destructor runs.
void endWithThisProcess(QProcess &process)
{
    // The modifier runs in the child between fork and exec, so it has to be set before start().
    // The death signal outlives the exec, and Linux sends it when the thread that started the
    // child ends.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Accepts a process that was never created or has already ended, so the constructor and the
// destructor may both call it on the same session.
void stop(std::unique_ptr<QProcess> &process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(10000)) {
        process->kill();
        process->waitForFinished(10000);
    }
}

} // namespace

DesktopSession::DesktopSession()
{
    for (const Tool &tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool.program)).isEmpty()) {
            m_problem
                = QStringLiteral("%1 is missing (Debian package %2): no private desktop")
                      .arg(QString::fromLatin1(tool.program), QString::fromLatin1(tool.package));
            return;
        }
    }
    // Each path on which start() returns false sets m_problem first, which is what makes
    // isRunning() false. The server may already be up by then, hence the stops.
    if (!start()) {
        stop(m_windowManager);
        stop(m_server);
    }
}

DesktopSession::~DesktopSession()
{
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    stop(m_windowManager);
    stop(m_server);
}

bool DesktopSession::start()
{
    // -displayfd: the server picks a free display and writes its number when it is ready.
    m_server = std::make_unique<QProcess>();
    endWithThisProcess(*m_server);
    // Standard output then carries nothing but the display number, and standard error stays apart
    // for the problem text.
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    // The 1 after -displayfd is the server's standard output, the pipe read below. With -noreset
    // the server keeps its state when its last client disconnects, as each short xprop call does.
    m_server->start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1024x768x24") });
    if (!m_server->waitForStarted(startLimitMs)) {
        m_problem = QStringLiteral("Xvfb did not start");
        return false;
    }
    // One deadline covers both the wait for the display number and the later wait for the window
    // manager to take over.
    const QDeadlineTimer deadline(startLimitMs);
    // Waits for a whole line, so that half a number is not taken for the display. The short slices
    // let the loop notice a server that has exited.
    while (!m_server->canReadLine() && !deadline.hasExpired()
        && m_server->state() == QProcess::Running)
        m_server->waitForReadyRead(200);
    const QByteArray number = m_server->readLine().trimmed();
    if (number.isEmpty()) {
        m_problem = QStringLiteral("Xvfb did not report a display: %1")
                        .arg(QString::fromLocal8Bit(m_server->readAllStandardError()));
        return false;
    }
    // A line "99" gives ":99". environment() reads this, so it must be set before the window
    // manager or any tool is started.
    m_display = ':' + number;

    // The window manager keeps its configuration and cache away from the user's.
    if (!m_home.isValid()) {
        m_problem = QStringLiteral("no temporary folder for the window manager");
        return false;
    }
    QProcessEnvironment managerEnvironment = environment();
    for (const char *folder : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" }) {
        const QString path = m_home.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        managerEnvironment.insert(QString::fromLatin1(folder), path);
    }
    m_windowManager = std::make_unique<QProcess>();
    endWithThisProcess(*m_windowManager);
    m_windowManager->setProcessEnvironment(managerEnvironment);
    m_windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
    if (!m_windowManager->waitForStarted(startLimitMs)) {
        m_problem = QStringLiteral("openbox did not start");
        return false;
    }
    // The window manager is at work once it names its check window on the root window.
    const QRegularExpression named(QStringLiteral("window id # 0x[0-9a-f]+"));
    // Until the property exists xprop prints no window id, and a failed call gives an empty text;
    // neither matches, so both mean another try.
    while (
        !named.match(xprop({ QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") }))
             .hasMatch()) {
        if (deadline.hasExpired() || m_windowManager->state() != QProcess::Running) {
            m_problem = QStringLiteral("openbox did not take over the display");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// Built afresh at each call from this process's environment. The Wayland and X authority variables
// belong to the user's own desktop and would mislead a program meant for this one.
QProcessEnvironment DesktopSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    return environment;
}

// Makes the same changes as environment(), but to this process; the two have to be kept in step.
void DesktopSession::useInThisProcess() const
{
    qputenv("DISPLAY", m_display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XAUTHORITY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder()));
}

// The toolkit wants a private runtime folder; the session's own keeps the user's untouched.
QString DesktopSession::runtimeFolder() const
{
    const QString path = m_home.filePath(QStringLiteral("runtime"));
    // mkpath also succeeds when the folder exists, so repeated calls are harmless; the permissions
    // leave access to the owner alone.
    if (QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Blocks until the tool ends. A tool that cannot start, times out, crashes or returns a nonzero
// code gives the same empty text as one that printed nothing.
QString DesktopSession::run(const QString &tool, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(tool, arguments);
    if (!process.waitForFinished(startLimitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString DesktopSession::xdotool(const QStringList &arguments) const
{
    return run(QStringLiteral("xdotool"), arguments);
}

QString DesktopSession::xprop(const QStringList &arguments) const
{
    return run(QStringLiteral("xprop"), arguments);
}

QString DesktopSession::xwininfo(const QStringList &arguments) const
{
    return run(QStringLiteral("xwininfo"), arguments);
}

QString DesktopSession::mapState(const QString &window) const
{
    const QRegularExpression state(QStringLiteral("Map State: (\\w+)"));
    // Without a match, as when xwininfo failed, the capture is an empty string.
    return state.match(xwininfo({ QStringLiteral("-id"), window })).captured(1);
}

QStringList DesktopSession::netWmState(const QString &window) const
{
    const QString line = xprop({ QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE") });
    const qsizetype equals = line.indexOf(u'=');
    // A window without the property gets a line with no equals sign. Otherwise
    // "_NET_WM_STATE(ATOM) = A, B" yields "A" and "B".
    if (equals < 0)
        return {};
    QStringList atoms = line.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (QString &atom : atoms)
        atom = atom.trimmed();
    return atoms;
}

bool DesktopSession::waitFor(const std::function<bool()> &condition, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    // The condition is tested before the deadline, so it is checked at least once even with a
    // limit of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

QStringList DesktopSession::visibleWindows(qint64 pid, const QString &title) const
{
    // With --all a window must match both the process and the name; the anchors turn "Help" into
    // "^Help$", which leaves out longer titles. The output has one window id per line, and no
    // match gives an empty list.
    const QString found = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
        QStringLiteral("--all"), QStringLiteral("--pid"), QString::number(pid),
        QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$') });
    return found.split(u'\n', Qt::SkipEmptyParts);
}
