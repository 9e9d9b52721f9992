#include "help/topiclistview.h"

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
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    if (startsHere && currentIndex() == current && !selectionModel()->hasSelection()
        && (event->key() == Qt::Key_Home || event->key() == Qt::Key_PageUp))
        setCurrentIndex(current);
}
