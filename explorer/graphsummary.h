// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/quadratic.h"

#include <QString>

// The graph of y = a·x² + b·x + c told in one sentence, for a reader who cannot see the plot
// box (a screen reader reads it as the graph's description):
//
//   "Graph of y = x² + x + 1: opens upward, vertex at (-0.50, 0.75), does not cross the x
//    axis; visible range -10 to 10"
//
// The sentence names the equation, its shape (the opening of a parabola, or the slope of a
// straight line), the vertex, where the graph meets the x axis, and the visible range at the
// zoom factor; when nothing of the graph falls inside the plot box it says so. Points are
// written with two decimals as the root labels write them. It computes no pixels and draws
// nothing; the numbers are those of the equation, not of the drawing.
namespace GraphSummary {

// The sentence for the coefficients and the zoom factor (the visible range is -10·s to 10·s).
// Coefficients so large that the vertex or the crossings cannot be computed give plain words
// in their place, never "inf" or "nan".
QString describe(double a, double b, double c, double scale);
// The same, for a caller that has just drawn the curve and knows whether any segment of it
// lies inside the plot box (none does when the curve is outside the visible range).
QString describe(double a, double b, double c, double scale, bool curveDrawn);
// The same, for a caller that holds the equation's roots, vertex and crossings already.
QString describe(const Quadratic &quadratic, double scale, bool curveDrawn);

// "visible range -10 to 10": the part of both axes the plot box shows at the zoom factor.
QString visibleRange(double scale);

// The equation as a reader says it, with the numbers of the coefficient boxes and their
// leading zeros: "y = x² + x + 1", "y = -3x² + 0.5", "y = 2x - 1", "y = 0".
QString equation(double a, double b, double c);

} // namespace GraphSummary
