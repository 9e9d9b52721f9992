// SPDX-License-Identifier: MIT
#pragma once

// The roots, the vertex and the crossings of a·x² + b·x + c = 0 for three doubles in exact
// arithmetic (MPFR: the discriminant with every bit, everything else to 256 bits, no exponent
// limit), and the test of a shown number against such an exact value. The tests and the fuzz
// target judge the program's numbers by it, never by double or long double arithmetic.

#include "explorer/decimaltext.h"
#include "explorer/rootsfactors.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ExactRoots {

// Bits enough for b² - 4ac of any three doubles without rounding: 106 bits of each product and
// the span between their exponents.
inline constexpr mpfr_prec_t discriminantBits = 4400;
inline constexpr mpfr_prec_t valueBits = 256;

// One MPFR number that frees itself.
class Number {
public:
    explicit Number(mpfr_prec_t bits = valueBits) { mpfr_init2(m_value, bits); }
    ~Number() { mpfr_clear(m_value); }
    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;
    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }

private:
    mpfr_t m_value;
};

// The exact numbers the explorer window names of a·x² + b·x + c, for finite a != 0.
//
// The choice between real roots and a complex pair is the window's documented one: b² and 4ac
// each rounded once to 53 bits (with no exponent limit) are compared, except where that disagrees
// with the exact sign of b² - 4ac and the roots' separation √|D|/2|a| reaches half a hundredth;
// within that sliver of rounding the roots named are -b/2a (twice, or with imaginary part 0 for
// an exact pair of real roots, and with the exact imaginary part for an exact complex pair).
struct Quadratic {
    bool real = false;
    bool formUnclear = false; // the separation lies too near half a hundredth to tell the form
    int exactSign = 0;
    int formSign = 0; // +1 real roots, 0 a double root, -1 a complex pair
    Number x1, x2; // real: x1 the larger root for a > 0, the smaller for a < 0
    Number re, im; // complex: re ± im·i, im >= 0
    Number vertexX, vertexY;

    Quadratic(double a, double b, double c)
    {
        Number d(discriminantBits), product(discriminantBits);
        mpfr_set_d(d.get(), b, MPFR_RNDN);
        mpfr_sqr(d.get(), d.get(), MPFR_RNDN);
        mpfr_set_d(product.get(), a, MPFR_RNDN);
        mpfr_mul_d(product.get(), product.get(), c, MPFR_RNDN);
        mpfr_mul_ui(product.get(), product.get(), 4, MPFR_RNDN);
        mpfr_sub(d.get(), d.get(), product.get(), MPFR_RNDN); // exact at this precision
        exactSign = mpfr_sgn(d.get());

        Number bSquared(53), fourAC(53);
        mpfr_set_d(bSquared.get(), b, MPFR_RNDN);
        mpfr_sqr(bSquared.get(), bSquared.get(), MPFR_RNDN);
        mpfr_set_d(fourAC.get(), 4 * a, MPFR_RNDN); // 4a is exact unless it overflows
        if (!std::isfinite(4 * a)) {
            mpfr_set_d(fourAC.get(), a, MPFR_RNDN);
            mpfr_mul_ui(fourAC.get(), fourAC.get(), 4, MPFR_RNDN);
        }
        mpfr_mul_d(fourAC.get(), fourAC.get(), c, MPFR_RNDN);
        const int roundedSign = mpfr_cmp(bSquared.get(), fourAC.get()) > 0 ? 1
            : mpfr_cmp(bSquared.get(), fourAC.get()) < 0                   ? -1
                                                                           : 0;

        Number twoA, separation;
        mpfr_set_d(twoA.get(), a, MPFR_RNDN);
        mpfr_mul_ui(twoA.get(), twoA.get(), 2, MPFR_RNDN);
        mpfr_abs(separation.get(), d.get(), MPFR_RNDN);
        mpfr_sqrt(separation.get(), separation.get(), MPFR_RNDN);
        mpfr_div(separation.get(), separation.get(), twoA.get(), MPFR_RNDN);
        mpfr_abs(separation.get(), separation.get(), MPFR_RNDN);

        mpfr_set_d(vertexX.get(), -b, MPFR_RNDN);
        mpfr_div(vertexX.get(), vertexX.get(), twoA.get(), MPFR_RNDN);
        mpfr_neg(vertexY.get(), d.get(), MPFR_RNDN);
        mpfr_div(vertexY.get(), vertexY.get(), twoA.get(), MPFR_RNDN);
        mpfr_div_ui(vertexY.get(), vertexY.get(), 2, MPFR_RNDN);

        const double separationD = mpfr_get_d(separation.get(), MPFR_RNDN);
        const bool shows = separationD >= 0.005;
        formUnclear = exactSign != roundedSign && std::abs(separationD - 0.005) <= 1e-9;
        formSign = exactSign == roundedSign || shows ? exactSign : roundedSign;
        real = formSign > 0;
        if (!real) {
            mpfr_set(re.get(), vertexX.get(), MPFR_RNDN);
            if (exactSign < 0)
                mpfr_set(im.get(), separation.get(), MPFR_RNDN);
            else
                mpfr_set_zero(im.get(), 1);
            return;
        }
        if (exactSign <= 0) {
            mpfr_set(x1.get(), vertexX.get(), MPFR_RNDN);
            mpfr_set(x2.get(), vertexX.get(), MPFR_RNDN);
            return;
        }
        // q = -(b + sign(b)·√D)/2; the roots q/a and c/q, in exact arithmetic to 256 bits.
        Number q, root;
        mpfr_sqrt(root.get(), d.get(), MPFR_RNDN);
        if (b < 0)
            mpfr_neg(root.get(), root.get(), MPFR_RNDN);
        mpfr_add_d(q.get(), root.get(), b, MPFR_RNDN);
        mpfr_div_si(q.get(), q.get(), -2, MPFR_RNDN);
        Number byA, ofC;
        mpfr_div_d(byA.get(), q.get(), a, MPFR_RNDN);
        mpfr_d_div(ofC.get(), c, q.get(), MPFR_RNDN);
        const bool byAFirst
            = a > 0 ? mpfr_cmp(byA.get(), ofC.get()) >= 0 : mpfr_cmp(byA.get(), ofC.get()) <= 0;
        mpfr_set(x1.get(), byAFirst ? byA.get() : ofC.get(), MPFR_RNDN);
        mpfr_set(x2.get(), byAFirst ? ofC.get() : byA.get(), MPFR_RNDN);
    }
};

