#include "explorer/rootsfactors.h"

#include "explorer/decimaltext.h"

#include <QCoreApplication>

#include <algorithm>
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

int orderOf(double bSquared, double fourAC)
{
    return fourAC < bSquared ? 1 : fourAC == bSquared ? 0 : -1;
}

// Joins the bracket text with its prefix: a itself is written in front of the brackets,
// except when it is 1.
QString withPrefix(double a, const QString &brackets)
{
    return a == 1 ? brackets : DecimalText::number(a) + brackets;
}

} // namespace

RootTerms RootTerms::of(double a, double b, double c)
{
    RootTerms t;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        t.centre = t.spread = std::nan("");
        return t;
    }
    t.centre = -0.5 * b / a;

    const double bSquared = std::pow(b, 2);
    const double fourAC = (4 * a) * c;
    if (std::isfinite(bSquared) && std::isfinite(fourAC) && std::isfinite(bSquared - fourAC)) {
        t.discriminantSign = orderOf(bSquared, fourAC);
        const double d = t.discriminantSign > 0 ? bSquared - fourAC : fourAC - bSquared;
        t.spread = 0.5 * std::sqrt(d) / a;
        return t;
    }

    // b is scaled by 2^k and 4ac by 2^2k, with k such that the larger of b² and 4ac comes
    // near 1; 4ac's factors are a brought to [1, 2) and c scaled by the rest, so that none
    // overflows. Scaling by a power of two is exact, and a term that underflows here is
    // smaller than the other by far more than the digits of a double: neither the order nor
    // the difference changes.
    const int aExponent = std::ilogb(a);
    int top = 0; // the exponent of the larger of b² and 4ac, far above 0 when one overflowed
    if (b != 0)
        top = 2 * std::ilogb(b);
    if (c != 0)
        top = std::max(top, aExponent + std::ilogb(c) + 2);
    const int k = -(top / 2);
    const double scaledA = std::ldexp(a, -aExponent);
    const double scaledBSquared = std::pow(std::ldexp(b, k), 2);
    const double scaledFourAC = (4 * scaledA) * std::ldexp(c, 2 * k + aExponent);
    t.discriminantSign = orderOf(scaledBSquared, scaledFourAC);
    const double d
        = t.discriminantSign > 0 ? scaledBSquared - scaledFourAC : scaledFourAC - scaledBSquared;
    // √(d·2^2k) = √d·2^k, and a = scaledA·2^aExponent.
    t.spread = std::ldexp(0.5 * std::sqrt(d) / scaledA, -k - aExponent);
    return t;
}

RootsAndFactors RootsAndFactors::compute(double a, double b, double c)
{
    const QString x1Is = QStringLiteral("x1 = ");
    const QString x2Is = QStringLiteral("x2 = ");
    RootsAndFactors out;

    // A straight line: its one root, if it has one.
    if (a == 0) {
        if (b != 0) {
            const double root = -c / b;
            out.firstRoot
                = std::isfinite(root) ? x1Is + DecimalText::fixed2(root) : text(firstTooLargeText);
        }
        return out;
    }

    const RootsAndFactors overflow { text(firstTooLargeText), text(secondTooLargeText),
        text(factorsTooLargeText) };
    const RootTerms terms = RootTerms::of(a, b, c);
    if (!std::isfinite(terms.centre) || !std::isfinite(terms.spread))
        return overflow;

    if (terms.discriminantSign <= 0) {
        // A complex pair (an imaginary part of 0.00 when b² = 4ac exactly).
        const double r = terms.centre;
        const QString im = DecimalText::fixed2(std::abs(terms.spread)) + u'i';
        QString brackets;
        if (r != 0) {
            const QString re = DecimalText::fixed2(r);
            out.firstRoot = x1Is + re + QStringLiteral(" + ") + im;
            out.secondRoot = x2Is + re + QStringLiteral(" - ") + im;
            const QString s1 = r >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
            const QString magnitude = DecimalText::fixed2(std::abs(r));
            brackets = QStringLiteral("(x ") + s1 + magnitude + QStringLiteral(" - ") + im + u')'
                + QStringLiteral("(x ") + s1 + magnitude + QStringLiteral(" + ") + im + u')';
        } else {
            out.firstRoot = x1Is + im;
            out.secondRoot = QStringLiteral("x2 =  - ") + im;
            brackets = QStringLiteral("(x ") + QStringLiteral(" - ") + im + u')'
                + QStringLiteral("(x ") + QStringLiteral(" + ") + im + u')';
        }
        out.factors = withPrefix(a, brackets);
        return out;
    }

    // Two real roots.
    const double x1 = terms.centre + terms.spread;
    const double x2 = terms.centre - terms.spread;
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return overflow;
    out.firstRoot = x1Is + DecimalText::fixed2(x1);
    out.secondRoot = x2Is + DecimalText::fixed2(x2);
    const QString s1 = x1 >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString s2 = x2 >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    out.factors = withPrefix(a,
        QStringLiteral("(x ") + s1 + DecimalText::fixed2(std::abs(x1)) + u')'
            + QStringLiteral("(x ") + s2 + DecimalText::fixed2(std::abs(x2)) + u')');
    return out;
}
