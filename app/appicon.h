#pragma once

#include <QIcon>

// The program's icon, made from the pictures compiled into the program, so it depends neither
// on an installed icon theme nor on an image decoder. Set once on the application, it is the
// icon of every window.
QIcon applicationIcon();
