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
//       too large:      "x1 = too large", "x2 = too large", "Too large to factor"
//     The sign in a bracket is the opposite of its root's: " + " for a root shown negative,
//     " - " for a root shown positive (a root shown 0.00 may have either).
//  4. Real roots: x1 is the larger root for a > 0 and the smaller for a < 0, as shown.
//  5. DecimalText::fixed2(v) for each of a, b and c has the F shape; for finite |v| < 1e15 it
//     lies within half a hundredth of v (plus the rounding to 15 significant digits).
//  6. DecimalText::number(v), the prefix of a, for each of a, b and c is the number text of v
//     with a leading zero before a point: -?(0|d...)(.d...)? or d(.d...)?E±dd, "-" exactly
//     when v < 0, and it reads back within 1e-14 of v, relatively (NaN and infinities
//     excepted, which compute never shows).
//  7. For every finite a != 0, b and c the roots are computed again in long double, whose
//     range holds b² and 4ac of any doubles, with R = -b/2a and S = √|b² - 4ac|/2|a|:
//     - "too large" is shown only where a root's part exceeds a double: |R| + S is at least
//       the largest double (less 1e-9 of it); an overflow of b², 4ac or b² - 4ac alone
//       never decides it.
//     Unless both b² and 4ac are below 1e-290, where double arithmetic loses them to
//     underflow, as the formulas in double do:
//     - the real form is shown when b² - 4ac is clearly positive and the complex or
//       imaginary form when it is clearly negative (beyond 2e-15·max(b², |4ac|), the rounding
//       of b² and 4ac in double);
//     - every number shown lies within half a hundredth of its root's part (R ± S, or R and
//       S), plus the error that double arithmetic may make near a double root
//       (1e-7·√max(b², |4ac|)/|a|), the rounding to 15 digits and the underflow of -b/2.
//  8. Where b², 4ac and b² - 4ac do not overflow, RootTerms::of gives bit for bit the plain
//     formulas in double: centre -0.5·b/a, spread 0.5·√(b² - 4ac)/a for (4a)·c < b² and
//     0.5·√(4ac - b²)/a otherwise, so that ordinary coefficients show the texts they always
//     did.

#include "explorer/decimaltext.h"
#include "explorer/numbertext.h"
#include "explorer/rootsfactors.h"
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
        PX_FUZZ_CHECK(std::abs(shown - v) <= 0.005 * (1 + 1e-9) + std::abs(v) * 1e-14,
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

// What the texts showed, for the comparison with the roots computed in long double.
struct Shown {
    enum Form { Nothing, Real, Complex, TooLarge } form = Nothing;
    long double x1 = 0, x2 = 0; // Real
    long double re = 0, im = 0; // Complex (re is 0 for the imaginary form)
};

Shown checkTexts(double a, double b, double c)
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
        return {};
    }

    if (x1 == QLatin1String("x1 = too large")) {
        PX_FUZZ_CHECK(x2 == QLatin1String("x2 = too large")
                && factors == QLatin1String("Too large to factor"),
            "a=%.17g b=%.17g c=%.17g: '%s' '%s' '%s'", a, b, c, TEXT(x1), TEXT(x2), TEXT(factors));
        return { Shown::TooLarge };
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
        return { Shown::Real, valueOf(r1), valueOf(r2) };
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
        return { Shown::Complex, 0, 0, valueOf(r), valueOf(m) };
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
    return { Shown::Complex, 0, 0, 0, valueOf(m) };
}

void checkRoots(double a, double b, double c, const Shown &shown)
{
    if (a == 0 || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return;
    const long double la = a, lb = b, lc = c;
    const long double big = std::max(lb * lb, std::abs(4 * la * lc));
    const long double discriminant = lb * lb - 4 * la * lc;
    const long double re = -lb / (2 * la);
    const long double spread = std::sqrt(std::abs(discriminant)) / (2 * std::abs(la));
    const long double largest = std::numeric_limits<double>::max();

    PX_FUZZ_CHECK(shown.form != Shown::TooLarge || std::abs(re) + spread >= largest * (1 - 1e-9L),
        "a=%.17g b=%.17g c=%.17g: too large, but the roots are %.17Lg ± %.17Lg", a, b, c, re,
        spread);
    if (shown.form == Shown::TooLarge || big < 1e-290L)
        return;

    // Beyond the rounding of b² and 4ac in double.
    const long double unclear = 2e-15L * big;
    if (discriminant > unclear) {
        PX_FUZZ_CHECK(shown.form == Shown::Real,
            "a=%.17g b=%.17g c=%.17g: real roots shown as a complex pair", a, b, c);
    } else if (discriminant < -unclear) {
        PX_FUZZ_CHECK(shown.form == Shown::Complex,
            "a=%.17g b=%.17g c=%.17g: a complex pair shown as real roots", a, b, c);
    }
    const long double slack = 0.005L * (1 + 1e-9L) + 1e-7L * std::sqrt(big) / std::abs(la) + 1e-300L
        + 5e-324L / std::abs(la);
    auto near = [&](long double shownValue, long double part) {
        return std::abs(shownValue - part) <= slack + 1e-14L * std::abs(part);
    };
    if (shown.form == Shown::Real) {
        const long double root = discriminant > 0 ? spread : 0;
        const long double x1 = re + (a > 0 ? root : -root);
        const long double x2 = re - (a > 0 ? root : -root);
        PX_FUZZ_CHECK(near(shown.x1, x1) && near(shown.x2, x2),
            "a=%.17g b=%.17g c=%.17g: shown %.2Lf and %.2Lf, roots %.17Lg and %.17Lg", a, b, c,
            shown.x1, shown.x2, x1, x2);
    } else {
        const long double im = discriminant < 0 ? spread : 0;
        PX_FUZZ_CHECK(near(shown.re, re) && near(shown.im, im),
            "a=%.17g b=%.17g c=%.17g: shown %.2Lf ± %.2Lfi, roots %.17Lg ± %.17Lgi", a, b, c,
            shown.re, shown.im, re, im);
    }
}

bool sameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

void checkPlainFormulas(double a, double b, double c)
{
    const double bSquared = std::pow(b, 2);
    const double fourAC = (4 * a) * c;
    if (a == 0 || !std::isfinite(bSquared) || !std::isfinite(fourAC)
        || !std::isfinite(bSquared - fourAC))
        return;
    const RootTerms terms = RootTerms::of(a, b, c);
    const bool real = fourAC < bSquared;
    const double spread = 0.5 * std::sqrt(real ? bSquared - fourAC : fourAC - bSquared) / a;
    PX_FUZZ_CHECK(sameBits(terms.centre, -0.5 * b / a) && sameBits(terms.spread, spread)
            && (terms.discriminantSign > 0) == real
            && (terms.discriminantSign == 0) == (fourAC == bSquared),
        "a=%.17g b=%.17g c=%.17g: terms %d, %.17g, %.17g differ from the plain formulas", a, b, c,
        terms.discriminantSign, terms.centre, terms.spread);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::Doubles doubles(data, size);
    const double a = doubles.next();
    const double b = doubles.next();
    const double c = doubles.next();
    checkRoots(a, b, c, checkTexts(a, b, c));
    checkPlainFormulas(a, b, c);
    for (const double v : { a, b, c }) {
        checkFixed2(v);
        checkPrefix(v);
    }
    return 0;
}
