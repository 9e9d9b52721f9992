#pragma once

#include <QKeyEvent>

// The keyboard's click on a focused control that is not a button (a highlighted label, a
// picture box): Space or Enter without a modifier, the keypad's Enter included.
inline bool isClickKey(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
