// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <vector>

// The equation y = a·x² + b·x + c with the numbers the explorer window names of it: its roots
// (real, a complex pair, or the one root of a straight line), its vertex, its y-intercept and
// where it meets the x axis. They are computed once, here, for the root and factor texts, the
// graph's description and the points the graph marks, so that all of them name the same
// numbers.
//
// Each number is the exact value for the three doubles, rounded to a double, with an error of
// about one unit in the last place: the discriminant b² - 4ac is formed from the exact products
// (no digits lost where b² and 4ac nearly cancel), one root comes from q = -(b + sign(b)·√D)/2
// as q/a and the other as c/q (no digits lost where b² is much larger than 4ac), and all of it
// runs on the coefficients' significands with the powers of two kept apart, so that no
// intermediate value overflows or underflows. A number whose own value exceeds the largest
// double is marked too large; every other number is finite, however large or small the
// intermediate values would be.
struct Quadratic {
    // One number of the equation. When it exceeds the largest double, tooLarge is set and value
    // is an infinity of the number's sign.
    //
    // For the roots and the complex pair's parts, plainValue is the same number as the plain
    // formula (-b ± √(b² - 4ac))/2a gives it in double arithmetic, NaN for the other numbers.
    // Far less exact, it only chooses the side at a half hundredth, where both neighbours are
    // the exact value rounded to two decimals (DecimalText::fixed2 with a tie-breaker): its side
    // is the one the texts have always shown (x1 of 99.2, 76.4, 14.7 is -0.375 and reads -0.37),
    // so that every equation the scroll bars set keeps its texts.
    struct Value {
        double value = 0;
        bool tooLarge = false;
        double plainValue = std::numeric_limits<double>::quiet_NaN();
    };

    enum class Kind {
        NotFinite, // a coefficient is an infinity or NaN: nothing is computed
        Constant, // a = b = 0: no root
        Line, // a = 0, b != 0: one root
        RealRoots, // b² > 4ac: two real roots
        ComplexRoots, // b² <= 4ac: a complex pair; b² = 4ac is the double root, imaginary part 0
    };

    double a = 0;
    double b = 0;
    double c = 0;
    Kind kind = Kind::NotFinite;
    // The sign of the exact b² - 4ac for a != 0 (+1, 0 or -1); 0 for a line.
    int discriminantSign = 0;

    // RealRoots: x1 is the larger root for a > 0 and the smaller for a < 0, x2 the other.
    // Line: x1 is -c/b and x2 is unset. Other kinds: both unset (0).
    Value firstRoot;
    Value secondRoot;

    // ComplexRoots: the roots are realPart ± imaginaryPart·i, imaginaryPart >= 0. For other
    // kinds both are unset (0).
    Value realPart;
    Value imaginaryPart;

    // The vertex of a parabola (a != 0): x = -b/2a, y = c - b²/4a. Unset (0) for a line.
    Value vertexX;
    Value vertexY;

    static Quadratic of(double a, double b, double c);

    // Where the graph meets the y axis: c.
    Value yIntercept() const { return { c, false }; }

    // Where the graph meets the x axis, from left to right: two points for real roots, the
    // double root where b² = 4ac, the root of a line. None for a complex pair, a constant (also
    // y = 0, which lies on the axis) or coefficients that are not finite.
    std::vector<Value> crossings() const;
};
