// SPDX-License-Identifier: MIT
#include "explorer/quadratic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A number held as the unevaluated sum hi + lo of two doubles with |lo| at most half a unit in
// the last place of hi: about 106 significant bits, enough to hold b² or 4ac of any two doubles'
// significands exactly.
struct Wide {
    double hi = 0;
    double lo = 0;
};

// x + y exactly, for any x and y.
Wide twoSum(double x, double y)
{
    const double s = x + y;
    const double yPart = s - x;
    return { s, (x - (s - yPart)) + (y - yPart) };
}

// x + y exactly, where x is 0 or at least as large in magnitude as y.
Wide fastTwoSum(double x, double y)
{
    const double s = x + y;
    return { s, y - (s - x) };
}

// x·y exactly, as long as neither part underflows (the significands here never do).
Wide twoProduct(double x, double y)
{
    const double p = x * y;
    return { p, std::fma(x, y, -p) };
}

// x + y with a relative error of about 2^-104 even where the two cancel (the accurate
// double-word sum of Joldes, Muller and Popescu).
Wide sum(Wide x, Wide y)
{
    const Wide s = twoSum(x.hi, y.hi);
    const Wide t = twoSum(x.lo, y.lo);
    const Wide v = fastTwoSum(s.hi, s.lo + t.hi);
    return fastTwoSum(v.hi, t.lo + v.lo);
}

Wide negated(Wide x)
{
    return { -x.hi, -x.lo };
}

// x·2^exponent; exact unless a part falls below the smallest double, where it is negligible.
Wide scaled(Wide x, int exponent)
{
    return { std::ldexp(x.hi, exponent), std::ldexp(x.lo, exponent) };
}

// √x for x > 0, to about 2^-104.
Wide squareRoot(Wide x)
{
    const double s = std::sqrt(x.hi);
    // hi - s² is exact for a correctly rounded square root.
    const double remainder = std::fma(-s, s, x.hi) + x.lo;
    return fastTwoSum(s, remainder / (2 * s));
}

// x / y rounded to a double, within little more than half a unit in the last place.
double quotient(Wide x, double y)
{
    const double q = x.hi / y;
    const double remainder = std::fma(-q, y, x.hi) + x.lo;
    return q + remainder / y;
}

double quotient(double x, Wide y)
{
    const double q = x / y.hi;
    const double remainder = std::fma(-q, y.hi, x) - q * y.lo;
    return q + remainder / y.hi;
}

// A double split as significand·2^exponent, the significand in [0.5, 1) (0 for 0).
struct Split {
    double significand;
    int exponent;
};

Split split(double value)
{
    int exponent = 0;
    const double significand = std::frexp(value, &exponent);
    return { significand, exponent };
}

// significand·2^exponent as a double: an infinity of its sign beyond the largest double, which
// marks the value too large, and a subnormal below the smallest normal one. A value below even
// the smallest subnormal becomes that subnormal with its sign, not 0: a root is 0 only where it
// is exactly 0, so that its sign and the bracket's stay right.
Quadratic::Value valueOf(double significand, int exponent)
{
    // ldexp takes an int; exponents beyond its range are far beyond a double's anyway.
    double value = std::ldexp(significand, std::clamp(exponent, -4000, 4000));
    if (value == 0 && significand != 0)
        value = std::copysign(std::numeric_limits<double>::denorm_min(), significand);
    return { value, std::isinf(value) };
}

