// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The program's colours, as RGB triples, in one place.
namespace Colours {

inline const QColor navy { 0, 0, 128 };
inline const QColor white { 255, 255, 255 };
inline const QColor black { 0, 0, 0 };
inline const QColor lightGrey { 192, 192, 192 };
inline const QColor lavender { 192, 192, 255 };
inline const QColor purple { 128, 0, 128 };
inline const QColor darkBlue { 0, 0, 127 };
inline const QColor midGrey { 127, 127, 127 };
// The graph's marks of the points that matter, their labels and the axis of symmetry: apart
// from the white of the axes and the curve, 14.9:1 on the navy plot.
inline const QColor graphMark { 255, 255, 0 };
// A kept curve, behind the live one: paler than its white, still 5.9:1 on the navy plot, and
// of a hue of its own, so that no blend of white or yellow text with the navy is taken for it.
inline const QColor keptCurve { 112, 160, 224 };
// The window-text colour of a Windows desktop in its standard colours, black, fixed here so
// that the labels read the same in every desktop theme.
inline const QColor windowText { 0, 0, 0 };
// The text of an unavailable entry or button: grey enough to tell it from the black of an
// available one, dark enough to read at 5:1 on the light grey of a window or a button
// (the mid grey of Windows reads at 2:1 there).
inline const QColor unavailableText { 72, 72, 72 };

} // namespace Colours
