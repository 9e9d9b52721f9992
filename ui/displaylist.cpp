// SPDX-License-Identifier: MIT
#include "ui/displaylist.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels of a line one pixel wide: whole ones, so that it stays sharp at fractional
// densities (1.25 gives one, 1.5 and 2 give two).
int lineDevicePixels(qreal ratio)
{
    return std::max(1, int(std::lround(ratio)));
}

// Where a line's end goes, so that the line covers whole device pixels: pixel i of the target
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

bool isRaster(const QPainter &painter)
{
    return painter.paintEngine()->type() == QPaintEngine::Raster;
}

} // namespace

void DisplayList::setScale(double left, double top, double width, double height)
{
    m_pixelScale = false;
    m_scale = QRectF(left, top, width, height);
}

void DisplayList::setScaleToPixels()
{
    m_pixelScale = true;
}

QRectF DisplayList::scaleRect(const QSizeF &pixels) const
{
    return m_pixelScale ? QRectF(QPointF(0, 0), pixels) : m_scale;
}

void DisplayList::clear()
{
    m_commands.clear();
    m_current = m_pixelScale ? QPointF(0, 0) : m_scale.topLeft();
}

void DisplayList::drawLine(float x1, float y1, float x2, float y2)
{
    m_commands.push_back({ Command::Line, m_foreColor, QLineF(x1, y1, x2, y2), {} });
}

void DisplayList::fillRect(double left, double top, double right, double bottom)
{
    m_commands.push_back({ Command::Rect, m_foreColor, QLineF(left, top, right, bottom), {} });
}

void DisplayList::printText(const QString &text)
{
    m_commands.push_back({ Command::Text, m_foreColor, QLineF(m_current, m_current), text });
}

int DisplayList::lineCount() const
{
    return int(std::count_if(m_commands.begin(), m_commands.end(),
        [](const Command &command) { return command.kind == Command::Line; }));
}

// The coordinate window onto the target.
QTransform DisplayList::userToTarget(const QRectF &target) const
{
    const QRectF window = scaleRect(target.size());
    QTransform transform;
    transform.translate(target.x(), target.y());
    transform.scale(target.width() / window.width(), target.height() / window.height());
    transform.translate(-window.left(), -window.top());
    return transform;
}

// On a raster device the pen covers whole device pixels; anywhere else it is one pixel of the
// target and scales with it.
QPen DisplayList::linePen(const QPainter &painter, const QColor &colour)
{
    if (!isRaster(painter))
        return QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap);
    QPen pen(colour, lineDevicePixels(painter.device()->devicePixelRatioF()), Qt::SolidLine,
        Qt::SquareCap);
    pen.setCosmetic(true);
    return pen;
}

// The one drawing routine, for the screen, the page and files alike.
void DisplayList::paint(QPainter &painter, const QRectF &target, const QFont &font) const
{
    const QTransform transform = userToTarget(target);
    // A device without pixels of its own (a recording, a PDF page, an SVG picture) is drawn as
    // the standard screen.
    const qreal ratio = isRaster(painter) ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, m_backColor);
    painter.setFont(font);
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
