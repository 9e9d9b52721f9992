#pragma once

#include <QIcon>

// The program's icon, built from the PNGs compiled into the program, so it does not depend on
// an installed icon theme. Set once on the application, it is the icon of every window.
QIcon applicationIcon();
