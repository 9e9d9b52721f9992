// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/graphmarks.h"
#include "explorer/quadratic.h"

#include <QString>

#include <optional>
#include <vector>

// The trace: the point of the curve at a chosen x, read off as (x, y), or the point that
// matters it has come to, named. The pointer chooses x directly; the keys move it along the x
// axis by a tenth of a division or a whole division (the ticks stand one unit apart at every
// zoom), or to an edge of the visible range -10·s..10·s. Nothing here knows pixels: the caller
// says how far away, in x of the equation, a point that matters still draws the trace to it.
namespace GraphTrace {

enum class Step { TenthLeft, TenthRight, DivisionLeft, DivisionRight, LeftEdge, RightEdge };

// The x a key moves the trace to from x, inside the visible range at the zoom factor s. A step
// goes to the next multiple of its size (from 0.37 a tenth to the right is 0.4); a tenth step
// stops at a point that matters on its way, so that none is passed over.
double stepped(double x, Step step, double scale, const std::vector<GraphMarks::Point> &points);

struct Point {
    Quadratic::Value x;
    Quadratic::Value y; // too large where the curve's value exceeds a double
    std::optional<GraphMarks::Kind> kind; // the point that matters it has come to
};

// The trace at x: the point that matters nearest to x if one lies within reach of it (in x of
// the equation), else the curve's point at x.
Point at(double x, const Quadratic &equation, const std::vector<GraphMarks::Point> &points,
    double reach);

// "(1.00, 3.00)"; at a point that matters its name first: "vertex (-0.50, 0.75)".
QString text(const Point &point);

} // namespace GraphTrace
