// SPDX-License-Identifier: MIT
// Fuzz target for the sampling of the graph: curve segments, axes and tick marks.
//
// The input is four doubles, a, b, c and the zoom factor s, eight bytes each (missing bytes
// are zero). The coefficients keep every bit pattern (NaN, infinities, subnormals, ±1e308);
// the zoom factor is taken by its magnitude and clamped into [minScale, maxScale], the range
// the window allows (NaN and 0 become minScale).
//
// Invariants, each checked with an abort; "inside" means |v| <= 100·s·(1 + 1e-6), the
// tolerance of handing the coordinates over as single-precision numbers:
//  1. Sampling: the first sample is -100·s, the step is positive, 13 to 801 samples, and they
//     cover the window: the last sample is inside and one step further is past 100·s. For
//     1/16 <= s <= 4 the step is one plot unit.
//  2. Curve: at most as many segments as samples (so at most 801); every coordinate finite
//     and inside. The segments belong to the samples in order, one at most to each: the
//     sample i has one exactly when the chord from (i, y1) to (i + step, y2), y = plotY, as
//     far as it lies left of the right edge, has a point strictly between the top and the
//     bottom edge and neither y is NaN (near an edge, within a relative 1e-9, or with less
//     than 1e-9 of the chord inside, either is right). Each end of a segment is its sample's end
//     when that lies inside, otherwise a point on the window's edge on the chord between the two.
//     plotY itself is the equation: at a sample inside it lies within float rounding of
//     -10·(a·X² + b·X + c) for X = i/10, computed again in long double.
//  3. Axes: at most 2 + 4·100 lines and either no band or four; with bands, the two axes
//     only. The axes span the window; every coordinate finite and inside; each tick is 10
//     plot units long and the ticks stand 10 apart, as many per half axis as
//     ticksPerHalfAxis says.
//  4. No hang: the counts above bound the work; libFuzzer's time limit per input catches
//     the rest.

#include "explorer/plotsampling.h"
#include "tests/fuzz/fuzzcheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace PlotSampling;

