// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// What the graph shows beyond its axes, caption and curve, as the student switches it on in the
// graph's own menu: the points that matter, a kept curve drawn behind the live one, and the
// trace. Everything is off when the program starts. It is plain state: the drawing reads it,
// and the equation's numbers know nothing of it.
struct GraphOverlays {
    // The coefficients of a kept curve.
    struct Curve {
        double a = 0;
        double b = 0;
        double c = 0;
        bool operator==(const Curve &) const = default;
    };

    bool vertexAndAxis = false; // the vertex, its coordinates and vertex form, the axis x = h
    bool roots = false; // each real root on the x axis
    bool yIntercept = false; // the point (0, c)
    std::optional<Curve> keptCurve;
    // Where the trace stands, as x of the equation, while it is shown. The trace lives on the
    // screen only: pictures for the page or a file leave it out.
    std::optional<double> traceX;

    bool operator==(const GraphOverlays &) const = default;
};
