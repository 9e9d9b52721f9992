// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/graphmarks.h"
#include "explorer/graphoverlays.h"
#include "explorer/plotsampling.h"
#include "ui/colours.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <vector>

// Everything the graph's picture depends on: the equation, the zoom factor s, what is switched
// on, and the box it is drawn for (its font and its interior in pixels, which the labels are
// measured and placed in).
struct GraphScene {
    // The coefficients with their roots, vertex and crossings, computed once for the scene.
    Quadratic equation = Quadratic::of(1, 1, 1);
    double scale = 1;
    GraphOverlays overlays;
    QString unitCaption; // printed in the top-left corner
    QFont font;
    QSizeF pixels { 201, 200 };
    // Parts of the box that its own captions cover (the axis letters): labels stay clear of them.
    std::vector<QRectF> coveredPixels;
};

// The graph's one drawing routine, for the screen, the printed page and pictures for files: the
// axes with their ticks, the caption, a kept curve behind the live one, the live curve, then the
// marks of the points that matter with their labels and the dashed axis of symmetry. With
// nothing switched on it draws exactly the axes, the caption and the curve.
//
// layout() works out what to draw, in plot coordinates (the picture box's user coordinates:
// -100·s..100·s on both axes); draw() hands it to a canvas in drawing order. A canvas is the
// plot box itself, or any display list with the picture box's drawing calls (clear,
// foreColor, setForeColor, drawLine, fillRect, setCurrentPosition, printText). The trace is not
// part of it: it belongs to the screen alone.
namespace GraphDrawing {

// The coordinate window of the plot at the zoom factor s.
QRectF window(double scale);
// From plot coordinates to the pixels of the box's interior, the mapping the picture box gives
// its coordinate window.
QTransform plotToPixels(double scale, const QSizeF &pixels);
// And back. Not plotToPixels(...).inverted(): far out or far in, the determinant is too small
// or too large for QTransform to invert.
QTransform pixelsToPlot(double scale, const QSizeF &pixels);

// The pixel of the box's interior that a point in plot coordinates falls on, as the picture
// box puts a line's end on the nearest pixel (half-way to the right or lower one), held inside
// the interior: a point beyond an edge falls on the edge.
QPointF pixelOf(const QPointF &plotPoint, double scale, const QSizeF &pixels);

// One label of a mark: its lines and where it stands.
struct Label {
    QStringList lines;
    QPointF anchor; // the point it names, in pixels
    QRectF place; // in pixels
};

struct Layout {
    PlotSampling::Axes axes;
    QPointF captionAt;
    QString caption;
    std::vector<PlotSampling::Line> keptCurve; // in the kept curve's colour
    std::vector<PlotSampling::Line> curve; // in the drawing colour
    std::vector<PlotSampling::Line>
        marks; // the marks and the axis of symmetry, in the marks' colour
    std::vector<Label> labels; // in the marks' colour
    double lineSpacing = 0; // between a label's lines, in plot units
    std::vector<GraphMarks::Point> points; // the points marked, in drawing order
};

Layout layout(const GraphScene &scene);

template<typename Canvas> void draw(Canvas &canvas, const Layout &layout, const QTransform &toPlot)
{
    const auto drawLines = [&canvas](const std::vector<PlotSampling::Line> &lines) {
        for (const PlotSampling::Line &line : lines)
            canvas.drawLine(line.x1, line.y1, line.x2, line.y2);
    };
    const QColor drawingColour = canvas.foreColor();
    canvas.clear();
    drawLines(layout.axes.lines);
    for (const PlotSampling::Band &band : layout.axes.bands)
        canvas.fillRect(band.left, band.top, band.right, band.bottom);
    canvas.setCurrentPosition(layout.captionAt.x(), layout.captionAt.y());
    canvas.printText(layout.caption);
    if (!layout.keptCurve.empty()) {
        canvas.setForeColor(Colours::keptCurve);
        drawLines(layout.keptCurve);
        canvas.setForeColor(drawingColour);
    }
    drawLines(layout.curve);
    if (layout.marks.empty() && layout.labels.empty())
        return;
    canvas.setForeColor(Colours::graphMark);
    drawLines(layout.marks);
    for (const Label &label : layout.labels) {
        QPointF at = toPlot.map(label.place.topLeft());
        for (const QString &line : label.lines) {
            canvas.setCurrentPosition(at.x(), at.y());
            canvas.printText(line);
            at.ry() += layout.lineSpacing;
        }
    }
    canvas.setForeColor(drawingColour);
}

// The whole picture of the scene on the canvas. Returns whether any of the live curve lies in
// the box.
template<typename Canvas> bool draw(Canvas &canvas, const GraphScene &scene)
{
    const Layout parts = layout(scene);
    draw(canvas, parts, pixelsToPlot(scene.scale, scene.pixels));
    return !parts.curve.empty();
}

} // namespace GraphDrawing
