#include "ui/picturebox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setScaleToPixels();
}

QRect PictureBox::interior() const
{
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

void PictureBox::setScale(double left, double top, double width, double height)
{
    m_pixelScale = false;
    m_scale = QRectF(left, top, width, height);
}

void PictureBox::setScaleToPixels()
{
    m_pixelScale = true;
    const QRect area = interior();
    m_scale = QRectF(0, 0, area.width(), area.height());
}

QRectF PictureBox::scaleRect() const
{
    return m_pixelScale ? QRectF(QPointF(0, 0), interior().size()) : m_scale;
}

void PictureBox::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    rebuildImage();
}

void PictureBox::setBorder(bool single)
{
    m_border = single;
    if (m_pixelScale)
        setScaleToPixels();
    rebuildImage();
}

QPointF PictureBox::toPixels(QPointF user) const
{
    const QRect area = interior();
    if (m_pixelScale)
        return user;
    const double x = (user.x() - m_scale.left()) * area.width() / m_scale.width();
    const double y = (user.y() - m_scale.top()) * area.height() / m_scale.height();
    return { x, y };
}

void PictureBox::clear()
{
    m_commands.clear();
    m_imageValid = false;
    m_current = scaleRect().topLeft();
    rebuildImage();
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2)
{
    const QPointF p1 = toPixels({ x1, y1 });
    const QPointF p2 = toPixels({ x2, y2 });
    // Coordinates the painter cannot hold are dropped rather than drawn as a stray line.
    if (!std::isfinite(p1.x()) || !std::isfinite(p1.y()) || !std::isfinite(p2.x())
        || !std::isfinite(p2.y()))
        return;
    paintCommand({ Command::Line, m_foreColor, QLineF(p1, p2), {} });
}

void PictureBox::fillRect(double left, double top, double right, double bottom)
{
    paintCommand({ Command::Rect, m_foreColor,
        QLineF(toPixels({ left, top }), toPixels({ right, bottom })), {} });
}

void PictureBox::printText(const QString &text)
{
    paintCommand({ Command::Text, m_foreColor, QLineF(toPixels(m_current), {}), text });
}

int PictureBox::lineCount() const
{
    int count = 0;
    for (const Command &command : m_commands)
        count += command.kind == Command::Line ? 1 : 0;
    return count;
}

void PictureBox::render(QPainter &painter, const Command &command) const
{
    switch (command.kind) {
    case Command::Line:
        painter.setPen(QPen(command.colour, 1.0, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(command.line.translated(0.5, 0.5));
        break;
    case Command::Rect: {
        QRectF area = QRectF(command.line.p1(), command.line.p2()).normalized();
        // A band thinner than a pixel still covers the pixel it lies in.
        if (area.height() < 1.0)
            area.setHeight(1.0);
        if (area.width() < 1.0)
            area.setWidth(1.0);
        painter.fillRect(area, command.colour);
        break;
    }
    case Command::Text:
        painter.setPen(command.colour);
        painter.setFont(font());
        painter.drawText(QRectF(command.line.p1(), QSizeF(1e5, 1e4)),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, command.text);
        break;
    }
}

void PictureBox::replay(QPainter &painter) const
{
    const QRect area = interior();
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_backColor);
    painter.translate(area.topLeft());
    for (const Command &command : m_commands)
        render(painter, command);
    painter.restore();
}

void PictureBox::paintCommand(const Command &command)
{
    m_commands.push_back(command);
    update(interior());
}

void PictureBox::rebuildImage()
{
    m_imageValid = false;
    update();
}

// The image is brought up to date only when it is looked at: a redraw of many lines then
// costs one painter on the image instead of one per line.
const QImage &PictureBox::image() const
{
    const QRect area = interior();
    const qreal ratio = devicePixelRatioF();
    if (area.isEmpty()) {
        m_image = QImage();
        return m_image;
    }
    // A box resized while hidden gets its resize event only when shown: follow the size now.
    const bool stale = !m_imageValid || m_image.isNull()
        || m_image.deviceIndependentSize().toSize() != area.size()
        || !qFuzzyCompare(m_image.devicePixelRatio(), ratio);
    if (!stale && m_painted == m_commands.size())
        return m_image;

    if (stale) {
        if (m_image.size() != area.size() * ratio)
            m_image = QImage(area.size() * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        m_painted = 0;
    }
    QPainter painter(&m_image);
    if (stale)
        painter.fillRect(QRect(QPoint(0, 0), area.size()), m_backColor);
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    for (; m_painted < m_commands.size(); ++m_painted)
        render(painter, m_commands[m_painted]);
    painter.end();
    m_imageValid = true;
    return m_image;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QImage &picture = image();
    QPainter painter(this);
    const QRect area = interior();
    // The image serves a raster device of its own pixel density. Anything else (a recording
    // for the printer, a device of another resolution) gets the drawing itself.
    const qreal deviceScale = painter.deviceTransform().m11();
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    if (raster && !picture.isNull() && std::abs(deviceScale - picture.devicePixelRatio()) < 0.01)
        painter.drawImage(area.topLeft(), picture);
    else
        replay(painter);
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    if (m_pixelScale)
        setScaleToPixels();
    rebuildImage();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button inside the box.
    if (event->button() == Qt::LeftButton && m_pressed
        && rect().contains(event->position().toPoint()))
        emit clicked();
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}
