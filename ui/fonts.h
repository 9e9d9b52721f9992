#pragma once

#include <QFont>

// The two type faces of the program, MS Sans Serif and MS Serif, or their closest substitutes
// where those are not installed. Sizes are given in points at 96 dpi and set as pixel sizes,
// so that a text measures the same on every screen and fits the label it was laid out for.
namespace Fonts {

QFont sans(double points, bool bold);
QFont serif(double points, bool bold);

} // namespace Fonts
