// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QMainWindow;
class QShortcut;

// Keyboard access to a window's menu bar without access keys on its entries. Alt pressed and
// released alone already puts the keyboard into the bar (the toolkit's own keyboard mode); F10,
// the menu bar's key in Windows and in GTK programs, does the same: the first title is
// highlighted, the arrow keys move, Enter or Down opens a menu or runs a command placed on the
// bar, Escape or F10 again leaves the bar and gives the focus back to where it was.
class MenuBarKeys : public QObject {
    Q_OBJECT

public:
    // Installs itself on the window, as its child.
    static MenuBarKeys *install(QMainWindow *window);

private:
    explicit MenuBarKeys(QMainWindow *window);

    void f10Pressed();

    QMainWindow *m_window;
    QShortcut *m_f10Shortcut;
};
