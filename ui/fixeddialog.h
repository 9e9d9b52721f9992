#pragma once

#include <Qt>

class QWidget;

// The frame and look of the program's small fixed windows (the help topics and the about
// box): a title bar without system menu, minimize or maximize button, a light-grey interior,
// and a window that is destroyed when it is closed, so each opening builds it anew.
namespace FixedDialog {

inline constexpr Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void prepare(QWidget *window, const char *objectName);

} // namespace FixedDialog
