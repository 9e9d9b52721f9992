#include "ui/textbox.h"

#include <QFocusEvent>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Writing the text puts the cursor at its end, which scrolls a long text to its end.
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::cursorMoved);
}

void TextBox::cursorMoved()
{
    if (!isBeingEdited())
        showStart();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    if (m_showsStart) {
        m_showsStart = false;
        setCursorPosition(int(text().size()));
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        showStart();
}

// The box the window's keyboard focus is on, also while the window is not the active one.
bool TextBox::isBeingEdited() const
{
    return window()->focusWidget() == this;
}

void TextBox::showStart()
{
    m_showsStart = true;
    if (cursorPosition() != 0)
        setCursorPosition(0);
}
