// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QAction;
class QLabel;
class QMainWindow;
class QRect;
class QWidget;

// The frame and look of the program's small fixed windows (the help topics and the about
// box): a title bar without system menu, minimize or maximize button, a light-grey interior,
// and a window that is destroyed when it is closed, so each opening builds it anew.
namespace FixedDialog {

inline constexpr Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void prepare(QWidget *window, const char *objectName);

// The window's interior below its menu bar, named "client": the default font of its controls
// is the bold sans face; the menu bar keeps the application's.
QWidget *createClient(QMainWindow *window);

// The command "Close" placed directly on the window's menu bar, which closes the window; its
// text is the window's to set.
QAction *addCloseCommand(QMainWindow *window, const char *objectName);

// A label of the client at a place given in twips: text wrapped within its width from the
// top-left corner, in the window-text colour, on the window's background.
QLabel *createLabel(QWidget *client, const char *objectName, const QRect &placeTwips);

} // namespace FixedDialog
