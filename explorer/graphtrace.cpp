// SPDX-License-Identifier: MIT
#include "explorer/graphtrace.h"

#include <algorithm>
#include <cmath>

namespace {

// The next multiple of size from x in the direction given (+1 or -1): from a multiple itself
// the one after it. x within a few units in the last place of a multiple counts as on it, so
// that 0.30000000000000004 steps on to 0.4.
double nextMultiple(double x, double size, int direction)
{
    const double units = x / size;
    const double nearest = std::round(units);
    // The tolerance is relative for large quotients and absolute near zero. 0.3 / 0.1 comes out
    // just under 3; without it, a step right would round up to 3 and hardly move instead of
    // reaching 0.4.
    const bool onIt = std::abs(units - nearest) <= 1e-9 * std::max(1.0, std::abs(units));
    const double next = onIt ? nearest + direction
        : direction > 0      ? std::ceil(units)
                             : std::floor(units);
    return next * size;
}

} // namespace

namespace GraphTrace {

double stepped(double x, Step step, double scale, const std::vector<GraphMarks::Point> &points)
{
    const double edge = 10 * scale;
    double to = x;
    switch (step) {
    case Step::LeftEdge:
        return -edge;
    case Step::RightEdge:
        return edge;
    case Step::DivisionLeft:
        to = nextMultiple(x, 1, -1);
        break;
    case Step::DivisionRight:
        to = nextMultiple(x, 1, 1);
        break;
    case Step::TenthLeft:
    case Step::TenthRight: {
        const bool right = step == Step::TenthRight;
        to = nextMultiple(x, 0.1, right ? 1 : -1);
        for (const GraphMarks::Point &point : points) {
            if (point.x.tooLarge)
                continue;
            const double p = point.x.value;
            // Both comparisons are strict, so a point exactly at x cannot hold the trace there.
            // Each hit shortens the step, so the nearest point wins in any list order: from 0.5,
            // points at 0.58 and 0.53 bring 0.6 down to 0.53.
            if (right ? (p > x && p < to) : (p < x && p > to))
                to = p;
        }
        break;
    }
    }
    // A division step from 2.2 at scale 0.25 aims for 3 but stops at the edge, 2.5.
    return std::clamp(to, -edge, edge);
}

Point at(
    double x, const Quadratic &equation, const std::vector<GraphMarks::Point> &points, double reach)
{
    const GraphMarks::Point *nearest = nullptr;
    for (const GraphMarks::Point &point : points) {
        if (point.x.tooLarge || point.y.tooLarge)
            continue;
        const double distance = std::abs(point.x.value - x);
        // At equal distances the earlier point in the list stays chosen.
        if (distance <= reach && (!nearest || distance < std::abs(nearest->x.value - x)))
            nearest = &point;
    }
    if (nearest)
        return { nearest->x, nearest->y, nearest->kind };
    const double y = equation.a * (x * x) + equation.b * x + equation.c;
    // An overflow to infinity, or a NaN from opposite infinities, marks y as too large.
    return { { x, false }, { y, !std::isfinite(y) }, std::nullopt };
}

QString text(const Point &point)
{
    const QString coordinates = GraphMarks::coordinates(point.x, point.y);
    return point.kind ? GraphMarks::name(*point.kind) + u' ' + coordinates : coordinates;
}

} // namespace GraphTrace
