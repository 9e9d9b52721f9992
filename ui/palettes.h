// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

class QWidget;

// The palette of the program's windows. Each window keeps the colours of its own layout,
// whatever the desktop's palette: a light or a dark desktop theme changes none of them. So
// that no control mixes a colour of its own with one of the desktop's (navy text on a dark
// box, light text on a grey bar), every window carries one complete palette, every role in
// every colour group, and its controls set only the roles they colour themselves.
namespace Palettes {

// The standard colours of the Windows desktop the windows were laid out for: light-grey
// windows and buttons, white boxes and menus, black text, a navy selection with white text,
// and readable grey for what is unavailable. The active and inactive groups are the same, so a
// selection keeps its colours while another window is active.
QPalette classic();

// Gives the window the classic palette, and also the drop-down menus it holds by then: they
// are windows of their own and would take the desktop's otherwise, so a window calls it again
// once it has built its menus. What the toolkit opens by itself (message boxes, a box's context
// menu) follows the desktop, wholly.
void fix(QWidget *window);

} // namespace Palettes