namespace {

struct Case {
    double a, b, c, s;
};

#define CASE(k) (k).a, (k).b, (k).c, (k).s
#define CASE_FORMAT "a=%.17g b=%.17g c=%.17g s=%.17g"

double scaleFrom(double raw)
{
    const double s = std::abs(raw);
    if (!(s >= minScale))
        return minScale;
    return std::min(s, maxScale);
}

bool inside(double v, double half)
{
    return std::isfinite(v) && std::abs(v) <= half * (1 + 1e-6);
}

bool near(double v, double target, double half)
{
    return std::abs(v - target) <= half * 1e-6;
}

void checkLineInside(const Case &k, const Line &line, double half, const char *what)
{
    PX_FUZZ_CHECK(inside(line.x1, half) && inside(line.y1, half) && inside(line.x2, half)
            && inside(line.y2, half),
        CASE_FORMAT ": %s (%g, %g)-(%g, %g) outside ±%g", CASE(k), what, line.x1, line.y1, line.x2,
        line.y2, half);
}

void checkSampling(const Case &k, const Sampling &sampling)
{
    const double half = 100 * k.s;
    PX_FUZZ_CHECK(sampling.start == -half, CASE_FORMAT ": start %.17g", CASE(k), sampling.start);
    PX_FUZZ_CHECK(sampling.step > 0 && sampling.count >= 13 && sampling.count <= 801,
        CASE_FORMAT ": step %.17g, %d samples", CASE(k), sampling.step, sampling.count);
    const double last = sampling.start + (sampling.count - 1) * sampling.step;
    PX_FUZZ_CHECK(inside(last, half) && last + sampling.step > half * (1 - 1e-12),
        CASE_FORMAT ": last sample %.17g, step %.17g", CASE(k), last, sampling.step);
    if (k.s >= 1.0 / 16 && k.s <= 4)
        PX_FUZZ_CHECK(sampling.step == 1, CASE_FORMAT ": step %.17g", CASE(k), sampling.step);
}

// Whether the point (x, y) is where a segment of the chord from (i, y1) to (endX, y2) may end:
// the chord's own end when that lies inside, otherwise a point on the window's edge between
// the two.
bool endRight(
    const Line &line, bool start, double i, double y1, double endX, double y2, double half)
{
    const float x = start ? line.x1 : line.x2;
    const float y = start ? line.y1 : line.y2;
    const double ownX = start ? i : endX;
    const double ownY = start ? y1 : y2;
    if (std::abs(ownX) <= half && std::abs(ownY) < half)
        return x == static_cast<float>(ownX) && y == static_cast<float>(ownY);
    const bool onEdge = near(std::abs(x), half, half) || near(std::abs(y), half, half);
    return onEdge && x >= static_cast<float>(i) - half * 1e-6 && x <= endX + half * 1e-6
        && y >= std::min(y1, y2) - half * 1e-6 && y <= std::max(y1, y2) + half * 1e-6;
}

// What the sampling's chord n must show: whether some part of it, as far as it lies left of
// the right edge, is strictly between the top and the bottom edge, and whether that is too
// close to call (near an edge, or only a sliver of the chord, below a double's precision,
// inside).
struct Chord {
    double i, endX, y1, y2;
    bool nan, expected, marginal;
};

Chord chordAt(const Case &k, const Sampling &sampling, int n)
{
    const double half = 100 * k.s;
    Chord chord;
    chord.i = sampleX(sampling, n);
    chord.endX = sampleX(sampling, n + 1); // the chord ends at the next sample
    chord.y1 = plotY(k.a, k.b, k.c, chord.i);
    chord.y2 = plotY(k.a, k.b, k.c, chord.endX);
    chord.nan = std::isnan(chord.y1) || std::isnan(chord.y2);
    chord.expected = chord.marginal = false;
    if (chord.nan)
        return chord;
    const double far = std::numeric_limits<double>::max() / 4;
    const long double c1 = std::clamp(chord.y1, -far, far);
    const long double c2 = std::clamp(chord.y2, -far, far);
    const long double t = std::min<long double>(1, (half - chord.i) / sampling.step);
    const long double yRight = c1 + t * (c2 - c1); // the chord's y at the right edge
    const long double low = std::min(c1, yRight);
    const long double high = std::max(c1, yRight);
    chord.expected = low < half && high > -half;
    const long double margin = half * 1e-9L;
    const long double inside
        = std::min<long double>(high, half) - std::max<long double>(low, -half);
    chord.marginal = std::abs(low - half) <= margin || std::abs(high + half) <= margin
        || std::abs(std::abs(c1) - half) <= margin || t <= 1e-9L
        || (inside > 0 && inside <= 1e-9L * (high - low));
    return chord;
}

void checkCurve(const Case &k, const Sampling &sampling)
{
    const double half = 100 * k.s;
    const std::vector<Line> lines = curve(k.a, k.b, k.c, k.s);
    PX_FUZZ_CHECK(lines.size() <= static_cast<std::size_t>(sampling.count),
        CASE_FORMAT ": %zu segments of %d samples", CASE(k), lines.size(), sampling.count);

    std::size_t next = 0;
    Chord chord = chordAt(k, sampling, 0);
    for (int n = 0; n < sampling.count; ++n) {
        const Chord following = chordAt(k, sampling, n + 1);
        if (chord.nan) {
            chord = following;
            continue;
        }
        const double i = chord.i, endX = chord.endX, y1 = chord.y1, y2 = chord.y2;

        // A segment of this chord starts left of the next sample (which may lie a rounding
        // before this chord's end), unless it is the last one. One whose start rounds to the
        // next sample's as a float (a sliver of a steep chord) is this chord's when the next
        // chord's own segment follows it at that sample, or when it lies on this chord, this
        // chord may be drawn, and the next chord either may lack a segment, or the segment
        // after this one can be the next chord's, or this one does not lie on the next chord.
        const float nextX = static_cast<float>(endX);
        bool here = next < lines.size() && lines[next].x1 >= static_cast<float>(i)
            && (lines[next].x1 < nextX || n + 1 == sampling.count);
        if (!here && next < lines.size() && lines[next].x1 == nextX) {
            const Line &line = lines[next];
            const Line *after = next + 1 < lines.size() ? &lines[next + 1] : nullptr;
            const bool nextStartsThere = after && after->x1 == nextX;
            const bool mayBeDrawn = chord.expected || chord.marginal;
            const bool onThisChord = endRight(line, true, i, y1, endX, y2, half)
                && endRight(line, false, i, y1, endX, y2, half);
            const bool followingMayNot = following.nan || !following.expected || following.marginal;
            const bool afterMayBeFollowing = after && after->x1 >= nextX
                && (n + 2 == sampling.count || after->x1 < static_cast<float>(following.endX));
            const bool onFollowingChord = !following.nan
                && endRight(
                    line, true, following.i, following.y1, following.endX, following.y2, half)
                && endRight(
                    line, false, following.i, following.y1, following.endX, following.y2, half);
            here = nextStartsThere
                || (onThisChord && mayBeDrawn
                    && (followingMayNot || afterMayBeFollowing || !onFollowingChord));
        }
        if (!chord.marginal)
            PX_FUZZ_CHECK(here == chord.expected,
                CASE_FORMAT ": the chord from (%.17g, %.17g) to (%.17g, %.17g) is %s", CASE(k), i,
                y1, endX, y2, chord.expected ? "not drawn" : "drawn");
        chord = following;
        if (!here)
            continue;
        const Line &line = lines[next++];
        checkLineInside(k, line, half, "segment");
        PX_FUZZ_CHECK(endRight(line, true, i, y1, endX, y2, half)
                && endRight(line, false, i, y1, endX, y2, half),
            CASE_FORMAT ": the chord from (%.17g, %.17g) to (%.17g, %.17g) is drawn (%g, %g)-(%g, "
                        "%g)",
            CASE(k), i, y1, endX, y2, line.x1, line.y1, line.x2, line.y2);
        if (std::abs(y1) < half) {
            const long double x = static_cast<long double>(i) / 10;
            const long double terms = std::abs(k.a * x * x) + std::abs(k.b * x) + std::abs(k.c);
            const long double y = -10 * (k.a * x * x + k.b * x + k.c);
            PX_FUZZ_CHECK(std::abs(line.y1 - y) <= 1e-7L * half + 1e-13L * terms,
                CASE_FORMAT ": segment starts at y %g, the equation gives %.17Lg at %.17g", CASE(k),
                line.y1, y, i);
        }
    }
    PX_FUZZ_CHECK(next == lines.size(), CASE_FORMAT ": %zu segments, %zu expected", CASE(k),
        lines.size(), next);
}

void checkAxes(const Case &k)
{
    const double half = 100 * k.s;
    const Axes axes = PlotSampling::axes(k.s);
    PX_FUZZ_CHECK(axes.lines.size() >= 2 && axes.lines.size() <= 2 + 4 * 100
            && (axes.bands.empty() || axes.bands.size() == 4),
        CASE_FORMAT ": %zu lines, %zu bands", CASE(k), axes.lines.size(), axes.bands.size());
    for (const Line &line : axes.lines)
        checkLineInside(k, line, half, "axis or tick");
    const Line &x = axes.lines[0];
    const Line &y = axes.lines[1];
    PX_FUZZ_CHECK(near(x.x1, -half, half) && near(x.x2, half, half) && x.y1 == 0 && x.y2 == 0
            && near(y.y1, -half, half) && near(y.y2, half, half) && y.x1 == 0 && y.x2 == 0,
        CASE_FORMAT ": axes (%g, %g)-(%g, %g) and (%g, %g)-(%g, %g)", CASE(k), x.x1, x.y1, x.x2,
        x.y2, y.x1, y.y1, y.x2, y.y2);

    if (!axes.bands.empty()) {
        PX_FUZZ_CHECK(axes.lines.size() == 2 && axes.ticksPerHalfAxis > 100,
            CASE_FORMAT ": bands with %zu lines, %g ticks", CASE(k), axes.lines.size(),
            axes.ticksPerHalfAxis);
        for (const Band &band : axes.bands) {
            PX_FUZZ_CHECK(inside(band.left, half) && inside(band.top, half)
                    && inside(band.right, half) && inside(band.bottom, half),
                CASE_FORMAT ": band %g %g %g %g", CASE(k), band.left, band.top, band.right,
                band.bottom);
        }
        return;
    }
    const double ticks = axes.ticksPerHalfAxis;
    PX_FUZZ_CHECK(ticks >= 0 && ticks <= 100 && axes.lines.size() == 2 + 4 * ticks
            && 10 * ticks <= half && 10 * (ticks + 1) > half,
        CASE_FORMAT ": %zu lines, %g ticks", CASE(k), axes.lines.size(), ticks);
    // Right, left, below, above: each run of ticks starts one division from the origin.
    const int perHalf = static_cast<int>(ticks);
    for (int run = 0; run < 4; ++run) {
        for (int n = 1; n <= perHalf; ++n) {
            const Line &tick = axes.lines[2 + run * perHalf + (n - 1)];
            const float at = static_cast<float>((run % 2 == 0 ? 10 : -10) * n);
            const bool good = run < 2
                ? tick.x1 == at && tick.x2 == at && tick.y1 == 5 && tick.y2 == -5
                : tick.y1 == at && tick.y2 == at && tick.x1 == 5 && tick.x2 == -5;
            PX_FUZZ_CHECK(good, CASE_FORMAT ": tick %d of run %d is (%g, %g)-(%g, %g)", CASE(k), n,
                run, tick.x1, tick.y1, tick.x2, tick.y2);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::Doubles doubles(data, size);
    Case k;
    k.a = doubles.next();
    k.b = doubles.next();
    k.c = doubles.next();
    k.s = scaleFrom(doubles.next());

    const Sampling sampling = samplingFor(k.s);
    checkSampling(k, sampling);
    checkCurve(k, sampling);
    checkAxes(k);
    return 0;
}
