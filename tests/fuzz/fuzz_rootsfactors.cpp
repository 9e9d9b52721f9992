// SPDX-License-Identifier: MIT
// Fuzz target for the roots and the factored form of a·x² + b·x + c = 0.
//
// The input is three doubles, a, b and c, eight bytes each (missing bytes are zero), so every
// bit pattern is reached: NaN, infinities, subnormals, negative zero, ±1e308.
//
// Invariants, each checked with an abort:
//  1. compute(a, b, c) returns, and none of its three texts contains "inf" or "nan" in any
//     letter case.
//  2. a = 0: the second and the third text are empty; the first is empty exactly when b = 0,
//     otherwise it is "x1 = " and a two-decimal number, or "x1 = too large".
//  3. a != 0: the texts have one of the shapes below, where F is a two-decimal number
//     (-?digits.dd, never -0.00), R and M the same F wherever they stand, |R| the R without
//     its minus sign, s a sign text " - " or " + ", and P the prefix of a, present exactly
//     when a != 1:
//       real roots:     "x1 = F1", "x2 = F2", P "(x  s1 |F1|)(x  s2 |F2|)"
//       complex pair:   "x1 = R + Mi", "x2 = R - Mi", P "(x  s |R| - Mi)(x  s |R| + Mi)"
//       imaginary pair: "x1 = Mi", "x2 =  - Mi", P "(x  - Mi)(x  + Mi)"
//     A real root beyond a double is "x1 = too large" or "x2 = too large" on its own, and the
//     factored form is then "Too large to factor"; a complex pair is too large as a whole.
//     The sign in a bracket is the opposite of its root's: " + " for a root shown negative,
//     " - " for a root shown positive (a root shown 0.00 may have either).
//  4. Real roots: x1 is the larger root for a > 0 and the smaller for a < 0, as shown.
//  5. DecimalText::fixed2(v) for each of a, b and c has the F shape; for finite |v| < 1e15 it
//     lies within half a hundredth of v (plus the rounding to 15 significant digits and the
//     tolerance within which a value counts as a half hundredth).
//  6. DecimalText::number(v), the prefix of a, for each of a, b and c is the number text of v
//     with a leading zero before a point: -?(0|d...)(.d...)? or d(.d...)?E±dd, "-" exactly
//     when v < 0, and it reads back within 1e-14 of v, relatively (NaN and infinities
//     excepted, which compute never shows).
//  7. For every finite a, b and c, against exact arithmetic (MPFR, tests/exactroots.h): the
//     form is the documented one (real roots where b² > 4ac, a complex pair otherwise, with
//     b² and 4ac compared as rounded doubles only within the sliver where that hides in the
//     two decimals); every number shown is the exact value rounded to two decimals (either
//     neighbour within 1e-12 of a tie), or from 2^46 on within four units in a double's last
//     place of it; "too large" stands exactly for the values beyond a double; and every
//     bracket's sign is the opposite of its root's exact sign.

#include "explorer/decimaltext.h"
#include "explorer/numbertext.h"
#include "explorer/rootsfactors.h"
#include "tests/exactroots.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#define TEXT(s) FuzzInput::printable(s).constData()

