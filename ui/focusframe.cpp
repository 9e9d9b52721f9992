// SPDX-License-Identifier: MIT
#include "ui/focusframe.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace FocusFrame {

void paint(QPainter &painter, const QWidget *control, const QRect &frame)
{
    if (!control->hasFocus())
        return;
    // Printing takes the focus from the control for the recording, but the control keeps it
    // meanwhile as far as hasFocus() tells: the recording is known by its engine. A drawing
    // written out in vectors is the window's content too.
    const QPaintEngine::Type engine = painter.paintEngine()->type();
    if (engine == QPaintEngine::Picture || engine == QPaintEngine::Pdf
        || engine == QPaintEngine::SVG)
        return;
    painter.save();
    painter.setPen(QPen(control->palette().color(control->foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(frame);
    painter.restore();
}

} // namespace FocusFrame
