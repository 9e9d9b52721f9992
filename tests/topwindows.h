// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// The program's top-level windows as a test or a benchmark drives them from inside the
// application: found by object name or by class, their menu entries chosen as a click does.
namespace TopWindows {

// The menu entry of the explorer window that opens each of the other windows, the window's
// object name and its own entry that closes it.
struct Secondary {
    const char *openEntry;
    const char *objectName;
    const char *closeEntry;
};
inline constexpr Secondary secondaries[] = {
    { "mnSearch", "Help", "mnClose" },
    { "mnAbout", "about", "mnCloseAbout" },
};

// The visible top-level window of that object name, or null.
inline QWidget *shownNamed(const char *objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The top-level windows of class Window, hidden ones included (a closed window lives on
// until its deferred deletion), in the toolkit's order.
template<typename Window> QList<Window *> all()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            found << window;
    }
    return found;
}

// The visible top-level windows of class Window.
template<typename Window> QList<Window *> shown()
{
    QList<Window *> found = all<Window>();
    found.removeIf([](const Window *window) { return !window->isVisible(); });
    return found;
}

// Triggers the menu entry of that object name in the window, as a click on it does; false when
// the window has no such entry.
inline bool choose(QWidget *window, const char *entry)
{
    auto *action = window->findChild<QAction *>(QString::fromLatin1(entry));
    if (!action)
        return false;
    action->trigger();
    return true;
}

// Opens the window as the explorer window's menu does: built if it is not open, then shown,
// raised and activated. (The menu also brings a minimized window back.)
template<typename Window> Window *open(QPointer<Window> &window)
{
    if (!window)
        window = new Window;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace TopWindows
