// SPDX-License-Identifier: MIT
#include "explorer/numbertext.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// Checks the conversions between coefficients, box texts and positions, without any window. Most
// functions run over a table of rows from their _data partner, while two sweep a whole range, of
// Unicode characters and of positions, and compute the expected value on the way. The last pair
// joins the two directions: what boxText() writes, read() must give back.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void boxText_data();
    void boxText();
    void read_data();
    void read();
    void readWithDecimalComma_data();
    void readWithDecimalComma();
    void everyPlainFormReadsAsItsCharacter();
    void readNeverGivesInfinityOrNaN_data();
    void readNeverGivesInfinityOrNaN();
    void everyPositionIsItsDecimalCoefficient();
    void everyShownTextReadsBackAsItsValue_data();
    void everyShownTextReadsBackAsItsValue();
};

// Both columns show the same number and differ only in front of it. A negative value starts with a
// minus and a blank in either box; any other starts with a blank in the a box and with a plus and
// a blank in the others. The zero before the decimal point is dropped.
void TestNumberText::boxText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("aBox");
    QTest::addColumn<QString>("bOrCBox");

    QTest::newRow("1") << 1.0 << " 1"
                       << "+ 1";
    QTest::newRow("-1") << -1.0 << "- 1"
                        << "- 1";
    QTest::newRow("0") << 0.0 << " 0"
                       << "+ 0";
    // Negative zero has its sign bit set but compares equal to zero, so it must not show a minus.
    QTest::newRow("negative zero") << -0.0 << " 0"
                                   << "+ 0";
    QTest::newRow("0.5") << 0.5 << " .5"
                         << "+ .5";
    QTest::newRow("-0.7") << -0.7 << "- .7"
                          << "- .7";
    QTest::newRow("12.3") << 12.3 << " 12.3"
                          << "+ 12.3";
    QTest::newRow("-99.9") << -99.9 << "- 99.9"
                           << "- 99.9";
    QTest::newRow("1000") << 1000.0 << " 1000"
                          << "+ 1000";
    QTest::newRow("0.05") << 0.05 << " .05"
                          << "+ .05";
    QTest::newRow("15 digits") << 123456789012345.0 << " 123456789012345"
                               << "+ 123456789012345";
    // The sum is 0.30000000000000004 as a double; rounded to 15 digits the tail vanishes and .3
    // remains.
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << " .3"
                                          << "+ .3";
    QTest::newRow("computed 0.7") << -0.1 * -7 << " .7"
                                  << "+ .7";
    QTest::newRow("long fraction") << 1.0 / 3 << " .333333333333333"
                                   << "+ .333333333333333";
}

void TestNumberText::boxText()
{
    QFETCH(double, value);
    QFETCH(QString, aBox);
    QFETCH(QString, bOrCBox);
    // The second argument selects the form of the a box.
    QCOMPARE(NumberText::boxText(value, true), aBox);
    QCOMPARE(NumberText::boxText(value, false), bOrCBox);
}

