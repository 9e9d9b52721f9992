// SPDX-License-Identifier: MIT
#include "explorer/tracemark.h"

#include "ui/colours.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The ring's radius and the text box's inner margin, in pixels.
constexpr double ringRadiusPixels = 4;
constexpr double marginPixels = 2;

} // namespace

TraceMark::TraceMark(QWidget *graph)
    : QWidget(graph)
{
    setObjectName(QStringLiteral("traceMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(graph->rect());
    hide();
}

void TraceMark::showAt(const QPointF &centre, const QStringList &lines, const QRectF &textPlace)
{
    m_centre = centre;
    m_lines = lines;
    m_textPlace = textPlace;
    raise();
    show();
    update();
}

QSizeF TraceMark::textSize(const QStringList &lines) const
{
    const QFontMetricsF metrics(font());
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return { std::ceil(width) + 2 * marginPixels + 2,
        std::ceil(metrics.height() + (lines.size() - 1) * metrics.lineSpacing())
            + 2 * marginPixels };
}

QRectF TraceMark::ringArea(const QPointF &centre)
{
    const double r = ringRadiusPixels + 1;
    return { centre - QPointF(r, r), centre + QPointF(r, r) };
}

void TraceMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A recording for the page has a paint engine of its own; the trace stays off the page.
    if (painter.paintEngine()->type() != QPaintEngine::Raster)
        return;
    // Pixel i is drawn through its middle, as the picture box draws.
    const QPointF centre = m_centre + QPointF(0.5, 0.5);
    painter.setPen(QPen(Colours::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, ringRadiusPixels, ringRadiusPixels);

    const QRectF box = m_textPlace.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(m_textPlace, Colours::navy);
    painter.drawRect(box);
    QRectF line = m_textPlace.adjusted(marginPixels + 1, marginPixels, 0, 0);
    for (const QString &text : m_lines) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        line.translate(0, QFontMetricsF(font()).lineSpacing());
    }
}
