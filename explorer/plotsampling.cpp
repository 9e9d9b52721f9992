// SPDX-License-Identifier: MIT
#include "explorer/plotsampling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Beyond these scales the sample count stays that of the nearest end of the standard range.
constexpr double widestStandardScale = 4;
constexpr double narrowestStandardScale = 1.0 / 16;
constexpr int widestSampleCount = 801;
constexpr int narrowestSampleCount = 13;

// Tick marks closer together than this many per half axis are drawn as a band: at the scale
// where they pass it they already stand less than a pixel apart on the plot box.
constexpr int maxTicksPerHalfAxis = 100;

// The part of the segment from (x1, y1) to (x2, y2) that lies in the window -half..half on
// both axes, or nothing when no part of it lies strictly between the top and the bottom edge (a
// segment that runs along an edge or only touches it is not drawn). An end cut at an edge lies
// exactly on it.
std::optional<PlotSampling::Line> clippedToWindow(
    double x1, double y1, double x2, double y2, double half)
{
    if (std::isnan(y1) || std::isnan(y2))
        return std::nullopt;
    // An end too far away to compute with is pulled in along the same direction.
    const double far = std::numeric_limits<double>::max() / 4;
    y1 = std::clamp(y1, -far, far);
    y2 = std::clamp(y2, -far, far);

    // The segment is x1 + t·dx, y1 + t·dy for t from 0 to 1 (Liang and Barsky): each edge
    // narrows t to the side where the window lies.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double enter = 0;
    double leave = 1;
    double enterX = x1, enterY = y1, leaveX = x2, leaveY = y2;
    auto narrow = [&](double along, double room, bool vertical, double edge) {
        // along: how fast the segment nears the edge; room: how far inside the edge the start is.
        if (along == 0)
            return vertical ? room > 0 : room >= 0;
        const double t = room / along;
        if (along < 0) {
            if (t > enter) {
                enter = t;
                (vertical ? enterY : enterX) = edge;
                (vertical ? enterX : enterY) = vertical ? x1 + t * dx : y1 + t * dy;
            }
        } else if (t < leave) {
            leave = t;
            (vertical ? leaveY : leaveX) = edge;
            (vertical ? leaveX : leaveY) = vertical ? x1 + t * dx : y1 + t * dy;
        }
        return true;
    };
    // Some part strictly between the top and the bottom edge, then what of it lies between the
    // left and the right edge: the segment from the last sample starts on the right edge and
    // stays there, a single point, as the chain's end.
    if (!narrow(-dy, y1 + half, true, -half) || !narrow(dy, half - y1, true, half)
        || !(enter < leave))
        return std::nullopt;
    if (!narrow(-dx, x1 + half, false, -half) || !narrow(dx, half - x1, false, half)
        || enter > leave)
        return std::nullopt;
    // Where the segment is far longer than the window, t rounds to 1 (or 0) at an edge a
    // hair from the end, and the end is kept beyond that edge: it belongs on it.
    const auto onWindow
        = [half](double v) { return static_cast<float>(std::clamp(v, -half, half)); };
    return PlotSampling::Line { onWindow(enterX), onWindow(enterY), onWindow(leaveX),
        onWindow(leaveY) };
}

} // namespace

namespace PlotSampling {

Sampling samplingFor(double scale)
{
    const double start = -100 * scale;
    if (scale > widestStandardScale)
        return { start, scale / widestStandardScale, widestSampleCount };
    if (scale < narrowestStandardScale)
        return { start, scale / narrowestStandardScale, narrowestSampleCount };
    // Every plot unit from -100·s while the sample is <= 100·s.
    return { start, 1.0, static_cast<int>(std::floor(200 * scale)) + 1 };
}

double sampleX(const Sampling &sampling, int k)
{
    // Two statements: a compiler may fuse a·b + c within one into a single rounding.
    const double offset = k * sampling.step;
    return sampling.start + offset;
}

double plotY(double a, double b, double c, double i)
{
    const double x = 0.1 * i;
    return -10 * (a * (x * x) + b * 0.1 * i + c);
}

std::vector<Line> curve(double a, double b, double c, double scale)
{
    const Sampling sampling = samplingFor(scale);
    const double half = 100 * scale;
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(sampling.count));
    for (int k = 0; k < sampling.count; ++k) {
        const double i = sampleX(sampling, k);
        // The chord ends at the next sample itself: far out, i + step can round away from it,
        // and the chain would no longer join.
        const double iNext = sampleX(sampling, k + 1);
        const double y1 = plotY(a, b, c, i);
        const double y2 = plotY(a, b, c, iNext);
        if (const auto line = clippedToWindow(i, y1, iNext, y2, half))
            lines.push_back(*line);
    }
    return lines;
}

Axes axes(double scale)
{
    const double half = 100 * scale;
    const auto h = static_cast<float>(half);
    Axes out;
    out.lines.push_back({ -h, 0, h, 0 });
    out.lines.push_back({ 0, -h, 0, h });

    out.ticksPerHalfAxis = std::floor(half / 10);
    if (out.ticksPerHalfAxis > maxTicksPerHalfAxis) {
        const double last = 10 * out.ticksPerHalfAxis;
        out.bands.push_back({ 10, -5, last, 5 });
        out.bands.push_back({ -last, -5, -10, 5 });
        out.bands.push_back({ -5, 10, 5, last });
        out.bands.push_back({ -5, -last, 5, -10 });
        return out;
    }
    for (double x = 10; x <= half; x += 10)
        out.lines.push_back({ static_cast<float>(x), 5, static_cast<float>(x), -5 });
    for (double x = -10; x >= -half; x -= 10)
        out.lines.push_back({ static_cast<float>(x), 5, static_cast<float>(x), -5 });
    for (double y = 10; y <= half; y += 10)
        out.lines.push_back({ 5, static_cast<float>(y), -5, static_cast<float>(y) });
    for (double y = -10; y >= -half; y -= 10)
        out.lines.push_back({ 5, static_cast<float>(y), -5, static_cast<float>(y) });
    return out;
}

} // namespace PlotSampling
