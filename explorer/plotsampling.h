// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// The graph of y = a·x² + b·x + c as lines in plot coordinates, computed without any widget.
//
// Plot coordinates: the point (X, Y) of the equation lies at (10·X, -10·Y); y grows downward,
// so the sign change puts positive Y above the x axis. At the zoom factor s the visible window
// is -100·s to 100·s on both axes, and a tick mark stands every 10 plot units (one unit of the
// equation).
//
// For 1/16 <= s <= 4 the curve is sampled every plot unit from exactly -100·s while the sample
// is <= 100·s, and each segment between two samples is drawn as far as it lies in the window.
// Outside that range the sampling keeps the count of the nearest end (801 samples when zoomed
// further out, 13 when zoomed further in), so that a redraw costs the same at every scale.
namespace PlotSampling {

// The zoom factors the window allows: halving and doubling stay within them, and the plot
// coordinates, handed to the drawing as single-precision numbers, stay well inside float range.
inline constexpr double minScale = 0x1p-100;
inline constexpr double maxScale = 0x1p100;

struct Line {
    float x1, y1, x2, y2;
};

// A filled band; drawn where tick marks would stand closer together than a pixel.
struct Band {
    double left, top, right, bottom;
};

struct Sampling {
    double start; // the first sample, -100·s
    double step; // plot units between samples
    int count; // samples in one redraw
};

Sampling samplingFor(double scale);

// The plot x-coordinate of the k-th sample: start + k·step, computed in one place so that
// whoever repeats the sampling meets the same samples to the last bit.
double sampleX(const Sampling &sampling, int k);

// y of the equation in plot coordinates at the plot x-coordinate i: -10·(a·(0.1·i)² + b·0.1·i + c).
double plotY(double a, double b, double c, double i);

// The curve segments for one redraw, in drawing order: each segment between two samples that
// lies partly inside the window, clipped at its edges, so that a curve entering from outside is
// drawn from the edge on. A segment with no part strictly between the top and the bottom edge
// (one that runs along an edge, such as y = 10 at zoom 1) is left out, and so is a segment
// whose ends are not numbers.
std::vector<Line> curve(double a, double b, double c, double scale);

struct Axes {
    std::vector<Line> lines; // the x axis, the y axis, then the ticks right, left, below, above
    std::vector<Band> bands; // tick marks too dense to draw one by one
    double ticksPerHalfAxis = 0; // as a double: far out it exceeds any integer
};

Axes axes(double scale);

} // namespace PlotSampling
