// SPDX-License-Identifier: MIT
#include "help/topiclistview.h"

#include <QAccessible>
#include <QKeyEvent>

TopicListView::TopicListView(QWidget *parent)
    : QListView(parent)
{
}

void TopicListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const bool startsHere = current.isValid() && !selectionModel()->hasSelection()
        && event->modifiers() == Qt::NoModifier;
    if (startsHere && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        setCurrentIndex(current);
        tellFocusedRow();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    if (startsHere && currentIndex() == current && !selectionModel()->hasSelection()
        && (event->key() == Qt::Key_Home || event->key() == Qt::Key_PageUp)) {
        setCurrentIndex(current);
        tellFocusedRow();
    }
}

// The row that is selected in place was current already, so the view tells no screen reader of
// it; this says that the focus is on it now, and the reader reads the row.
void TopicListView::tellFocusedRow()
{
    if (!QAccessible::isActive() || !currentIndex().isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&focus);
}
