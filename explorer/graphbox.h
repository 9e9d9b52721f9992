// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/graphdrawing.h"
#include "explorer/graphoverlays.h"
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
// for pictures of the graph made without any window: its place, colours and font, the captions
// and the two edge lines that lie over its drawing, and the scene the graph's drawing routine
// (GraphDrawing) draws in it.
namespace GraphBox {

// Where the box stands in the window's interior, in pixels; its drawing fills all of it.
QRect geometry();
inline const QColor &backColour = Colours::navy;
inline const QColor &foreColour = Colours::white; // the drawing colour, and the captions'
// The box's font, the window's own, in which its caption and the axis letters are written.
QFont font();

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

// The scene of the graph for the coefficients, the range scale and what is switched on, in
// this box: the window draws its own from it, and so does a picture made without the window.
GraphScene scene(double a, double b, double c, double scale, const GraphOverlays &overlays);

// The box's drawing of the scene, made without a window: what the window's box holds after it
// has plotted the same scene.
DisplayList drawing(const GraphScene &scene);

} // namespace GraphBox