inline QByteArray textOf(mpfr_srcptr value)
{
    char buffer[128];
    mpfr_snprintf(buffer, sizeof buffer, "%.25Rg", value);
    return buffer;
}

// Whether the exact value lies beyond a double: "too large" is allowed from a few units in the
// last place below the largest double on and required from a few units above 2^1024 on (where
// rounding to a double gives an infinity).
inline bool mayBeTooLarge(mpfr_srcptr exact)
{
    Number limit;
    mpfr_set_d(limit.get(), DBL_MAX, MPFR_RNDN);
    mpfr_mul_d(limit.get(), limit.get(), 1 - 0x1p-50, MPFR_RNDN);
    return mpfr_cmpabs(exact, limit.get()) >= 0;
}

inline bool mustBeTooLarge(mpfr_srcptr exact)
{
    Number limit;
    mpfr_set_ui_2exp(limit.get(), (1ULL << 50) + 1, 1024 - 50, MPFR_RNDN);
    return mpfr_cmpabs(exact, limit.get()) >= 0;
}

// Whether shown, a number in the form "0.00" (or "too large" when tooLarge), is the exact value
// rounded to two decimals, a half away from zero. At a tie, within a relative 1e-12 of it (where
// the two-decimal form takes a value as the half it is in decimal), the neighbour on the other
// side is right as well. Where a double holds fewer than two decimals of
// the value (from 2^46 on), the shown number must lie within four units in a double's last place
// of it. On a failure, why says what was expected.
inline bool shownRight(const QString &shown, bool tooLarge, mpfr_srcptr exact, QByteArray *why)
{
    *why = "exact " + textOf(exact);
    if (tooLarge || mustBeTooLarge(exact))
        return tooLarge && mayBeTooLarge(exact);

    Number value(2048);
    if (mpfr_set_str(value.get(), shown.toLatin1().constData(), 10, MPFR_RNDN) != 0)
        return false;
    if (shown.startsWith(u'-') && mpfr_zero_p(value.get()))
        return false; // "-0.00" is never shown

    Number magnitude(2048);
    mpfr_abs(magnitude.get(), exact, MPFR_RNDN);
    if (!mpfr_zero_p(magnitude.get()) && mpfr_get_exp(magnitude.get()) > 46) {
        // |shown - exact| <= 4·2^(e - 53), exact in [2^(e-1), 2^e).
        Number difference(2048), allowed;
        mpfr_sub(difference.get(), value.get(), exact, MPFR_RNDN);
        mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
        mpfr_set_ui_2exp(allowed.get(), 4, mpfr_get_exp(magnitude.get()) - 53, MPFR_RNDN);
        return mpfr_cmp(difference.get(), allowed.get()) <= 0;
    }

    // k = floor(|exact|·100 + 1/2), and how far |exact|·100 lies from the nearest half.
    Number hundredths(2048), k(2048), fraction(2048);
    mpfr_mul_ui(hundredths.get(), magnitude.get(), 100, MPFR_RNDN);
    mpfr_floor(k.get(), hundredths.get());
    mpfr_sub(fraction.get(), hundredths.get(), k.get(), MPFR_RNDN);
    mpfr_sub_d(fraction.get(), fraction.get(), 0.5, MPFR_RNDN);
    const double fromTie = std::abs(mpfr_get_d(fraction.get(), MPFR_RNDN));
    const bool nearTie = fromTie <= 1e-12 * std::max(1.0, mpfr_get_d(hundredths.get(), MPFR_RNDN));
    Number roundedUp(2048);
    mpfr_add_ui(roundedUp.get(), k.get(), 1, MPFR_RNDN);
    const bool up = mpfr_cmp_d(fraction.get(), 0) >= 0;

    // The shown magnitude in hundredths, and its sign against the exact one.
    Number shownHundredths(2048);
    mpfr_abs(shownHundredths.get(), value.get(), MPFR_RNDN);
    mpfr_mul_ui(shownHundredths.get(), shownHundredths.get(), 100, MPFR_RNDN);
    mpfr_round(shownHundredths.get(), shownHundredths.get());
    const bool matchesUp = mpfr_equal_p(shownHundredths.get(), roundedUp.get());
    const bool matchesDown = mpfr_equal_p(shownHundredths.get(), k.get());
    const bool magnitudeRight = nearTie ? matchesUp || matchesDown : up ? matchesUp : matchesDown;
    const bool signRight
        = mpfr_zero_p(shownHundredths.get()) || (shown.startsWith(u'-') == (mpfr_sgn(exact) < 0));
    *why += nearTie ? " (at a tie)" : "";
    return magnitudeRight && signRight;
}

} // namespace ExactRoots

