#include "ui/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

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

// The cursor goes back to the end of the text, after the focus has been told: a screen reader
// that hears of the cursor first takes the box for focused already and never says its name.
// The Tab key has selected the whole text, which leaves the cursor at its end; a click places
// the cursor itself right after this, so it starts from the end as before.
void TextBox::focusInEvent(QFocusEvent *event)
{
    const bool backToEnd = m_showsStart;
    m_showsStart = false;
    const bool byClick = event->reason() == Qt::MouseFocusReason;
    if (backToEnd && byClick)
        setCursorPosition(int(text().size()));
    QLineEdit::focusInEvent(event);
    if (backToEnd && !byClick && !hasSelectedText()) {
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && !hasSelectedText())
                setCursorPosition(int(text().size()));
        });
    }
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
