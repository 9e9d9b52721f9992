// SPDX-License-Identifier: MIT
#include "ui/menubarkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

MenuBarKeys *MenuBarKeys::install(QMainWindow *window)
{
    return new MenuBarKeys(window);
}

MenuBarKeys::MenuBarKeys(QMainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_f10Shortcut(new QShortcut(QKeySequence(Qt::Key_F10), window))
{
    setObjectName(QStringLiteral("menuBarKeys"));
    m_f10Shortcut->setContext(Qt::WindowShortcut);
    connect(m_f10Shortcut, &QShortcut::activated, this, &MenuBarKeys::f10Pressed);
}

// The menu bar enters and leaves its keyboard mode when it sees Alt pressed and released with
// no other key between; it has no public call for that. F10 hands the window that lone Alt,
// so the bar behaves exactly as after Alt: the same highlight, keys and return of the focus.
void MenuBarKeys::f10Pressed()
{
    QMenuBar *bar = m_window->menuBar();
    if (!bar->isVisible())
        return;
    QKeyEvent altPressed(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(m_window, &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &altReleased);
}
