#pragma once

#include "explorer/plotsampling.h"
#include "ui/colours.h"
#include "ui/displaylist.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <array>

class QPainter;

// The graph's box "picPlot" as the explorer window lays it out, in one place for the window and
// for pictures of the graph made without any window: its place and colours, the coordinate
// window of a range scale, the captions and the two edge lines that lie over its drawing, and
// the drawing itself (axes, ticks, the unit caption and the curve).
namespace GraphBox {

// Where the box stands in the window's interior, in pixels; its drawing fills all of it.
QRect geometry();
inline const QColor &backColour = Colours::navy;
inline const QColor &foreColour = Colours::white; // the drawing colour, and the captions'
// The box's font, the window's own, in which its caption and the axis letters are written.
QFont font();

// The coordinate window at the range scale s: -100·s to 100·s on both axes, the origin in the
// middle.
QRectF window(double scale);

// The axis letters over the drawing, white and transparent (the drawing runs on beneath them),
// each by its object name and place in the box (in pixels); their texts are the window's
// captions of those names.
struct Caption {
    const char *name;
    QRect pixels;
};
const std::array<Caption, 4> &captions();
// The white lines of the box's sunk edge, at its right and its bottom, by their object names,
// from and to in pixels of the box.
struct EdgeLine {
    const char *name;
    QPoint from;
    QPoint to;
};
const std::array<EdgeLine, 2> &edgeLines();

// Paints the captions and the edge lines as the window's labels and line shapes paint them, the
// box's top-left corner at the painter's origin, in pixels of the box.
void paintOverlay(QPainter &painter);

// The caption in the top-left corner, "1 Unit/Division".
QString unitCaption();

// The graph for the coefficients and the range scale on a canvas: the picture box itself, or a
// DisplayList without any window. The canvas is cleared first and keeps its drawing colour.
// Returns whether any of the curve lies in the box.
template<typename Canvas> bool draw(Canvas &canvas, double a, double b, double c, double scale)
{
    canvas.clear();
    const PlotSampling::Axes axes = PlotSampling::axes(scale);
    for (const PlotSampling::Line &line : axes.lines)
        canvas.drawLine(line.x1, line.y1, line.x2, line.y2);
    for (const PlotSampling::Band &band : axes.bands)
        canvas.fillRect(band.left, band.top, band.right, band.bottom);
    const QRectF plot = window(scale);
    canvas.setCurrentPosition(plot.left(), plot.top());
    canvas.printText(unitCaption());
    const std::vector<PlotSampling::Line> curve = PlotSampling::curve(a, b, c, scale);
    for (const PlotSampling::Line &line : curve)
        canvas.drawLine(line.x1, line.y1, line.x2, line.y2);
    return !curve.empty();
}

// The box's drawing for the coefficients and the range scale, made without a window: what the
// window's box holds after it has plotted the same graph.
DisplayList drawing(double a, double b, double c, double scale);

} // namespace GraphBox
