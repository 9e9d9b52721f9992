// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon: the pictures the desktop installs for title bars and task switchers,
// 16 to 64 pixels, read from the program's resources so that every window shows it whether the
// package is installed or not. Set once on the application, it is the icon of every window.
QIcon applicationIcon();
