#include "explorer/plotsampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Beyond these scales the sample count stays that of the nearest end of the standard range.
constexpr double widestStandardScale = 4;
constexpr double narrowestStandardScale = 1.0 / 16;
constexpr int widestSampleCount = 801;
constexpr int narrowestSampleCount = 13;

// Tick marks closer together than this many per half axis are drawn as a band: at the scale
// where they pass it they already stand less than a pixel apart on the plot box.
constexpr int maxTicksPerHalfAxis = 100;

// Moves the end of a segment whose start lies inside the window onto the window's edge.
PlotSampling::Line clippedToWindow(double x1, double y1, double x2, double y2, double half)
{
    // An end too far away to compute with is pulled in along the same direction.
    const double far = std::numeric_limits<double>::max() / 4;
    y2 = std::clamp(y2, -far, far);

    double t = 1.0;
    double edgeX = std::numeric_limits<double>::quiet_NaN();
    double edgeY = std::numeric_limits<double>::quiet_NaN();
    if (x2 > half) {
        t = (half - x1) / (x2 - x1);
        edgeX = half;
    } else if (x2 < -half) {
        t = (-half - x1) / (x2 - x1);
        edgeX = -half;
    }
    if (y2 > half || y2 < -half) {
        const double edge = y2 > half ? half : -half;
        const double ty = (edge - y1) / (y2 - y1);
        if (ty < t) {
            t = ty;
            edgeX = std::numeric_limits<double>::quiet_NaN();
            edgeY = edge;
        }
    }
    double endX = t < 1.0 ? x1 + t * (x2 - x1) : x2;
    double endY = t < 1.0 ? y1 + t * (y2 - y1) : y2;
    if (!std::isnan(edgeX))
        endX = edgeX;
    if (!std::isnan(edgeY))
        endY = edgeY;
    return { static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(endX),
        static_cast<float>(endY) };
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
        const double i = sampling.start + k * sampling.step;
        const double y1 = plotY(a, b, c, i);
        // Only the start is tested, and strictly: a segment starting on the top or bottom edge
        // is not drawn.
        if (!(-half < y1 && y1 < half))
            continue;
        const double y2 = plotY(a, b, c, i + sampling.step);
        if (std::isnan(y2))
            continue;
        lines.push_back(clippedToWindow(i, y1, i + sampling.step, y2, half));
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
