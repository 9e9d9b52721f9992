// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/quadratic.h"

#include <QString>

// The roots and the factored form of a·x² + b·x + c = 0, as the three texts of the explorer
// window's root and factor labels.
//
// a = 0 is a straight line: its one root (when b is not 0) is the first text and the other
// two are empty. Otherwise the roots are real (4ac < b²) or a complex pair (4ac >= b², so a
// double root shows an imaginary part of 0.00). The numbers are those of Quadratic, each the
// exact root rounded to two decimals; at a half hundredth, of the two neighbours the one the
// plain formula in double arithmetic rounds to, as the texts have always been. A root that cannot
// be held in a double is written in words, each on its own ("x2 = too large" beside "x1 = -1.00";
// both for a complex pair, whose roots share their parts), and so is the factored form when one of
// its brackets would hold such a root.
struct RootsAndFactors {
    QString firstRoot; // "x1 = ..."
    QString secondRoot; // "x2 = ..."
    QString factors; // "(x  + 0.38)(x  + 2.62)", prefixed by a unless a is 1

    static RootsAndFactors compute(const Quadratic &equation);
    static RootsAndFactors compute(double a, double b, double c);
};
