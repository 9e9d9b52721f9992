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
    , m_keyF10(new QShortcut(QKeySequence(Qt::Key_F10), window))
{
    setObjectName(QStringLiteral("menuBarKeys"));
    m_keyF10->setContext(Qt::WindowShortcut);
    connect(m_keyF10, &QShortcut::activated, this, &MenuBarKeys::keyF10_Activated);
}

// The menu bar enters and leaves its keyboard mode when it sees Alt pressed and released with
// no other key between; it has no public call for that. F10 hands the window that lone Alt,
// so the bar behaves exactly as after Alt: the same highlight, keys and return of the focus.
void MenuBarKeys::keyF10_Activated()
{
    QMenuBar *bar = m_window->menuBar();
    if (!bar->isVisible())
        return;
    QKeyEvent altPressed(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(m_window, &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &altReleased);
}
