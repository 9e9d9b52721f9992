// SPDX-License-Identifier: MIT
#include "ui/clickrecognizer.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

// Turns a control's mouse and key events into one callback: a left press arms m_pressed, the next
// release of any button disarms it and may complete the click, while a key runs the callback
// without touching that state.
ClickRecognizer::ClickRecognizer(std::function<void()> click)
    : m_click(std::move(click))
{
}

void ClickRecognizer::mousePressed(const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ClickRecognizer::mouseReleased(const QMouseEvent *event, const QRect &area)
{
    // The release of any button ends what the press began.
    const bool click = event->button() == Qt::LeftButton && m_pressed
        && area.contains(event->position().toPoint());
    // Cleared before the callback runs, so a handler that starts a nested event loop finds no
    // press pending.
    m_pressed = false;
    if (click)
        m_click();
}

bool ClickRecognizer::keyPressed(QKeyEvent *event)
{
    const int key = event->key();
    const bool clickKey = (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!clickKey)
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        m_click();
    return true;
}
