#include "ui/label.h"

#include <QMouseEvent>

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed
        && rect().contains(event->position().toPoint()))
        emit clicked();
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
}
