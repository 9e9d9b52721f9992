#include "ui/framebox.h"

#include "ui/colours.h"

#include <QPainter>

FrameBox::FrameBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(Colours::midGrey);
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(Colours::white);
    painter.drawRect(border.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(captionRect, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}
