// SPDX-License-Identifier: MIT
#include "explorer/rootsfactors.h"

#include "explorer/decimaltext.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The words for roots beyond a double.
const char *const firstTooLargeText = QT_TRANSLATE_NOOP("RootsAndFactors", "x1 = too large");
const char *const secondTooLargeText = QT_TRANSLATE_NOOP("RootsAndFactors", "x2 = too large");
const char *const factorsTooLargeText = QT_TRANSLATE_NOOP("RootsAndFactors", "Too large to factor");

QString text(const char *source)
{
    return QCoreApplication::translate("RootsAndFactors", source);
}

// The sign text of a bracket: the opposite of its root's sign, so that the brackets multiply
// out to the monic form; a root of exactly 0 gets " - ".
QString bracketSign(double root)
{
    return root >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
}

// Joins the bracket text with its prefix: a itself is written in front of the brackets,
// except when it is 1.
QString withPrefix(double a, const QString &brackets)
{
    return a == 1 ? brackets : DecimalText::number(a) + brackets;
}

// A number of the equation with two decimals, and its magnitude for a bracket; at a half
// hundredth each takes the plain formula's side.
QString twoDecimals(const Quadratic::Value &number)
{
    return DecimalText::fixed2(number.value, number.plainValue);
}

QString magnitudeTwoDecimals(const Quadratic::Value &number)
{
    return DecimalText::fixed2(std::abs(number.value), std::abs(number.plainValue));
}

} // namespace

RootsAndFactors RootsAndFactors::compute(double a, double b, double c)
{
    return compute(Quadratic::of(a, b, c));
}

RootsAndFactors RootsAndFactors::compute(const Quadratic &equation)
{
    const QString x1Is = QStringLiteral("x1 = ");
    const QString x2Is = QStringLiteral("x2 = ");
    const RootsAndFactors tooLarge { text(firstTooLargeText), text(secondTooLargeText),
        text(factorsTooLargeText) };
    RootsAndFactors out;

    switch (equation.kind) {
    case Quadratic::Kind::Constant:
        return out;
    case Quadratic::Kind::NotFinite:
        // Only a line keeps the other two texts empty; 0·x + c has no root at all.
        if (equation.a != 0)
            return tooLarge;
        if (equation.b != 0)
            out.firstRoot = text(firstTooLargeText);
        return out;
    case Quadratic::Kind::Line:
        // A straight line: its one root.
        out.firstRoot = equation.firstRoot.tooLarge ? text(firstTooLargeText)
                                                    : x1Is + twoDecimals(equation.firstRoot);
        return out;
    case Quadratic::Kind::ComplexRoots: {
        // A complex pair (an imaginary part of 0.00 when b² = 4ac exactly). Both roots hold
        // both parts, so both are too large when one part is.
        if (equation.realPart.tooLarge || equation.imaginaryPart.tooLarge)
            return tooLarge;
        const double r = equation.realPart.value;
        const QString im = twoDecimals(equation.imaginaryPart) + u'i';
        QString brackets;
        if (r != 0) {
            const QString re = twoDecimals(equation.realPart);
            out.firstRoot = x1Is + re + QStringLiteral(" + ") + im;
            out.secondRoot = x2Is + re + QStringLiteral(" - ") + im;
            const QString s1 = bracketSign(r);
            const QString magnitude = magnitudeTwoDecimals(equation.realPart);
            brackets = QStringLiteral("(x ") + s1 + magnitude + QStringLiteral(" - ") + im + u')'
                + QStringLiteral("(x ") + s1 + magnitude + QStringLiteral(" + ") + im + u')';
        } else {
            out.firstRoot = x1Is + im;
            out.secondRoot = QStringLiteral("x2 =  - ") + im;
            brackets = QStringLiteral("(x ") + QStringLiteral(" - ") + im + u')'
                + QStringLiteral("(x ") + QStringLiteral(" + ") + im + u')';
        }
        out.factors = withPrefix(equation.a, brackets);
        return out;
    }
    case Quadratic::Kind::RealRoots:
        break;
    }

    // Two real roots, each judged on its own.
    const Quadratic::Value &x1 = equation.firstRoot;
    const Quadratic::Value &x2 = equation.secondRoot;
    out.firstRoot = x1.tooLarge ? text(firstTooLargeText) : x1Is + twoDecimals(x1);
    out.secondRoot = x2.tooLarge ? text(secondTooLargeText) : x2Is + twoDecimals(x2);
    if (x1.tooLarge || x2.tooLarge) {
        out.factors = text(factorsTooLargeText);
        return out;
    }
    out.factors = withPrefix(equation.a,
        QStringLiteral("(x ") + bracketSign(x1.value) + magnitudeTwoDecimals(x1) + u')'
            + QStringLiteral("(x ") + bracketSign(x2.value) + magnitudeTwoDecimals(x2) + u')');
    return out;
}
