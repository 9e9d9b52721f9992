// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// The texts of the coefficient boxes and the reading of what a user types into them.
//
// A box shows its coefficient as a sign text followed by the number text of the absolute
// value: " 1", "+ 1", "- .7", "+ 12.3". Every text these functions write reads back, through
// read(), as exactly the value it shows.
namespace NumberText {

// The whole text of a coefficient box: the sign text ("-" for a negative value; otherwise "+"
// for the b and c boxes and the empty text for the a box, which leads the equation), one
// blank, and DecimalText::digits of the absolute value.
QString boxText(double value, bool leadsEquation);

// What a typed number may put before its decimals: the point, and in the languages that
// write a decimal comma the comma as well (Translations::decimalMark decides by the language).
enum class DecimalMark { Point, PointOrComma };

// The number reading: blanks (and tabs and line breaks) are skipped wherever they stand; then
// an optional sign (+ or -); then decimal digits with at most one decimal mark, optionally
// followed by an exponent (e or E, optional sign, digits); reading stops at the first
// character that does not fit, and the value is 0 when no digit was read. "12abc" reads as
// 12, "1.2.3" as 1.2, "1e" as 1, "abc" and "" as 0; "0,5" reads as 0 with the point alone as
// the decimal mark and as 0.5 with the comma too.
//
// Every character is read in its plain form: the minus sign U+2212, as typeset texts write
// it, as "-", and a character whose compatibility form (Unicode NFKC) is one ASCII character
// as that character: full-width digits, signs, point and comma, and the no-break and wide
// blanks. Superscripts and subscripts are left as they are ("10⁵" reads as 10), since they
// write powers and indices rather than digits.
//
// The result is always a finite number: magnitudes beyond a double become the largest finite
// double with their sign, magnitudes too small for a double become 0, and a negative zero is
// returned as 0.
double read(QStringView text, DecimalMark mark = DecimalMark::Point);

// The coefficient of a scroll-bar position: -position / 10 as the double nearest to the
// decimal number, obtained by writing the product as text and reading it back (position -7
// gives exactly 0.7, not 0.7000000000000001).
double coefficientFromPosition(int position);

} // namespace NumberText
