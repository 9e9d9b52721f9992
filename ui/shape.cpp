// SPDX-License-Identifier: MIT
#include "ui/shape.h"

#include "ui/colours.h"

#include <QPainter>

Shape::Shape(const QColor &fill, bool border, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (m_border) {
        painter.setPen(QPen(Colours::windowText, 1.0));
        // The one-pixel pen is centred on the path, so the half-pixel inset fills whole pixels: at
        // width 10 the sides run at 0.5 and 9.5, covering columns 0 and 9.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