namespace ExactRoots {

// The three texts of the root and factor labels against the exact roots: the form (real roots,
// a complex pair, the imaginary pair of b = 0, or words), every number, and the sign of every
// bracket (the opposite of its root's exact sign, " - " for a root of exactly 0). Returns an
// empty text when all is right, otherwise what is wrong.
inline QByteArray checkRootTexts(double a, double b, double c)
{
    const RootsAndFactors texts = RootsAndFactors::compute(a, b, c);
    const QByteArray where = QByteArray("a=") + QByteArray::number(a, 'g', 17)
        + " b=" + QByteArray::number(b, 'g', 17) + " c=" + QByteArray::number(c, 'g', 17) + ": '"
        + texts.firstRoot.toUtf8() + "' '" + texts.secondRoot.toUtf8() + "' '"
        + texts.factors.toUtf8() + "': ";
    QByteArray why;
    const QString f = QStringLiteral("(-?[0-9]+\\.[0-9]{2})");
    auto match = [](const QString &pattern, const QString &text) {
        return QRegularExpression(u'^' + pattern + u'$').match(text);
    };
    auto check = [&](const QString &shownText, bool tooLarge, mpfr_srcptr exact,
                     const char *what) -> bool {
        if (shownRight(shownText, tooLarge, exact, &why))
            return true;
        why = where + what + ' ' + why;
        return false;
    };
    auto bracketSignRight = [](const QString &sign, mpfr_srcptr exact) {
        return sign == (mpfr_sgn(exact) < 0 ? QStringLiteral(" + ") : QStringLiteral(" - "));
    };
    const QString prefix = a == 1 ? QString() : QRegularExpression::escape(DecimalText::number(a));

    if (a == 0) {
        if (b == 0)
            return texts.firstRoot.isEmpty() ? QByteArray() : where + "no root expected";
        Number root;
        mpfr_set_d(root.get(), -c, MPFR_RNDN);
        mpfr_div_d(root.get(), root.get(), b, MPFR_RNDN);
        const bool tooLarge = texts.firstRoot == QLatin1String("x1 = too large");
        const auto m = match(QStringLiteral("x1 = ") + f, texts.firstRoot);
        if (!tooLarge && !m.hasMatch())
            return where + "no line root";
        return check(m.captured(1), tooLarge, root.get(), "x1") ? QByteArray() : why;
    }

    const Quadratic exact(a, b, c);
    const bool firstTooLarge = texts.firstRoot == QLatin1String("x1 = too large");
    const bool secondTooLarge = texts.secondRoot == QLatin1String("x2 = too large");
    const auto real1 = match(QStringLiteral("x1 = ") + f, texts.firstRoot);
    const auto real2 = match(QStringLiteral("x2 = ") + f, texts.secondRoot);
    const bool shownReal = (real1.hasMatch() || firstTooLarge)
        && (real2.hasMatch() || secondTooLarge)
        && !(firstTooLarge && secondTooLarge && !exact.real);
    if (!exact.formUnclear && shownReal != exact.real)
        return where + (exact.real ? "real roots expected" : "a complex pair expected");

    if (shownReal) {
        if (!check(real1.captured(1), firstTooLarge, exact.x1.get(), "x1")
            || !check(real2.captured(1), secondTooLarge, exact.x2.get(), "x2"))
            return why;
        if (firstTooLarge || secondTooLarge)
            return texts.factors == QLatin1String("Too large to factor")
                ? QByteArray()
                : where + "the factors should be too large";
        const auto brackets = match(prefix
                + QStringLiteral(
                    "\\(x ( - | \\+ )([0-9]+\\.[0-9]{2})\\)\\(x ( - | \\+ )([0-9]+\\.[0-9]{2})\\)"),
            texts.factors);
        if (!brackets.hasMatch() || brackets.captured(2) != QString(real1.captured(1)).remove(u'-')
            || brackets.captured(4) != QString(real2.captured(1)).remove(u'-'))
            return where + "brackets do not hold the roots";
        if (!bracketSignRight(brackets.captured(1), exact.x1.get())
            || !bracketSignRight(brackets.captured(3), exact.x2.get()))
            return where + "a bracket's sign is not the opposite of its root's";
        return {};
    }

    if (firstTooLarge || secondTooLarge) {
        if (!(firstTooLarge && secondTooLarge
                && texts.factors == QLatin1String("Too large to factor")))
            return where + "a complex pair is too large as a whole";
        if (!mayBeTooLarge(exact.re.get()) && !mayBeTooLarge(exact.im.get()))
            return where + "neither part is too large";
        return {};
    }
    const auto complex1
        = match(QStringLiteral("x1 = ") + f + QStringLiteral(" \\+ ") + f + u'i', texts.firstRoot);
    const auto imaginary1 = match(QStringLiteral("x1 = ") + f + u'i', texts.firstRoot);
    if (complex1.hasMatch()) {
        if (b == 0)
            return where + "b = 0 shows the imaginary form";
        if (texts.secondRoot
            != QStringLiteral("x2 = ") + complex1.captured(1) + QStringLiteral(" - ")
                + complex1.captured(2) + u'i')
            return where + "x2 is not the conjugate of x1";
        return check(complex1.captured(1), false, exact.re.get(), "real part")
                && check(complex1.captured(2), false, exact.im.get(), "imaginary part")
            ? QByteArray()
            : why;
    }
    if (imaginary1.hasMatch()) {
        if (b != 0)
            return where + "only b = 0 shows the imaginary form";
        if (texts.secondRoot != QStringLiteral("x2 =  - ") + imaginary1.captured(1) + u'i')
            return where + "x2 is not the conjugate of x1";
        return check(imaginary1.captured(1), false, exact.im.get(), "imaginary part") ? QByteArray()
                                                                                      : why;
    }
    return where + "texts of no known form";
}

} // namespace ExactRoots