int signOf(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

bool isFinite(double a, double b, double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

} // namespace

Quadratic Quadratic::of(double a, double b, double c)
{
    Quadratic q;
    q.a = a;
    q.b = b;
    q.c = c;
    if (!isFinite(a, b, c))
        return q;

    if (a == 0) {
        if (b == 0) {
            q.kind = Kind::Constant;
            return q;
        }
        // One division, rounded once: as exact as a double allows.
        const double root = -c / b;
        q.kind = Kind::Line;
        q.firstRoot = { root, std::isinf(root), root };
        return q;
    }

    const Split sa = split(a);
    const Split sb = split(b);
    const Split sc = split(c);

    // D = b² - 4ac on the significands, with its power of two apart: D = d·2^dExponent. The
    // products are exact; the smaller of them is brought to the larger one's power of two,
    // where what falls below the smallest double is beyond the 106 bits of the sum anyway.
    const Wide bSquared = twoProduct(sb.significand, sb.significand);
    const Wide fourAC = twoProduct(4 * sa.significand, sc.significand);
    const int bSquaredExponent = 2 * sb.exponent;
    const int fourACExponent = sa.exponent + sc.exponent;
    int dExponent = b == 0 ? fourACExponent
        : c == 0           ? bSquaredExponent
                           : std::max(bSquaredExponent, fourACExponent);
    Wide d = sum(scaled(bSquared, bSquaredExponent - dExponent),
        negated(scaled(fourAC, fourACExponent - dExponent)));
    // An even power of two, so that √D = √d·2^(dExponent/2).
    if (dExponent % 2 != 0) {
        d = scaled(d, 1);
        --dExponent;
    }
    const int rootExponent = dExponent / 2;
    const int exactSign = signOf(d.hi);

    // -b/2a, the vertex's x and the complex pair's real part: one division, rounded once.
    q.vertexX = valueOf(-sb.significand / sa.significand, sb.exponent - sa.exponent - 1);
    // c - b²/4a = -D/4a, without the cancellation of c against b²/4a.
    q.vertexY = valueOf(quotient(negated(d), 4 * sa.significand), dExponent - sa.exponent);
    // How far the roots lie from -b/2a, along the real or the imaginary axis: √|D|/2|a|.
    const Value separation = exactSign == 0
        ? Value {}
        : valueOf(quotient(squareRoot(d.hi > 0 ? d : negated(d)), 2 * std::abs(sa.significand)),
            rootExponent - sa.exponent);

    // The choice between real roots and a complex pair compares b² and 4ac each rounded to a
    // double, as the plain formula does: a double root that the coefficient boxes show (0.5,
    // 1, 0.5 or 97.5, 78, 15.6) then stays one, with 0.00i, although the decimals' nearest
    // doubles make the exact b² - 4ac a little positive or negative. Where the rounding and the
    // exact sign disagree, the roots lie within a few parts in 10^8 of -b/2a; only where that
    // separation shows in the two decimals (-b/2a beyond some 200000) does the exact sign
    // decide instead.
    const int roundedSign = signOf(std::ldexp(bSquared.hi, bSquaredExponent - dExponent)
        - std::ldexp(fourAC.hi, fourACExponent - dExponent));
    const bool separationShows = std::abs(separation.value) >= 0.005;
    q.discriminantSign = exactSign == roundedSign || separationShows ? exactSign : roundedSign;

    // The plain formula's roots, centre ± spread (spread has a's sign, so centre + spread is
    // x1): the side at a half hundredth. Where they overflow (NaN or infinite) or lose so many
    // digits that they round to neither neighbour of the half, fixed2 takes the side away from
    // zero.
    const double plainCentre = -0.5 * b / a;
    const double plainSpread = 0.5 * std::sqrt(std::abs(b * b - 4 * a * c)) / a;

    if (q.discriminantSign <= 0) {
        // A complex pair, or the double root with an imaginary part of 0.
        q.kind = Kind::ComplexRoots;
        q.realPart = q.vertexX;
        q.imaginaryPart = exactSign < 0 ? separation : Value {};
        q.realPart.plainValue = plainCentre;
        q.imaginaryPart.plainValue = std::abs(plainSpread);
        return q;
    }

    q.kind = Kind::RealRoots;
    if (exactSign <= 0) {
        // A double root by the exact sign, two real roots by the rounded one: -b/2a twice.
        q.firstRoot = q.secondRoot = q.vertexX;
        q.firstRoot.plainValue = plainCentre + plainSpread;
        q.secondRoot.plainValue = plainCentre - plainSpread;
        return q;
    }
    // Two real roots. q = -(b + sign(b)·√D)/2 adds two numbers of the same sign, so nothing
    // cancels; the roots are q/a and c/q (b = 0 takes the sign +).
    const Wide rootD = squareRoot(d);
    const double bAtRootScale = std::ldexp(sb.significand, sb.exponent - rootExponent);
    const Wide half = scaled(sum({ bAtRootScale, 0 }, b < 0 ? negated(rootD) : rootD), -1);
    const Wide qHalf = negated(half);
    const Value byA = valueOf(quotient(qHalf, sa.significand), rootExponent - sa.exponent);
    const Value ofC = valueOf(quotient(sc.significand, qHalf), sc.exponent - rootExponent);
    // For a > 0, x1 is the larger root; for a < 0, the smaller.
    const bool byAFirst = a > 0 ? byA.value >= ofC.value : byA.value <= ofC.value;
    q.firstRoot = byAFirst ? byA : ofC;
    q.secondRoot = byAFirst ? ofC : byA;
    q.firstRoot.plainValue = plainCentre + plainSpread;
    q.secondRoot.plainValue = plainCentre - plainSpread;
    return q;
}

std::vector<Quadratic::Value> Quadratic::crossings() const
{
    switch (kind) {
    case Kind::Line:
        return { firstRoot };
    case Kind::RealRoots:
        if (firstRoot.value <= secondRoot.value)
            return { firstRoot, secondRoot };
        return { secondRoot, firstRoot };
    case Kind::ComplexRoots:
        if (discriminantSign == 0)
            return { realPart };
        return {};
    case Kind::NotFinite:
    case Kind::Constant:
        break;
    }
    return {};
}