// Reading takes the longest beginning that forms a number, skips blanks wherever they stand, and
// stops at the first character that does not fit. If no digit was read by then, the result is 0.
void TestNumberText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("shown a") << " 1" << 1.0;
    QTest::newRow("shown b") << "+ 1" << 1.0;
    QTest::newRow("shown negative") << "- .7" << -0.7;
    QTest::newRow("12abc") << "12abc" << 12.0;
    QTest::newRow("1.2.3") << "1.2.3" << 1.2;
    QTest::newRow("abc") << "abc" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // Without its blanks this is -12.5.
    QTest::newRow("blanks everywhere") << " - 1 2 . 5 " << -12.5;
    QTest::newRow("tab and line break are blanks") << "\t3\n4" << 34.0;
    QTest::newRow("-3") << "-3" << -3.0;
    QTest::newRow("1000") << "1000" << 1000.0;
    QTest::newRow("point only") << "." << 0.0;
    // The second point ends the reading before any digit has come, so the 5 is not reached.
    QTest::newRow("..5") << "..5" << 0.0;
    QTest::newRow("+-3") << "+-3" << 0.0;
    QTest::newRow("sign after digits") << "3-4" << 3.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent upper case, negative") << "-2.5E-2" << -0.025;
    QTest::newRow("exponent with blanks") << "1 e + 2" << 100.0;
    // An exponent counts only if it has digits; otherwise the number before the e stands alone,
    // here and in the next row.
    QTest::newRow("e without digits") << "1e" << 1.0;
    QTest::newRow("e with sign only") << "7e-" << 7.0;
    QTest::newRow("shown exponent text") << "+ 2.5E+20" << 2.5e20;
    // U+0663 is a digit of another script, and no compatibility form turns it into an ASCII one.
    QTest::newRow("non-ASCII digit stops") << QString::fromUtf8("4\u0663") << 4.0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15") << 5.0;
    QTest::newRow("minus sign") << QString::fromUtf8("\u22121") << -1.0;
    QTest::newRow("minus sign, blank, point") << QString::fromUtf8("\u2212 .7") << -0.7;
    QTest::newRow("minus sign in the exponent") << QString::fromUtf8("2e\u22123") << 0.002;
    QTest::newRow("full-width number")
        << QString::fromUtf8("\uFF0D\uFF11\uFF12\uFF0E\uFF15") << -12.5;
    // Character by character this is +3e2.
    QTest::newRow("full-width plus and exponent")
        << QString::fromUtf8("\uFF0B\uFF13\uFF45\uFF12") << 300.0;
    // The escape takes exactly four hex digits, so the text is a 1, the no-break space U+00A0 and
    // three zeros. The next row works the same way: U+2000, then a 2.
    QTest::newRow("no-break blank between digits") << QString::fromUtf8("1\u00A0000") << 1000.0;
    QTest::newRow("en quad is a blank") << QString::fromUtf8("1\u20002") << 12.0;
    // These characters lie above U+FFFF, so each fills two QChars. A reading that went by single
    // QChars would not recognize them as 5 and 0.
    QTest::newRow("mathematical digit, beyond 16 bits")
        << QString::fromUtf8("\U0001D7D3\U0001D7CE") << 50.0;
    // Ten to the fifth must not turn into 105, so the raised digit ends the number.
    QTest::newRow("superscript stops") << QString::fromUtf8("10\u2075") << 10.0;
    QTest::newRow("subscript stops") << QString::fromUtf8("2\u2083") << 2.0;
    // U+D835 is the first half of such mathematical digits, but an ordinary 4 follows instead of
    // the second half. The pair must not be joined, nor the 4 read on its own.
    QTest::newRow("lone high surrogate stops")
        << QStringLiteral("3") + QChar(char16_t(0xD835)) + QStringLiteral("4") << 3.0;
    // By default only the point is a decimal mark, so just the 0 before the comma is read.
    QTest::newRow("comma stops") << "0,5" << 0.0;
    QTest::newRow("full-width comma stops") << QString::fromUtf8("0\uFF0C5") << 0.0;
    // The literal is split because a hex escape takes every hex digit that follows; in one piece,
    // the 6 would become part of the control character.
    QTest::newRow("control character stops") << QString::fromUtf8("5\x01"
                                                                  "6")
                                             << 5.0;
}

void TestNumberText::read()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference, so these rows check the value, not its
    // last bit.
    QCOMPARE(NumberText::read(text), value);
}

void TestNumberText::readWithDecimalComma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // with the point and the comma as decimal marks

    QTest::newRow("0,5") << "0,5" << 0.5;
    QTest::newRow("-0,5") << "-0,5" << -0.5;
    QTest::newRow(",5") << ",5" << 0.5;
    QTest::newRow("point too") << "0.5" << 0.5;
    QTest::newRow("shown box text") << "- .7" << -0.7;
    // The first mark found is the decimal one and any second mark ends the number, whichever of
    // the two it is: 1,2,3 stops after 1,2 and gives 1.2.
    QTest::newRow("one mark only: two commas") << "1,2,3" << 1.2;
    QTest::newRow("one mark only: comma, then point") << "1,5.3" << 1.5;
    QTest::newRow("one mark only: point, then comma") << "1.5,3" << 1.5;
    QTest::newRow("comma and exponent") << "2,5e-2" << 0.025;
    QTest::newRow("full-width comma") << QString::fromUtf8("0\uFF0C25") << 0.25;
    QTest::newRow("blanks around the comma") << " 3 , 25 " << 3.25;
    QTest::newRow("lone comma") << "," << 0.0;
}

