#include "ui/picturebox.h"

#include "ui/focusframe.h"
#include "ui/pressableaccessible.h"

#include <QMetaMethod>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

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
    m_pixelScale = false;
    m_scale = QRectF(left, top, width, height);
    update();
}

// In pixels the coordinate window is the interior itself, whatever size the box has now.
void PictureBox::setScaleToPixels()
{
    m_pixelScale = true;
    update();
}

QRectF PictureBox::scaleRect() const
{
    return m_pixelScale ? QRectF(QPointF(0, 0), interior().size()) : m_scale;
}

void PictureBox::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    update();
}

void PictureBox::setBorder(bool single)
{
    m_border = single;
    update();
}

// From user coordinates to the box's own (device-independent) pixels: the coordinate window
// onto the interior.
QTransform PictureBox::userToInterior() const
{
    const QRect area = interior();
    const QRectF window = scaleRect();
    QTransform transform;
    transform.translate(area.x(), area.y());
    transform.scale(area.width() / window.width(), area.height() / window.height());
    transform.translate(-window.left(), -window.top());
    return transform;
}

void PictureBox::clear()
{
    m_commands.clear();
    m_current = scaleRect().topLeft();
    update();
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2)
{
    record({ Command::Line, m_foreColor, QLineF(x1, y1, x2, y2), {} });
}

void PictureBox::fillRect(double left, double top, double right, double bottom)
{
    record({ Command::Rect, m_foreColor, QLineF(left, top, right, bottom), {} });
}

void PictureBox::printText(const QString &text)
{
    record({ Command::Text, m_foreColor, QLineF(m_current, m_current), text });
}

int PictureBox::lineCount() const
{
    return int(std::count_if(m_commands.begin(), m_commands.end(),
        [](const Command &command) { return command.kind == Command::Line; }));
}

void PictureBox::record(Command command)
{
    m_commands.push_back(std::move(command));
    update();
}

namespace {

// Device pixels of a line one pixel wide: whole ones, so that it stays sharp at fractional
// densities (1.25 gives one, 1.5 and 2 give two).
int lineDevicePixels(qreal ratio)
{
    return std::max(1, int(std::lround(ratio)));
}

// A pen one pixel wide. On a screen (any raster device) it covers whole device pixels; anywhere
// else (a recording for the page) it is one pixel of the box and scales with the page.
QPen linePen(const QPainter &painter, const QColor &colour)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster)
        return QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap);
    QPen pen(colour, lineDevicePixels(painter.device()->devicePixelRatioF()), Qt::SolidLine,
        Qt::SquareCap);
    pen.setCosmetic(true);
    return pen;
}

// Where a line's end goes, so that the line covers whole device pixels: pixel i of the box
// stands at i, and a line one device pixel wide runs through the middle of the nearest device
// pixel, a line two wide along the nearest edge between two. At the standard density that is
// the middle of the nearest pixel, as on the page. A point half-way goes to the right or
// lower pixel; the slack keeps the transform's rounding (100.49999... for 100.5) from moving it.
QPointF lineEnd(QPointF point, qreal ratio)
{
    constexpr double slack = 1.0 / 1024;
    const double middle = lineDevicePixels(ratio) % 2 == 1 ? 0.5 : 0.0;
    auto snap = [&](double pixels) {
        return (std::floor((pixels + 0.5) * ratio + 0.5 - middle + slack) + middle) / ratio;
    };
    return { snap(point.x()), snap(point.y()) };
}

bool isFinite(const QLineF &line)
{
    return std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2())
        && std::isfinite(line.y2());
}

} // namespace

// The one drawing routine, for the screen and the page alike. Lines are one pixel wide,
// without antialiasing.
void PictureBox::replay(QPainter &painter) const
{
    const QRect area = interior();
    const QTransform transform = userToInterior();
    // A recording for the page has no pixels of its own: it is drawn as the standard screen.
    const qreal ratio = painter.paintEngine()->type() == QPaintEngine::Raster
        ? painter.device()->devicePixelRatioF()
        : 1.0;
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_backColor);
    painter.setFont(font());
    std::vector<QLineF> run;
    for (std::size_t i = 0; i < m_commands.size();) {
        const Command &command = m_commands[i];
        switch (command.kind) {
        case Command::Line:
            // A run of lines in one colour goes to the painter in one call.
            run.clear();
            for (; i < m_commands.size() && m_commands[i].kind == Command::Line
                 && m_commands[i].colour == command.colour;
                 ++i) {
                const QLineF line = transform.map(m_commands[i].line);
                // Coordinates the painter cannot hold are dropped, not drawn as a stray line.
                if (isFinite(line))
                    run.emplace_back(lineEnd(line.p1(), ratio), lineEnd(line.p2(), ratio));
            }
            painter.setPen(linePen(painter, command.colour));
            painter.drawLines(run.data(), int(run.size()));
            continue;
        case Command::Rect: {
            QRectF band = transform.mapRect(QRectF(command.line.p1(), command.line.p2()));
            // A band thinner than a pixel still covers the pixel it lies in.
            band.setWidth(std::max(band.width(), 1.0));
            band.setHeight(std::max(band.height(), 1.0));
            painter.fillRect(band, command.colour);
            break;
        }
        case Command::Text: {
            QStaticText text(command.text);
            text.setTextFormat(Qt::PlainText);
            painter.setPen(command.colour);
            painter.drawStaticText(transform.map(command.line.p1()), text);
            break;
        }
        }
        ++i;
    }
    painter.restore();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    replay(painter);
    if (m_border) {
        painter.setPen(linePen(painter, Qt::black));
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
