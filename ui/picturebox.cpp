#include "ui/picturebox.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// A picture box as a screen reader meets it: one picture, read by the name and description
// its owner gives it. The captions laid over a drawing (the axis letters, the parts of the
// formula) belong to the picture and are not offered as things to read apart from it.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox *box)
        : QAccessibleWidget(box, QAccessible::Graphic)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->takesClicks())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && box()->takesClicks())
            emit box()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return { QStringLiteral("Space") };
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox *>(object));
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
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

void PictureBox::setScale(double left, double top, double width, double height)
{
    m_pixelScale = false;
    m_scale = QRectF(left, top, width, height);
}

// In pixels the coordinate window is the interior itself, whatever size the box has now.
void PictureBox::setScaleToPixels()
{
    m_pixelScale = true;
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

namespace {

// A line one pixel wide straight into an image of one device pixel per logical pixel, as the
// painter draws it without antialiasing: every pixel the line passes through, both ends
// included. Far cheaper than a painter call for the short segments of a curve.
void plotLine(QImage &image, const QLineF &line, QRgb colour)
{
    const int width = image.width();
    const int height = image.height();
    int x0 = int(std::floor(line.x1()));
    int y0 = int(std::floor(line.y1()));
    const int x1 = int(std::floor(line.x2()));
    const int y1 = int(std::floor(line.y2()));
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (x0 >= 0 && x0 < width && y0 >= 0 && y0 < height)
            reinterpret_cast<QRgb *>(image.scanLine(y0))[x0] = colour;
        if (x0 == x1 && y0 == y1)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Coordinates this far outside the image are left to the painter, which clips them.
bool nearImage(const QLineF &line, const QImage &image)
{
    const double margin = 4.0 * (image.width() + image.height());
    for (const double v : { line.x1(), line.y1(), line.x2(), line.y2() }) {
        if (!(std::abs(v) < margin))
            return false;
    }
    return true;
}

} // namespace

void PictureBox::render(QPainter &painter, std::size_t from, std::size_t to, qreal imageRatio) const
{
    // Into the image, a line is as many device pixels wide as the image has per logical pixel;
    // drawn as a cosmetic pen that takes the raster engine's fast path. Anywhere else (a page)
    // it is one logical pixel wide and scales with the page.
    QPen pen(Qt::black, imageRatio > 0 ? imageRatio : 1.0, Qt::SolidLine, Qt::SquareCap);
    pen.setCosmetic(imageRatio > 0);
    std::vector<QLineF> run;
    while (from < to) {
        const Command &command = m_commands[from];
        switch (command.kind) {
        case Command::Line: {
            // A run of lines in one colour goes to the painter in one call.
            run.clear();
            std::size_t end = from;
            while (end < to && m_commands[end].kind == Command::Line
                && m_commands[end].colour == command.colour) {
                // Through the middle of the pixels, so that a line keeps its place at any density.
                run.push_back(m_commands[end].line.translated(0.5, 0.5));
                ++end;
            }
            if (imageRatio == 1.0 && m_image.format() == QImage::Format_RGB32) {
                const QRgb colour = command.colour.rgb();
                std::size_t kept = 0;
                for (const QLineF &line : run) {
                    if (nearImage(line, m_image))
                        plotLine(m_image, line, colour);
                    else
                        run[kept++] = line;
                }
                run.resize(kept);
            }
            pen.setColor(command.colour);
            painter.setPen(pen);
            painter.drawLines(run.data(), int(run.size()));
            from = end;
            continue;
        }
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
            painter.drawStaticText(command.line.p1(), staticText(command.text));
            break;
        }
        ++from;
    }
}

// The laid-out text of a caption, kept while the box's font stays: a redraw prints the same
// caption again and again.
const QStaticText &PictureBox::staticText(const QString &text) const
{
    if (m_staticFont != font()) {
        m_staticTexts.clear();
        m_staticFont = font();
    }
    auto found = m_staticTexts.find(text);
    if (found == m_staticTexts.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        found = m_staticTexts.insert(text, layout);
    }
    return *found;
}

void PictureBox::replay(QPainter &painter) const
{
    const QRect area = interior();
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_backColor);
    painter.translate(area.topLeft());
    render(painter, 0, m_commands.size(), 0);
    painter.restore();
}

void PictureBox::paintCommand(const Command &command)
{
    m_commands.push_back(command);
    // One repaint request serves every operation until the box is painted.
    if (!m_repaintRequested) {
        m_repaintRequested = true;
        update();
    }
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
    render(painter, m_painted, m_commands.size(), ratio);
    m_painted = m_commands.size();
    painter.end();
    m_imageValid = true;
    return m_image;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    m_repaintRequested = false;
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

// The keyboard's click, for a box that has the focus: Space or Enter without a modifier; a
// held key clicks once. Other keys go to the parent as usual.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!clickKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit clicked();
}
