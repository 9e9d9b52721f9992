// SPDX-License-Identifier: MIT
#include "explorer/decimaltext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A decimal number: its significant digits without trailing zeros and the decimal exponent of
// the first one (1234.5 is "12345" and 3). No digits is zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Below this magnitude 15 significant digits reach past the hundredths, so that the two-decimal
// form can start from them; from it on the form starts from the shortest digits that read back
// as the value.
constexpr double shortestDigitsFrom = 1e12;

// How near a half hundredth a value counts as one: relatively, and at most absolutely.
constexpr double halfHundredthRelative = 5e-13;
constexpr double halfHundredthAbsolute = 1e-6;

// The digits of a printed "%.Ne" text, which may hold the locale's decimal point.
Decimal decimalFrom(std::string_view text)
{
    const std::size_t e = text.rfind('e');
    Decimal d;
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits.push_back(c);
    d.exponent = e == std::string_view::npos ? 0 : std::atoi(text.data() + e + 1);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// A positive finite value rounded to 15 significant digits.
Decimal fifteenDigits(double magnitude)
{
    // printf rounds the exact binary value to the 15 digits, as std::to_chars would, without
    // the latter's tables of some 128 KiB.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    return decimalFrom(std::string_view(buffer, length > 0 ? std::size_t(length) : 0));
}

// A positive finite value written with 15, 16 or 17 significant digits, the fewest that read
// back as the value itself: within half a unit in its last place, and a decimal such as 1e200
// keeps its own digits.
Decimal shortestDigits(double magnitude)
{
    char buffer[64];
    int length = 0;
    for (int significant = 15; significant <= 17; ++significant) {
        length = std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
        if (std::strtod(buffer, nullptr) == magnitude)
            break;
    }
    return decimalFrom(std::string_view(buffer, length > 0 ? std::size_t(length) : 0));
}

// The decimal cut below the place 10^lowest: the digits from 10^lowest on, towards zero.
Decimal cutAt(Decimal d, int lowest)
{
    const int keep = d.exponent - lowest + 1;
    if (keep < static_cast<int>(d.digits.size()))
        d.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The decimal rounded to the digits whose place is 10^lowest or above, a half away from zero.
Decimal roundedAt(Decimal d, int lowest)
{
    const int keep = d.exponent - lowest + 1;
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
    if (up) {
        int k = static_cast<int>(d.digits.size()) - 1;
        while (k >= 0 && d.digits[static_cast<std::size_t>(k)] == '9')
            d.digits[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(k)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Whether two decimals are the same number; zero has no digits, whatever its exponent.
bool sameNumber(const Decimal &x, const Decimal &y)
{
    return x.digits == y.digits && (x.digits.empty() || x.exponent == y.exponent);
}

// The digit of the place 10^place, 0 beyond the significant digits.
char digitAt(const Decimal &d, int place)
{
    const int index = d.exponent - place;
    return index >= 0 && index < static_cast<int>(d.digits.size())
        ? d.digits[static_cast<std::size_t>(index)]
        : '0';
}

// Whether the digits below the hundredths are a half hundredth (a 5 followed by zeros) or lie
// within the tolerance of one.
bool atHalfHundredth(const Decimal &d, double magnitude)
{
    // The part below the hundredths, in hundredths: 0.d₋₃d₋₄...
    double below = 0;
    double unit = 0.1;
    for (int place = -3; place >= d.exponent - static_cast<int>(d.digits.size()) + 1; --place) {
        below += (digitAt(d, place) - '0') * unit;
        unit /= 10;
    }
    const double tolerance
        = std::min(halfHundredthRelative * magnitude, halfHundredthAbsolute) * 100;
    return std::abs(below - 0.5) <= tolerance;
}

// The decimal cut below the hundredths and followed by a 5: a half hundredth exactly.
Decimal asHalfHundredth(Decimal d)
{
    const int keep = std::max(d.exponent + 3, 0); // the digits down to the hundredths
    if (keep == 0) {
        // Below a thousandth: 0.005 itself.
        return { "5", -3 };
    }
    d.digits.resize(static_cast<std::size_t>(keep), '0');
    d.digits.push_back('5');
    return d;
}

// Plain notation for exponents from lowPlain up to below highPlain ("12.3", ".05" or "0.05"),
// otherwise one digit, the fraction and a signed exponent of at least two digits ("2.5E+20").
std::string written(const Decimal &d, int lowPlain, int highPlain, bool leadingZero)
{
    if (d.digits.empty())
        return "0";
    std::string text;
    if (d.exponent >= highPlain || d.exponent < lowPlain) {
        text = d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            text += '.' + d.digits.substr(1);
        text += d.exponent < 0 ? "E-" : "E+";
        const int e = std::abs(d.exponent);
        if (e < 10)
            text += '0';
        text += std::to_string(e);
    } else if (d.exponent >= 0) {
        for (int place = d.exponent; place >= 0; --place)
            text += digitAt(d, place);
        if (static_cast<int>(d.digits.size()) > d.exponent + 1)
            text += '.' + d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
    } else {
        text = leadingZero ? "0." : ".";
        text += std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    return text;
}

QString latin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The 15 significant digits of |value|, the largest double for an infinity, zero for NaN.
Decimal decimalOf(double value)
{
    if (std::isnan(value) || value == 0)
        return {};
    const double magnitude
        = std::isinf(value) ? std::numeric_limits<double>::max() : std::abs(value);
    return fifteenDigits(magnitude);
}

// The digits the two-decimal form starts from: 15 significant ones, or from 1e12 on the
// shortest that read back as the value.
Decimal twoDecimalDigits(double magnitude)
{
    return magnitude < shortestDigitsFrom ? decimalOf(magnitude) : shortestDigits(magnitude);
}

// "0.00" of a decimal already rounded to hundredths, with a minus sign unless it is zero.
QString twoDecimalText(const Decimal &d, bool negative)
{
    std::string text = negative && !d.digits.empty() ? "-" : "";
    if (d.exponent < 0 || d.digits.empty()) {
        text += '0';
    } else {
        for (int place = d.exponent; place >= 0; --place)
            text += digitAt(d, place);
    }
    text += '.';
    text += digitAt(d, -1);
    text += digitAt(d, -2);
    return latin1(text);
}

// The two-decimal form of a finite value. A value within a few parts in 10^13 of a half
// hundredth is taken as that half: the roots of coefficients such as 98.4, 73.7 and 13.8 are
// halves in decimal (-0.375), and the nearest doubles of the decimals move them by up to some
// 1e-13 of their size. Both neighbours of a half are its value rounded to two decimals; the one
// away from zero is taken, unless tieBreaker, rounded on its own digits, gives the other.
QString twoDecimals(double value, std::optional<double> tieBreaker)
{
    const double magnitude = std::abs(value);
    const Decimal d = twoDecimalDigits(magnitude);
    if (!atHalfHundredth(d, magnitude))
        return twoDecimalText(roundedAt(d, -2), value < 0);
    const Decimal half = asHalfHundredth(d);
    const Decimal away = roundedAt(half, -2);
    if (tieBreaker && std::isfinite(*tieBreaker) && (*tieBreaker < 0) == (value < 0)) {
        const Decimal side = roundedAt(twoDecimalDigits(std::abs(*tieBreaker)), -2);
        // Any other rounding would be no neighbour of the half, so not the value's.
        if (sameNumber(side, away) || sameNumber(side, cutAt(half, -2)))
            return twoDecimalText(side, value < 0);
    }
    return twoDecimalText(away, value < 0);
}

} // namespace

namespace DecimalText {

QString digits(double magnitude)
{
    if (std::isnan(magnitude) || magnitude <= 0)
        return QStringLiteral("0");
    return latin1(written(decimalOf(magnitude), -15, 15, false));
}

QString number(double value)
{
    const std::string text = written(decimalOf(value), -15, 15, true);
    return latin1(value < 0 ? '-' + text : text);
}

QString fixed2(double value)
{
    return std::isfinite(value) ? twoDecimals(value, std::nullopt) : QStringLiteral("0.00");
}

QString fixed2(double value, double tieBreaker)
{
    return std::isfinite(value) ? twoDecimals(value, tieBreaker) : QStringLiteral("0.00");
}

QString coordinate(double value, double tieBreaker)
{
    return std::abs(value) < 1e15 ? fixed2(value, tieBreaker) : shortNumber(value);
}

QString shortNumber(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    Decimal d = decimalOf(value);
    d = roundedAt(d, d.exponent - 2);
    const std::string text = written(d, -4, 6, true);
    return latin1(value < 0 ? '-' + text : text);
}

} // namespace DecimalText
