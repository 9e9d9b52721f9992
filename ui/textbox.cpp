#include "ui/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>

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

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers().testFlag(Qt::KeypadModifier) && event->text() == QLatin1String(",")) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
            event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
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
