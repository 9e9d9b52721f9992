// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <limits>

// Every decimal text the program shows is written here: the digits of the coefficient boxes,
// the two-decimal numbers of the roots and factors, the prefix of the factored form, and the
// short numbers of the graph's description. All of them start from the value rounded to 15
// significant digits (the two-decimal form of values beyond 1e12 excepted), so that a value
// that is a half in decimal (a computed 0.12499999999999999) rounds as the decimal number does.
namespace DecimalText {

// The digits of a value v >= 0: plain decimal notation with at most 15 significant digits,
// no leading zero before the point (".5"), no trailing zeros, no point for whole numbers.
// Magnitudes of 1e15 and above, or below 1e-15, which plain notation cannot show in 15
// digits, are written with an exponent: "1E+20", "2.5E-17". NaN and values <= 0 give "0",
// infinity the largest double.
QString digits(double magnitude);

// A value as a plain number with as many digits as it needs (at most 15 significant), its
// leading zero and its sign: "0.5", "-1", "12.5", "1E+20". The prefix of the factored form.
QString number(double value);

// The form "0.00": rounded to two decimals, a half away from zero (-0.125 gives -0.13,
// 0.015 gives 0.02), at least one digit before the point, a minus sign only when the rounded
// value is not zero (-0.004 gives 0.00). NaN and infinities give 0.00. From 1e12 on, where 15
// significant digits would not reach the hundredths, the value's own digits are rounded
// (12345678901234.56 gives 12345678901234.56, not ...234.60).
QString fixed2(double value);

// The same form, where a value at a half hundredth (or within a few parts in 10^13 of one) is
// rounded to the side tieBreaker gives, rounded on its own digits, when that is one of the half's
// two neighbours: both are the value rounded to two decimals. Otherwise as fixed2(value).
QString fixed2(double value, double tieBreaker);
// A coordinate of a point of the graph: the form "0.00" of the roots while two decimals stay
// readable (below 1e15), the three significant digits of shortNumber beyond ("1.27E+31").
// A tieBreaker, where given, decides a half hundredth as fixed2(value, tieBreaker) does.
QString coordinate(double value, double tieBreaker = std::numeric_limits<double>::quiet_NaN());

// Three significant digits, a half away from zero, plain between 0.0001 and 999999 ("10",
// "0.625", "0.313"), with an exponent beyond ("1.27E+31", "7.89E-30"). NaN and infinities
// give "0".
QString shortNumber(double value);

} // namespace DecimalText
