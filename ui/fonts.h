// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The two type faces of the program, a sans serif and a serif one: the Liberation faces that
// the package installs, with which the fixed layout is measured, then MS Sans Serif and MS
// Serif, the faces the layout was drawn in, and other close substitutes for a machine without
// the Liberation fonts. Sizes are given in points at 96 dpi and set as pixel sizes,
// so that a text measures the same on every screen and fits the label it was laid out for.
namespace Fonts {

QFont sans(double points, bool bold);
QFont serif(double points, bool bold);

} // namespace Fonts
