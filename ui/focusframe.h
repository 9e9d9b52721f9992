// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRect;
class QWidget;

// The mark of the keyboard focus on the program's own controls (the labels that explain
// themselves, the picture boxes): a dotted frame, drawn while the control has the focus, in the
// control's text colour, so that it stands out from the control's background as its text does.
// It shows where the keyboard is, which is no part of the window's content: a recording for
// the printer (a picture or a PDF page), or an SVG drawing, leaves it out. A grab of the
// screen (QWidget::grab) shows it, as the screen does.
namespace FocusFrame {

// Draws the frame along the edge of the rectangle with the control's painter, after the control
// has painted itself.
void paint(QPainter &painter, const QWidget *control, const QRect &frame);

} // namespace FocusFrame
