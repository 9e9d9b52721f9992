// SPDX-License-Identifier: MIT
#include "explorer/decimaltext.h"
#include "explorer/plotsampling.h"

#include <QTest>

#include <limits>

// Pins the text that the DecimalText functions give for chosen doubles, mostly at the edges where
// rounding or notation changes. QTest pairs each test slot with the slot of the same name ending
// in _data: that one fills a table, then the test runs once per row and fetches the columns by
// name. Column names and types must therefore agree between the two. The rows share no state, so
// each can fail or be changed alone.
class TestDecimalText : public QObject {
    Q_OBJECT

private slots:
    void digits_data();
    void digits();
    void fixed2_data();
    void fixed2();
    void fixed2TieBreaker_data();
    void fixed2TieBreaker();
    void number_data();
    void number();
    void shortNumber_data();
    void shortNumber();
};

void TestDecimalText::digits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("digits");

    // Fifteen digits is the most that is written out in full; the next whole number, 1e15, already
    // takes an exponent.
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1e15") << 1e15 << "1E+15";
    QTest::newRow("2.5e20") << 2.5e20 << "2.5E+20";
    // Cut to 15 significant digits, the maximum 1.7976931348623157E+308 is rounded up, so this
    // text stands for slightly more than a double can hold.
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "1.79769313486232E+308";
    // The 1 stands in the fifteenth decimal place, the last one plain notation reaches. No zero is
    // written before the point.
    QTest::newRow("1e-15 still plain") << 1e-15 << ".000000000000001";
    QTest::newRow("1.5e-16") << 1.5e-16 << "1.5E-16";
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
}

void TestDecimalText::digits()
{
    QFETCH(double, value);
    QFETCH(QString, digits);
    QCOMPARE(DecimalText::digits(value), digits);
}

void TestDecimalText::fixed2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("-0.5") << -0.5 << "-0.50";
    QTest::newRow("0.8660254") << 0.8660254 << "0.87";
    QTest::newRow("12") << 12.0 << "12.00";
    QTest::newRow("zero") << 0.0 << "0.00";
    // Comparing doubles could not tell -0.0 from 0.0; only the text shows a stray minus sign.
    QTest::newRow("negative zero") << -0.0 << "0.00";
    QTest::newRow("negative rounding to zero") << -0.004 << "0.00";
    // -0.125 is exact in binary, so this is a true tie: rounding half to even would give -0.12.
    QTest::newRow("half away from zero, negative") << -0.125 << "-0.13";
    QTest::newRow("half away from zero, positive") << 2.375 << "2.38";
    QTest::newRow("decimal half") << 0.015 << "0.02";
    // The nearest double to 1.005 lies slightly below it, so rounding the exact binary value would
    // give 1.00.
    QTest::newRow("decimal half of 1.005") << 1.005 << "1.01";
    QTest::newRow("just below a half") << 0.0149999 << "0.01";
    QTest::newRow("carry into the units") << 9.996 << "10.00";
    QTest::newRow("carry to a new digit") << -99.999 << "-100.00";
    QTest::newRow("0.005") << 0.005 << "0.01";
    QTest::newRow("small") << 0.0004 << "0.00";
    QTest::newRow("large") << 1e20 << "100000000000000000000.00";
    // Within a few parts in 10^13 of a half hundredth: the half that it is in decimal.
    QTest::newRow("computed half") << -0.37499999999997 << "-0.38";
    // This is 1E-10 short of 0.375, too far to count as a half, while the row above is only 3E-14
    // short.
    QTest::newRow("not near enough a half") << 0.3749999999 << "0.37";
    QTest::newRow("large, far from a half") << -250005361.09481984 << "-250005361.09";
    // From 1e12 on, the hundredths of the value itself, beyond 15 significant digits.
    QTest::newRow("hundredths beyond 15 digits") << 12345678901234.56 << "12345678901234.56";
}

void TestDecimalText::fixed2()
{
    QFETCH(double, value);
    QTEST(DecimalText::fixed2(value), "text");
}

// At a half hundredth the tie-breaker chooses between its two neighbours; anywhere else, or
// when its own rounding is neither neighbour, it changes nothing.
void TestDecimalText::fixed2TieBreaker_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("tieBreaker");
    QTest::addColumn<QString>("text");

    // The neighbours are -0.37 and -0.38. The tie-breaker is itself close enough to count as a
    // half, so it must be rounded by its exact value to give -0.37.
    QTest::newRow("towards zero") << -0.375 << -0.374999999999999 << "-0.37";
    QTest::newRow("away from zero") << 0.375 << 0.375 << "0.38";
    QTest::newRow("near a half, towards zero") << -0.37499999999997 << -0.3749999999999 << "-0.37";
    QTest::newRow("beyond the units") << 1234.565 << 1234.56499999999 << "1234.56";
    QTest::newRow("0.005 towards zero, no minus sign") << -0.005 << -0.00499999999 << "0.00";
    QTest::newRow("neither neighbour") << -0.375 << -0.36 << "-0.38";
    // The tie-breaker rounds to zero, which is a neighbour of 0.005, yet its opposite sign rules
    // it out.
    QTest::newRow("opposite sign") << 0.005 << -0.00499999999 << "0.01";
    QTest::newRow("infinite") << -0.125 << -std::numeric_limits<double>::infinity() << "-0.13";
    QTest::newRow("NaN") << 0.125 << std::numeric_limits<double>::quiet_NaN() << "0.13";
    // 0.3751 alone would give 0.38, but 0.3749 is no tie, so the tie-breaker is not consulted.
    QTest::newRow("no half: the value's own rounding") << 0.3749 << 0.3751 << "0.37";
}

void TestDecimalText::fixed2TieBreaker()
{
    QFETCH(double, value);
    QFETCH(double, tieBreaker);
    QTEST(DecimalText::fixed2(value, tieBreaker), "text");
}

void TestDecimalText::number_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2.0 << "2";
    QTest::newRow("-1") << -1.0 << "-1";
    QTest::newRow("-1.5") << -1.5 << "-1.5";
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("0.5 keeps its zero") << 0.5 << "0.5";
    QTest::newRow("-0.7") << -0.7 << "-0.7";
    QTest::newRow("long fraction") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("beyond plain notation") << -2.5e20 << "-2.5E+20";
    QTest::newRow("below plain notation") << 1.5e-16 << "1.5E-16";
}

void TestDecimalText::number()
{
    QFETCH(double, a);
    QTEST(DecimalText::number(a), "text");
}

void TestDecimalText::shortNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 10.0 << "10";
    QTest::newRow("fraction") << 0.625 << "0.625";
    QTest::newRow("a half goes up") << 0.3125 << "0.313";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("three digits kept") << 123456.0 << "123000";
    // Three digits turn 999999 into 1000000, and the notation follows the rounded value: 123000
    // above stays plain.
    QTest::newRow("rounding carries into an exponent") << 999999.0 << "1E+06";
    QTest::newRow("rounding carries to one") << 0.99951 << "1";
    QTest::newRow("smallest plain") << 0.0001 << "0.0001";
    QTest::newRow("below plain") << 0.00001234 << "1.23E-05";
    // The expected text depends on PlotSampling::maxScale, so changing that limit means changing
    // this row.
    QTest::newRow("far out") << 10 * PlotSampling::maxScale << "1.27E+31";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestDecimalText::shortNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(DecimalText::shortNumber(value), expected);
}

QTEST_APPLESS_MAIN(TestDecimalText)
#include "tst_decimaltext.moc"
