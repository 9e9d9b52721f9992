#pragma once

#include <Qt>

class QMainWindow;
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

} // namespace FixedDialog
