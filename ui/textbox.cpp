// SPDX-License-Identifier: MIT
#include "ui/textbox.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// QLineEdit's own margins between its contents rectangle and the line of text, in pixels.
constexpr int lineMarginX = 2;
constexpr int lineMarginY = 1;

constexpr QChar ellipsis(0x2026);

// Whether a line edit shows the text whole on a line of that width: it takes one pixel more
// than the text's advance.
bool fitsInto(const QFontMetrics &metrics, const QString &text, int lineWidth)
{
    return metrics.horizontalAdvance(text) + 1 <= lineWidth;
}

// The longest start of the text that fits with an ellipsis after it, the ellipsis included.
QString elidedStart(const QFontMetrics &metrics, const QString &text, int lineWidth)
{
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (fitsInto(metrics, text.left(middle) + ellipsis, lineWidth))
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits; // a character is kept whole or not at all
    return text.left(fits) + ellipsis;
}

} // namespace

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
    if (isModified())
        emit editLeft();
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

// Where a line edit puts its line of text: inside the style's contents rectangle and the text
// margins, a little further in, at the top, the middle or the bottom as the box is aligned.
QRect TextBox::lineRect(const QStyleOptionFrame &panel) const
{
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(text()).height(), metrics.height());
    int top = 0;
    switch (alignment() & Qt::AlignVertical_Mask) {
    case Qt::AlignTop:
        top = contents.y() + lineMarginY;
        break;
    case Qt::AlignBottom:
        top = contents.bottom() + 1 - height - lineMarginY;
        break;
    default:
        top = contents.y() + (contents.height() - height + 1) / 2;
        break;
    }
    return { contents.x() + lineMarginX, top, contents.width() - 2 * lineMarginX, height };
}

bool TextBox::textFits() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return fitsInto(fontMetrics(), text(), lineRect(panel).width());
}

bool TextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !textFits()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this, rect());
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    if (isBeingEdited() || textFits()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    paintElided(panel);
}

// The start of the text with an ellipsis where it is cut, placed as a line edit places a
// text of that width: the look of a box that was given the shortened text.
void TextBox::paintElided(const QStyleOptionFrame &panel)
{
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()
                            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                            .marginsRemoved(textMargins()));

    const QRect line = lineRect(panel);
    const QFontMetrics metrics = fontMetrics();
    const QString shown = elidedStart(metrics, text(), line.width());
    // Where a line edit puts a text of that width, as its alignment says.
    const int used = metrics.horizontalAdvance(shown) + 1;
    int scrolled = 0;
    const Qt::Alignment across = QStyle::visualAlignment(layoutDirection(), alignment())
        & ~Qt::Alignment(Qt::AlignAbsolute | Qt::AlignVertical_Mask);
    switch (across) {
    case Qt::AlignRight:
        scrolled = used - line.width() + 1;
        break;
    case Qt::AlignHCenter:
        scrolled = (used - line.width()) / 2;
        break;
    default:
        break;
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(line.x() - scrolled, line.y() + metrics.ascent()), shown);
}
