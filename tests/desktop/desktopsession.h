// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A private desktop for the tests that only a window manager shows (activation, minimizing,
// the keyboard through a real X server): an X server of its own (Xvfb, on a free display that
// it picks itself with -displayfd, so that several test runs can share the machine) with the
// window manager openbox on it, and xdotool, xprop and xwininfo to act and look from outside.
//
//   DesktopSession desktop;              // starts both, or records why it could not
//   if (!desktop.isRunning()) QSKIP(qPrintable(desktop.problem()));
//   program.setProcessEnvironment(desktop.environment());
//   desktop.xdotool({ "key", "F10" });
//
// A test that shows its own widgets on the desktop starts it before QApplication exists, with
// PX_DESKTOP_TEST_MAIN. Everything stops when the session is destroyed.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    bool isRunning() const { return m_problem.isEmpty(); }
    // Why the desktop is not running: a missing tool (with its Debian package) or a failure.
    QString problem() const { return m_problem; }
    QByteArray display() const { return m_display; }

    // The environment of this process with the session's display, for a program started on it.
    QProcessEnvironment environment() const;
    // Points this process at the session's display; before QApplication is made.
    void useInThisProcess() const;

    // Runs a tool on the display and returns what it printed, trimmed; an empty text when it
    // failed.
    QString xdotool(const QStringList &arguments) const;
    QString xprop(const QStringList &arguments) const;
    QString xwininfo(const QStringList &arguments) const;

    // What one sees of a window from outside: the window the window manager calls active, a
    // window's map state ("IsViewable", "IsUnMapped") and its _NET_WM_STATE atoms.
    QString activeWindow() const { return xdotool({ QStringLiteral("getactivewindow") }); }
    QString mapState(const QString &window) const;
    QStringList netWmState(const QString &window) const;
    // Waits, handling this process's events, until the condition holds; false when it still
    // does not hold after a limit no slow machine reaches.
    static bool waitFor(const std::function<bool()> &condition, int limitMs = hangLimitMs);
    static constexpr int hangLimitMs = 60000;

    // The visible windows of a process whose title is exactly the given one (a plain title:
    // xdotool reads it as a regular expression).
    QStringList visibleWindows(qint64 pid, const QString &title) const;

private:
    QString run(const QString &tool, const QStringList &arguments) const;
    QString runtimeFolder() const;
    bool start();

    QString m_problem;
    QByteArray m_display;
    QTemporaryDir m_home; // the window manager's configuration and cache folders
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
};

// A Qt Test main whose QApplication runs on a private desktop. The test object is built with
// the session (const DesktopSession &) and skips its cases when the session is not running; the
// application then runs offscreen, so that it can still be made.
#define PX_DESKTOP_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        DesktopSession desktop;                                                                    \
        if (desktop.isRunning())                                                                   \
            desktop.useInThisProcess();                                                            \
        else                                                                                       \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        TestObject test(desktop);                                                                  \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
