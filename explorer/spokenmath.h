// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// The program's mathematical notation in the words a screen reader says, in the program's
// language: " y = a.x² + b.x + c" becomes "y equals a x squared plus b x plus c",
// "x1 = -0.25 + 0.66i" becomes "x1 equals minus 0.25 plus 0.66 i". The window keeps showing
// the notation; only what it tells a screen reader is turned into words here.
//
// Speech synthesizers read the signs of the notation as punctuation ("dash" for a minus,
// "left paren", "superscript 2", "semicolon"), so each sign becomes its word: = + - ± ² ( ),
// a slash between numbers or single letters ("c/a": "c over a") and an exponent ("1E+20": "1
// times 10 to the power 20"). A point between two letters and a middle dot are the notation's
// multiplication and are left out. Letters written onto a number ("4ac": "4 a c", "0.66i":
// "0.66 i"), and two or three small letters written together between signs or squared ("+ bx
// +", "ax²"), are said one by one. A hyphen between two letters joins words ("x-axis") and
// becomes a blank. Numbers keep their digits and point. Colons and semicolons, which a screen
// reader names, become commas; the rest of a sentence stays as it is.
namespace SpokenMath {

QString words(QStringView shown);

// What the explorer window shows after a change, as one announcement: the equation, the two
// roots and the factored form, as they are shown, in words, each an utterance of its own.
// Empty texts (a straight line has one root and no factors) are left out.
QString results(const QString &equation, const QString &firstRoot, const QString &secondRoot,
    const QString &factors);

} // namespace SpokenMath
