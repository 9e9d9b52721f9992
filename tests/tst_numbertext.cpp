#include "explorer/numbertext.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void boxText_data();
    void boxText();
    void read_data();
    void read();
    void readNeverGivesInfinityOrNaN_data();
    void readNeverGivesInfinityOrNaN();
    void everyPositionIsItsDecimalCoefficient();
    void everyShownTextReadsBackAsItsValue_data();
    void everyShownTextReadsBackAsItsValue();
};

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
    QCOMPARE(NumberText::boxText(value, true), aBox);
    QCOMPARE(NumberText::boxText(value, false), bOrCBox);
}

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
    QTest::newRow("blanks everywhere") << " - 1 2 . 5 " << -12.5;
    QTest::newRow("tab and line break are blanks") << "\t3\n4" << 34.0;
    QTest::newRow("-3") << "-3" << -3.0;
    QTest::newRow("1000") << "1000" << 1000.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("..5") << "..5" << 0.0;
    QTest::newRow("+-3") << "+-3" << 0.0;
    QTest::newRow("sign after digits") << "3-4" << 3.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent upper case, negative") << "-2.5E-2" << -0.025;
    QTest::newRow("exponent with blanks") << "1 e + 2" << 100.0;
    QTest::newRow("e without digits") << "1e" << 1.0;
    QTest::newRow("e with sign only") << "7e-" << 7.0;
    QTest::newRow("shown exponent text") << "+ 2.5E+20" << 2.5e20;
    QTest::newRow("non-ASCII digit stops") << QString::fromUtf8("4\u0663") << 4.0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15") << 0.0;
    QTest::newRow("control character stops") << QString::fromUtf8("5\x01"
                                                                  "6")
                                             << 5.0;
}

void TestNumberText::read()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumberText::read(text), value);
}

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
    QVERIFY(!std::signbit(read) || read != 0);
}

// The coefficient of each position is the double nearest to the decimal -position/10,
// built here from integers and parsed independently of the code under test.
void TestNumberText::everyPositionIsItsDecimalCoefficient()
{
    for (int position = -999; position <= 999; ++position) {
        const int tenths = -position;
        const std::string decimal = (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10)
            + "." + std::to_string(std::abs(tenths) % 10);
        double expected = 0;
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), expected);
        const double actual = NumberText::coefficientFromPosition(position);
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
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("1e-300") << 1e-300;
}

// What a box shows, read back with Enter, is the value shown (to its 15 digits).
void TestNumberText::everyShownTextReadsBackAsItsValue()
{
    QFETCH(double, value);
    const double once = NumberText::read(NumberText::boxText(value, false));
    QVERIFY(std::isfinite(once));
    QVERIFY(std::abs(once - value) <= std::abs(value) * 1e-14);
    // And a second Enter changes nothing.
    QCOMPARE(NumberText::read(NumberText::boxText(once, true)), once);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
