// SPDX-License-Identifier: MIT
#include "ui/textboxaccessible.h"

#include "ui/textbox.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Qt asks with the name of the object's class and then of each base class, so a class derived from
// TextBox is matched too once the search reaches TextBox. Null tells Qt to go on looking
// elsewhere.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TextBox::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    return nullptr;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

void TextBoxAccessible::install()
{
    // The initialiser of a local static runs on the first call only, so calling install() again
    // adds no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QLineEdit *TextBoxAccessible::box() const
{
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as a void pointer, and each base interface lies at its own address inside
    // the object. The cast to the exact interface must come first, or the caller would use the
    // wrong part of the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(type);
}

void TextBoxAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        box()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Both flags are read from the box at each query, so they stay opposite and follow a later
    // setReadOnly().
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The end offset is the position after the last selected character; without a selection both
    // offsets stay 0.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit holds at most one selection, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a length, not an end: offsets 2 and 5 select 3 characters.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    // In a TextBox that is not being edited the cursor does not stay here: its cursorMoved() puts
    // it back to 0 at once.
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // An end past the text needs no check, since mid() stops at the last character. In "+ 10",
    // offsets 1 and 3 give " 1".
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

// The box holds one line: asked for the line at any offset, the whole text is it.
QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (boundaryType == QAccessible::LineBoundary) {
        *startOffset = 0;
        *endOffset = characterCount();
        return box()->text();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

// In screen coordinates. The line edit says where its cursor stands (the middle of the cursor
// rectangle it reports); the other characters stand at their advances from it.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    // The offset just after the last character is a valid cursor position but has no character, so
    // it gets an empty rectangle too.
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(box()->font());
    const int cursorX = cursor.left() + cursor.width() / 2;
    // Measuring from the cursor takes in the line's scrolling and alignment without computing
    // them. With the cursor's middle at x = 30, position 3 and digits 8 pixels wide, offset 1
    // stands at 30 + 8 - 24 = 14.
    const int x = cursorX + metrics.horizontalAdvance(text.left(offset))
        - metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    const QPoint topLeft = box()->mapToGlobal(QPoint(x, cursor.top()));
    return QRect(topLeft, QSize(metrics.horizontalAdvance(text.at(offset)), cursor.height()));
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    // Checked first because cursorPositionAt() gives the nearest position even for a point outside
    // the box.
    if (!box()->rect().contains(local))
        return -1;
    return box()->cursorPositionAt(local);
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// One run without attributes over the whole text, wherever the reader asks.
QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // setText() replaces the whole line, which also clears the undo history and the modified flag.
    // Offsets 1 and 3 turn "1250" into "10".
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Done as one setText() rather than a deletion and an insertion, so listeners never see the
    // text in between. Offsets 1 and 3 with "9" turn "1250" into "190".
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