namespace {

const QString number = QStringLiteral("(-?[0-9]+\\.[0-9]{2})");
const QString sign = QStringLiteral("( - | \\+ )");

QRegularExpression exact(const QString &pattern)
{
    return QRegularExpression(u'^' + pattern + u'$');
}

bool isF(const QString &text)
{
    static const QRegularExpression form = exact(number);
    return form.match(text).hasMatch() && text != QLatin1String("-0.00");
}

// Read in long double: a root just below the largest double, written to 15 significant
// digits, can read as more than any double holds.
long double valueOf(const QString &text)
{
    return std::strtold(text.toLatin1().constData(), nullptr);
}

// The bracket sign that belongs to a root shown as rootText.
void checkBracketSign(
    const QString &rootText, const QString &bracketSign, double a, double b, double c)
{
    if (valueOf(rootText) == 0)
        return;
    const QString expected
        = rootText.startsWith(u'-') ? QStringLiteral(" + ") : QStringLiteral(" - ");
    PX_FUZZ_CHECK(bracketSign == expected, "a=%.17g b=%.17g c=%.17g: root %s has bracket sign '%s'",
        a, b, c, TEXT(rootText), TEXT(bracketSign));
}

void checkFixed2(double v)
{
    const QString text = DecimalText::fixed2(v);
    PX_FUZZ_CHECK(isF(text), "fixed2(%.17g) = '%s'", v, TEXT(text));
    if (std::isfinite(v) && std::abs(v) < 1e15) {
        const long double shown = valueOf(text);
        // A value within 5e-13 of a half hundredth (at most 1e-6) may be taken as that half.
        const double halfTolerance = std::min(std::abs(v) * 5e-13, 1e-6);
        PX_FUZZ_CHECK(
            std::abs(shown - v) <= 0.005 * (1 + 1e-9) + std::abs(v) * 1e-14 + halfTolerance,
            "fixed2(%.17g) = '%s'", v, TEXT(text));
    }
}

void checkPrefix(double v)
{
    const QString text = DecimalText::number(v);
    static const QRegularExpression form = exact(QStringLiteral(
        "-?(?:(?:0|[1-9][0-9]*)(?:\\.[0-9]*[1-9])?|[1-9](?:\\.[0-9]*[1-9])?E[+-][0-9]{2,3})"));
    PX_FUZZ_CHECK(form.match(text).hasMatch(), "prefix(%.17g) = '%s'", v, TEXT(text));
    PX_FUZZ_CHECK(text.startsWith(u'-') == (v < 0), "prefix(%.17g) = '%s'", v, TEXT(text));
    if (std::isfinite(v)) {
        const double shown = NumberText::read(text);
        PX_FUZZ_CHECK(std::abs(shown - v) <= std::abs(v) * 1e-14,
            "prefix(%.17g) = '%s' reads as %.17g", v, TEXT(text), shown);
    }
}

void checkTexts(double a, double b, double c)
{
    const RootsAndFactors texts = RootsAndFactors::compute(a, b, c);
    const QString &x1 = texts.firstRoot;
    const QString &x2 = texts.secondRoot;
    const QString &factors = texts.factors;
    for (const QString *text : { &x1, &x2, &factors }) {
        PX_FUZZ_CHECK(!text->contains(QLatin1String("inf"), Qt::CaseInsensitive)
                && !text->contains(QLatin1String("nan"), Qt::CaseInsensitive),
            "a=%.17g b=%.17g c=%.17g: '%s'", a, b, c, TEXT(*text));
    }

    if (a == 0) {
        PX_FUZZ_CHECK(x2.isEmpty() && factors.isEmpty(), "a=0 b=%.17g c=%.17g: '%s' '%s'", b, c,
            TEXT(x2), TEXT(factors));
        if (b == 0) {
            PX_FUZZ_CHECK(x1.isEmpty(), "a=0 b=0 c=%.17g: '%s'", c, TEXT(x1));
        } else {
            PX_FUZZ_CHECK(x1 == QLatin1String("x1 = too large")
                    || (x1.startsWith(QLatin1String("x1 = ")) && isF(x1.mid(5))),
                "a=0 b=%.17g c=%.17g: '%s'", b, c, TEXT(x1));
        }
        return;
    }

    const bool firstTooLarge = x1 == QLatin1String("x1 = too large");
    const bool secondTooLarge = x2 == QLatin1String("x2 = too large");
    if (firstTooLarge || secondTooLarge) {
        // One real root on its own, or a whole complex pair.
        static const QRegularExpression real = exact(QStringLiteral("x[12] = ") + number);
        PX_FUZZ_CHECK(factors == QLatin1String("Too large to factor")
                && (firstTooLarge || real.match(x1).hasMatch())
                && (secondTooLarge || real.match(x2).hasMatch()),
            "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        return;
    }

    // The prefix of the factored form.
    QString brackets = factors;
    if (a != 1) {
        const QString prefix = DecimalText::number(a);
        PX_FUZZ_CHECK(factors.startsWith(prefix + QStringLiteral("(x ")),
            "a=%.17g b=%.17g c=%.17g: '%s'", a, b, c, TEXT(factors));
        brackets = factors.mid(prefix.size());
    }

    static const QRegularExpression real = exact(QStringLiteral("x1 = ") + number);
    static const QRegularExpression realSecond = exact(QStringLiteral("x2 = ") + number);
    static const QRegularExpression realBrackets = exact(QStringLiteral("\\(x ") + sign + number
        + QStringLiteral("\\)\\(x ") + sign + number + "\\)");
    static const QRegularExpression complex
        = exact(QStringLiteral("x1 = ") + number + QStringLiteral(" \\+ ") + number + u'i');
    static const QRegularExpression complexSecond
        = exact(QStringLiteral("x2 = ") + number + QStringLiteral(" - ") + number + u'i');
    static const QRegularExpression complexBrackets = exact(QStringLiteral("\\(x ") + sign + number
        + QStringLiteral(" - ") + number + QStringLiteral("i\\)\\(x ") + sign + number
        + QStringLiteral(" \\+ ") + number + QStringLiteral("i\\)"));
    static const QRegularExpression imaginary = exact(QStringLiteral("x1 = ") + number + u'i');
    static const QRegularExpression imaginarySecond
        = exact(QStringLiteral("x2 =  - ") + number + u'i');
    static const QRegularExpression imaginaryBrackets = exact(QStringLiteral("\\(x  - ") + number
        + QStringLiteral("i\\)\\(x  \\+ ") + number + QStringLiteral("i\\)"));

    const auto m1 = real.match(x1);
    if (m1.hasMatch()) {
        const auto m2 = realSecond.match(x2);
        const auto mb = realBrackets.match(brackets);
        PX_FUZZ_CHECK(m2.hasMatch() && mb.hasMatch(), "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a,
            b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        const QString r1 = m1.captured(1);
        const QString r2 = m2.captured(1);
        PX_FUZZ_CHECK(isF(r1) && isF(r2) && isF(mb.captured(2)) && isF(mb.captured(4)),
            "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        PX_FUZZ_CHECK(mb.captured(2) == QString(r1).remove(u'-')
                && mb.captured(4) == QString(r2).remove(u'-'),
            "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        checkBracketSign(r1, mb.captured(1), a, b, c);
        checkBracketSign(r2, mb.captured(3), a, b, c);
        const bool ordered = a > 0 ? valueOf(r1) >= valueOf(r2) : valueOf(r1) <= valueOf(r2);
        PX_FUZZ_CHECK(ordered, "a=%.17g b=%.17g c=%.17g: '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2));
        return;
    }

    const auto c1 = complex.match(x1);
    if (c1.hasMatch()) {
        const auto c2 = complexSecond.match(x2);
        const auto cb = complexBrackets.match(brackets);
        PX_FUZZ_CHECK(c2.hasMatch() && cb.hasMatch(), "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a,
            b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        const QString r = c1.captured(1);
        const QString m = c1.captured(2);
        const QString magnitude = QString(r).remove(u'-');
        PX_FUZZ_CHECK(isF(r) && isF(m) && !m.startsWith(u'-') && c2.captured(1) == r
                && c2.captured(2) == m && cb.captured(1) == cb.captured(4)
                && cb.captured(2) == magnitude && cb.captured(5) == magnitude && cb.captured(3) == m
                && cb.captured(6) == m,
            "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        checkBracketSign(r, cb.captured(1), a, b, c);
        return;
    }

    const auto i1 = imaginary.match(x1);
    const auto i2 = imaginarySecond.match(x2);
    const auto ib = imaginaryBrackets.match(brackets);
    PX_FUZZ_CHECK(i1.hasMatch() && i2.hasMatch() && ib.hasMatch(),
        "a=%.17g b=%.17g c=%.17g: texts of no known shape: '%s' '%s' '%s'", a, b, c, TEXT(x1),
        TEXT(x2), TEXT(factors));
    const QString m = i1.captured(1);
    PX_FUZZ_CHECK(isF(m) && !m.startsWith(u'-') && i2.captured(1) == m && ib.captured(1) == m
            && ib.captured(2) == m,
        "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2), TEXT(factors));
}

void checkExact(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return;
    const QByteArray failure = ExactRoots::checkRootTexts(a, b, c);
    PX_FUZZ_CHECK(failure.isEmpty(), "%s", failure.constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::Doubles doubles(data, size);
    const double a = doubles.next();
    const double b = doubles.next();
    const double c = doubles.next();
    checkTexts(a, b, c);
    checkExact(a, b, c);
    for (const double v : { a, b, c }) {
        checkFixed2(v);
        checkPrefix(v);
    }
    return 0;
}
