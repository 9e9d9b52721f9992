// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/graphoverlays.h"
#include "explorer/quadratic.h"

#include <QString>

#include <vector>

// The points that matter on the graph of y = a·x² + b·x + c: the vertex of a parabola, each
// real root (a double root once) and the y-intercept, with the texts their marks carry. They
// are the numbers of `Quadratic`, so the marks, the root texts and the graph's description
// name the same values; coordinates are written as the roots are, with two decimals.
//
// Each point also says where it is marked in plot coordinates (x of the equation times 10, y
// times -10) at the zoom factor s: a point outside the visible window -100·s..100·s is marked
// on the edge it lies beyond, and says which edge that is. Nothing here knows pixels or fonts.
namespace GraphMarks {

enum class Kind { Vertex, Root, YIntercept };

struct Point {
    Kind kind = Kind::Vertex;
    Quadratic::Value x; // of the equation
    Quadratic::Value y;
    // Where it is marked, in plot coordinates, inside the visible window.
    double plotX = 0;
    double plotY = 0;
    // The edge it lies beyond: -1 left of the window (or above it), +1 right of it (or below),
    // 0 inside.
    int beyondX = 0;
    int beyondY = 0;

    bool isInside() const { return beyondX == 0 && beyondY == 0; }
};

// Every point that matters, whatever is switched on: the vertex (a != 0), the roots from left
// to right, the y-intercept. None for coefficients that are not finite.
std::vector<Point> allPoints(const Quadratic &equation, double scale);
// The points switched on in the overlays, in the same order.
std::vector<Point> points(const Quadratic &equation, const GraphOverlays &overlays, double scale);

// "(-0.50, 0.75)", the pair written as the language writes one ("(-0.50 | 0.75)" in German);
// a coordinate beyond a double reads "too large".
QString coordinates(const Quadratic::Value &x, const Quadratic::Value &y);
inline QString coordinates(const Point &point)
{
    return coordinates(point.x, point.y);
}
// The vertex form y = a(x - h)² + k of a parabola, with the box digits of a and h, k in two
// decimals: "y = (x + 0.50)² + 0.75", "y = -2(x - 1.00)² - 3.00", "y = 3x²". Empty for a line
// and where h or k is too large to write.
QString vertexForm(const Quadratic &equation);
// The axis of symmetry of a parabola: "x = -0.50"; empty for a line.
QString axisOfSymmetry(const Quadratic &equation);
// What a point is called: "vertex", "root", "y-intercept" (translated).
QString name(Kind kind);

// The marks switched on and the kept curve, in one sentence for a screen reader, or nothing
// when none is on: "Marked: vertex (-0.50, 0.75), y = (x + 0.50)² + 0.75, axis of symmetry
// x = -0.50; y-intercept (0.00, 1.00)."
QString describe(const Quadratic &equation, const GraphOverlays &overlays);

} // namespace GraphMarks
