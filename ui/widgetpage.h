// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QPrinter;
class QWidget;

// A picture of a window's interior on one printed page. The widget is recorded as a picture
// first, each control painting itself in vectors (picture boxes replay their drawing, text
// stays text), and the picture is played onto the page at the printer's resolution, so what is
// printed is what the screen shows, sharp.
namespace WidgetPage {

// Draws the widget and its visible children on one page of the printer, scaled to fit the
// printable width (and height), aspect ratio kept, centred across the page at its top.
// Returns an empty text on success, else one plain sentence saying what went wrong.
QString print(QWidget *widget, QPrinter &printer);

} // namespace WidgetPage
