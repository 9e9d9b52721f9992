// SPDX-License-Identifier: MIT
#include "ui/picturebox.h"

#include "ui/focusframe.h"
#include "ui/pressableaccessible.h"

#include <QMetaMethod>
#include <QPainter>

namespace {

// A picture box as a screen reader meets it: one picture, read by the name and description
// its owner gives it. The captions laid over a drawing (the axis letters, the parts of the
// formula) belong to the picture and are not offered as things to read apart from it.
class PictureBoxAccessible : public PressableAccessible<PictureBox> {
public:
    explicit PictureBoxAccessible(PictureBox *box)
        : PressableAccessible(box, QAccessible::Graphic)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return { QStringLiteral("Space") };
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_click([this] { emit clicked(); })
{
    PressableAccessible<PictureBox>::install<PictureBoxAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setScaleToPixels();
}

bool PictureBox::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

QRect PictureBox::interior() const
{
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

// Changing the coordinate window maps what is drawn anew; the owners redraw after it anyway.
void PictureBox::setScale(double left, double top, double width, double height)
{
    m_drawing.setScale(left, top, width, height);
    update();
}

// In pixels the coordinate window is the interior itself, whatever size the box has now.
void PictureBox::setScaleToPixels()
{
    m_drawing.setScaleToPixels();
    update();
}

QRectF PictureBox::scaleRect() const
{
    return m_drawing.scaleRect(interior().size());
}

void PictureBox::setBackColor(const QColor &colour)
{
    m_drawing.setBackColor(colour);
    update();
}

void PictureBox::setBorder(bool single)
{
    m_border = single;
    update();
}

void PictureBox::clear()
{
    m_drawing.clear();
    update();
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2)
{
    m_drawing.drawLine(x1, y1, x2, y2);
    update();
}

void PictureBox::fillRect(double left, double top, double right, double bottom)
{
    m_drawing.fillRect(left, top, right, bottom);
    update();
}

void PictureBox::printText(const QString &text)
{
    m_drawing.printText(text);
    update();
}

// The screen and the printed page alike: the printed page records this paint.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawing.paint(painter, interior(), font());
    if (m_border) {
        painter.setPen(DisplayList::linePen(painter, Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Two pixels inside the interior: its owner may lay lines along the edge (the graph's
    // sunk edge), which would hide a frame on the edge itself.
    FocusFrame::paint(painter, this, interior().adjusted(2, 2, -3, -3));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_click.mousePressed(event);
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_click.mouseReleased(event, rect());
    QWidget::mouseReleaseEvent(event);
}

// Keys other than the click go to the parent as usual.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_click.keyPressed(event))
        QWidget::keyPressEvent(event);
}
