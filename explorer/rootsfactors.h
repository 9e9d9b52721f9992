#pragma once

#include <QString>

// The two parts of the roots of a·x² + b·x + c = 0 for a != 0, x = centre ± spread, as the
// roots and the graph's description use them: centre = -0.5·b/a and spread = 0.5·√|b² - 4ac|/a
// (negative when a is), and the order of b² and 4ac, which decides between two real roots
// (b² > 4ac), a double root and a complex pair. Where b², 4ac or their difference would
// overflow a double, they are computed on coefficients scaled by powers of two, which leaves
// the decision and the digits as they would be without the overflow; a part is infinite only
// where its own value exceeds a double. Coefficients that are not finite give NaN parts.
struct RootTerms {
    int discriminantSign = 0; // +1 for b² > 4ac, 0 for b² = 4ac, -1 for b² < 4ac
    double centre = 0;
    double spread = 0;

    static RootTerms of(double a, double b, double c);
};

// The roots and the factored form of a·x² + b·x + c = 0, as the three texts of the explorer
// window's root and factor labels.
//
// a = 0 is a straight line: its one root (when b is not 0) is the first text and the other
// two are empty. Otherwise the roots are real (4ac < b²) or a complex pair (4ac >= b², so a
// double root shows an imaginary part of 0.00). Where a root, or its real or imaginary part,
// cannot be held in a double, the texts say so in words.
struct RootsAndFactors {
    QString firstRoot; // "x1 = ..."
    QString secondRoot; // "x2 = ..."
    QString factors; // "(x  + 0.38)(x  + 2.62)", prefixed by a unless a is 1

    static RootsAndFactors compute(double a, double b, double c);
};