// Where the language writes a decimal comma, a comma is the decimal mark as the point is.
void TestNumberText::readWithDecimalComma()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumberText::read(text, NumberText::DecimalMark::PointOrComma), value);
}

// Each character whose compatibility form (NFKC, as QString::normalized gives it) is one of
// the characters a number is written with reads as that character, in every place a number
// has; superscripts and subscripts, which write powers and indices, end the number instead.
void TestNumberText::everyPlainFormReadsAsItsCharacter()
{
    using NumberText::DecimalMark;
    // Counts the characters really tested, so that the check at the end fails if the filter lets
    // almost nothing through.
    int forms = 0;
    // Starts above ASCII, whose characters the tables cover, and runs to the last code point.
    for (char32_t code = 0x80; code <= 0x10FFFF; ++code) {
        // Surrogates are halves of a pair and not characters on their own.
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString ch = QString::fromUcs4(&code, 1);
        const QString nfkc = ch.normalized(QString::NormalizationForm_KC);
        // Keeps a character only if its whole form is one character of the set, which ends with a
        // blank. Full-width 5 becomes "5" and stays; one half becomes three characters and is left
        // out. The size test comes first because an empty string is contained in any other. The
        // minus sign U+2212 has no such form, so only the tables cover it.
        if (nfkc.size() != 1 || !QStringLiteral("0123456789+-.,eE ").contains(nfkc))
            continue;
        ++forms;
        const QChar::Decomposition tag = QChar::decompositionTag(code);
        // The normalized form no longer tells a raised or lowered digit from a plain one; only the
        // decomposition tag does.
        const bool index = tag == QChar::Super || tag == QChar::Sub;
        const char16_t plain = nfkc.front().unicode();
        const QString where = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        double value = 0;
        double expected = 0;
        if (plain >= u'0' && plain <= u'9') {
            // With a 1 in front, a digit that is read gives 10 to 19, and one that ends the number
            // leaves 1. Full-width 5, for example, gives 15. Even a zero can be told from a stop
            // this way.
            value = NumberText::read(u'1' + ch);
            expected = index ? 1 : 10 + (plain - u'0');
        } else if (plain == u'+' || plain == u'-') {
            // A sign must come first, so here a raised or lowered one ends the reading before any
            // digit and gives 0.
            value = NumberText::read(ch + u'3');
            expected = index ? 0 : plain == u'-' ? -3 : 3;
        } else if (plain == u'.') {
            value = NumberText::read(u'1' + ch + u'5');
            expected = index ? 1 : 1.5;
        } else if (plain == u',') {
            // Without the comma as a decimal mark, every form of it ends the number.
            QCOMPARE(NumberText::read(u'1' + ch + u'5'), 1.0);
            value = NumberText::read(u'1' + ch + u'5', DecimalMark::PointOrComma);
            expected = index ? 1 : 1.5;
        } else if (plain == u'e' || plain == u'E') {
            value = NumberText::read(u'1' + ch + u'2');
            expected = index ? 1 : 100;
        } else {
            value = NumberText::read(u'1' + ch + u'2');
            // What remains are blanks, which are skipped between digits: 1, blank, 2 reads as 12.
            expected = index ? 1 : 12;
        }
        // Exact comparison is fine, as every expected value is a small whole number or 1.5, which
        // a double holds exactly.
        QVERIFY2(value == expected,
            qPrintable(QStringLiteral("%1 (as %2) gave %3, not %4")
                           .arg(where, nfkc)
                           .arg(value)
                           .arg(expected)));
    }
    // The full-width forms alone are seventeen of them.
    QVERIFY2(forms > 17, qPrintable(QString::number(forms)));
}

