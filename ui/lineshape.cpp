// SPDX-License-Identifier: MIT
#include "ui/lineshape.h"

#include <QPainter>

#include <algorithm>

// Covers the line's bounding box with a widget that lets mouse events through. The constructor
// places it in the parent's coordinates and stores both ends relative to its corner, as paintEvent
// needs them.
LineShape::LineShape(QPoint from, QPoint to, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint bottomRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    // Both corners are inside the rectangle: (10, 5) to (30, 5) gives 21 by 1 pixels.
    setGeometry(QRect(topLeft, bottomRight));
    m_from = from - topLeft;
    m_to = to - topLeft;
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1.0, Qt::SolidLine, Qt::SquareCap));
    if (m_from.x() == m_to.x() || m_from.y() == m_to.y()) {
        painter.fillRect(rect(), m_colour);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(QPointF(m_from) + QPointF(0.5, 0.5), QPointF(m_to) + QPointF(0.5, 0.5));
}
