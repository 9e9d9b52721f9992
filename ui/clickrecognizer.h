// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <functional>

class QKeyEvent;
class QMouseEvent;

// The click of a control that is not a button (a highlighted label, a picture box, the text of
// an explanation). A click is a press of the left mouse button and its release inside the
// control's area, wherever the mouse went between; or, while the control has the keyboard
// focus, Space or Enter without a modifier, the keypad's Enter included, a held key clicking
// once.
//
// The control hands its mouse (and, if it takes the keyboard's click, key) events over from
// its event handlers, in the order it needs around its base class's handling, and the
// recognizer runs the control's click when one is complete.
class ClickRecognizer {
public:
    explicit ClickRecognizer(std::function<void()> click);

    void mousePressed(const QMouseEvent *event);
    // area: where a release completes the click, in the coordinates of the event's position.
    void mouseReleased(const QMouseEvent *event, const QRect &area);
    // Whether the key is the keyboard's click, which is then accepted and not passed on. Any
    // other key is left to the control's own handling.
    bool keyPressed(QKeyEvent *event);

private:
    std::function<void()> m_click;
    bool m_pressed = false;
};