// Texts beyond the range of a double end at the largest finite value with their sign, and those
// too close to zero become 0. The huge exponents would not fit an integer type either. The row
// with many zeros holds 1e-9 times 1e9, so neither part may be judged alone: the result is 1.
void TestNumberText::readNeverGivesInfinityOrNaN_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const double max = std::numeric_limits<double>::max();
    QTest::newRow("1e309") << "1e309" << max;
    QTest::newRow("-1e309") << "-1e309" << -max;
    QTest::newRow("400 digits") << QString(400, u'9') << max;
    QTest::newRow("400 digits below one") << "." + QString(400, u'0') + "1" << 0.0;
    QTest::newRow("-1e-400") << "-1e-400" << 0.0;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << max;
    QTest::newRow("huge negative exponent") << "1e-99999999999999999999" << 0.0;
    QTest::newRow("many zeros then exponent") << "0.000000001e9" << 1.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("10000 characters") << QString(10000, u'1') << max;
}

void TestNumberText::readNeverGivesInfinityOrNaN()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = NumberText::read(text);
    QVERIFY(std::isfinite(read));
    QCOMPARE(read, value);
    // Rejects negative zero, which the comparison above cannot tell from zero.
    QVERIFY(!std::signbit(read) || read != 0);
}

// The coefficient of each position is the double nearest to the decimal -position/10,
// built here from integers and parsed independently of the code under test.
void TestNumberText::everyPositionIsItsDecimalCoefficient()
{
    for (int position = -999; position <= 999; ++position) {
        const int tenths = -position;
        // The sign is written apart from the digits because integer division would lose it: -7 /
        // 10 is 0. Position 7 gives -7 tenths and so "-0.7"; position -123 gives "12.3".
        const std::string decimal = (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10)
            + "." + std::to_string(std::abs(tenths) % 10);
        double expected = 0;
        // Yields the double nearest to the decimal text, whatever the locale.
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), expected);
        const double actual = NumberText::coefficientFromPosition(position);
        // Compared bit for bit in effect, since a tolerance would hide an error in the last place.
        // Position 0 must also give plain zero, as negative zero would pass the first test.
        if (actual != expected || (actual == 0 && std::signbit(actual)))
            QFAIL(qPrintable(QStringLiteral("position %1 gave %2, expected %3")
                                 .arg(position)
                                 .arg(actual, 0, 'g', 17)
                                 .arg(decimal.c_str())));
    }
    QCOMPARE(NumberText::coefficientFromPosition(-7), 0.7);
    QVERIFY(-0.1 * -7 != 0.7); // the plain product would be off by one unit in the last place
}

void TestNumberText::everyShownTextReadsBackAsItsValue_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("0.7") << 0.7;
    QTest::newRow("-99.9") << -99.9;
    QTest::newRow("1/3") << 1.0 / 3;
    QTest::newRow("2.5e20") << 2.5e20;
    QTest::newRow("-1.5e-16") << -1.5e-16;
    // Its 15 digits, 1.79769313486232E+308, are rounded up past the largest double, so reading
    // them back relies on the limit that read() puts on overflow.
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("1e-300") << 1e-300;
}

// What a box shows, read back with Enter, is the value shown (to its 15 digits).
void TestNumberText::everyShownTextReadsBackAsItsValue()
{
    QFETCH(double, value);
    const double once = NumberText::read(NumberText::boxText(value, false));
    QVERIFY(std::isfinite(once));
    // Rounding to 15 significant digits shifts a value by at most 5 parts in 1e15, which the bound
    // of 1e-14 allows. The first pass uses the form of the b and c boxes and the second that of
    // the a box, so both forms are read back.
    QVERIFY(std::abs(once - value) <= std::abs(value) * 1e-14);
    // And a second Enter changes nothing.
    QCOMPARE(NumberText::read(NumberText::boxText(once, true)), once);
}

// No application object is created, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
