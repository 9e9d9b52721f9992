// SPDX-License-Identifier: MIT
#include "explorer/numbertext.h"
#include "explorer/rootsfactors.h"
#include "tests/exactroots.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

namespace {

// The columns of the tables that texts() checks: the coefficients and the three texts.
void addTextColumns()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("factors");
}

} // namespace

class TestRootsFactors : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void intermediateOverflow_data();
    void intermediateOverflow();
    void scrollBarTies_data();
    void scrollBarTies();
    void overflowSaysSoInWords_data();
    void overflowSaysSoInWords();
    void exactRoots_data();
    void exactRoots();
};

void TestRootsFactors::texts_data()
{
    addTextColumns();

    QTest::newRow("1, 1, 1") << 1.0 << 1.0 << 1.0 << "x1 = -0.50 + 0.87i"
                             << "x2 = -0.50 - 0.87i"
                             << "(x  + 0.50 - 0.87i)(x  + 0.50 + 0.87i)";
    QTest::newRow("1, 3, 1") << 1.0 << 3.0 << 1.0 << "x1 = -0.38"
                             << "x2 = -2.62"
                             << "(x  + 0.38)(x  + 2.62)";
    QTest::newRow("2, 0, -8") << 2.0 << 0.0 << -8.0 << "x1 = 2.00"
                              << "x2 = -2.00"
                              << "2(x  - 2.00)(x  + 2.00)";
    QTest::newRow("1, 0, 2") << 1.0 << 0.0 << 2.0 << "x1 = 1.41i"
                             << "x2 =  - 1.41i"
                             << "(x  - 1.41i)(x  + 1.41i)";
    QTest::newRow("1, 2, 1") << 1.0 << 2.0 << 1.0 << "x1 = -1.00 + 0.00i"
                             << "x2 = -1.00 - 0.00i"
                             << "(x  + 1.00 - 0.00i)(x  + 1.00 + 0.00i)";
    QTest::newRow("3, 0, 0") << 3.0 << 0.0 << 0.0 << "x1 = 0.00i"
                             << "x2 =  - 0.00i"
                             << "3(x  - 0.00i)(x  + 0.00i)";
    QTest::newRow("1, 1, 0") << 1.0 << 1.0 << 0.0 << "x1 = 0.00"
                             << "x2 = -1.00"
                             << "(x  - 0.00)(x  + 1.00)";
    QTest::newRow("-2, 4, -5") << -2.0 << 4.0 << -5.0 << "x1 = 1.00 + 1.22i"
                               << "x2 = 1.00 - 1.22i"
                               << "-2(x  - 1.00 - 1.22i)(x  - 1.00 + 1.22i)";
    QTest::newRow("-1, 0, 4") << -1.0 << 0.0 << 4.0 << "x1 = -2.00"
                              << "x2 = 2.00"
                              << "-1(x  + 2.00)(x  - 2.00)";
    QTest::newRow("0, 2, 4") << 0.0 << 2.0 << 4.0 << "x1 = -2.00"
                             << ""
                             << "";
    QTest::newRow("0, 0, 5") << 0.0 << 0.0 << 5.0 << ""
                             << ""
                             << "";
    // b² = 4ac exactly takes the complex branch.
    QTest::newRow("0.5, 1, 0.5") << 0.5 << 1.0 << 0.5 << "x1 = -1.00 + 0.00i"
                                 << "x2 = -1.00 - 0.00i"
                                 << "0.5(x  + 1.00 - 0.00i)(x  + 1.00 + 0.00i)";
    // A half rounds away from zero: x2 = -0.125 exactly.
    QTest::newRow("4, 0.5, 0") << 4.0 << 0.5 << 0.0 << "x1 = 0.00"
                               << "x2 = -0.13"
                               << "4(x  - 0.00)(x  + 0.13)";
    QTest::newRow("-1.5, 0, 6") << -1.5 << 0.0 << 6.0 << "x1 = -2.00"
                                << "x2 = 2.00"
                                << "-1.5(x  + 2.00)(x  - 2.00)";
    QTest::newRow("line through origin") << 0.0 << -3.0 << 0.0 << "x1 = 0.00"
                                         << ""
                                         << "";
    // Double roots of the scroll bars' decimals, whose nearest doubles make b² - 4ac a little
    // positive or negative: still the complex form with 0.00i.
    QTest::newRow("97.5, 78, 15.6") << 97.5 << 78.0 << 15.6 << "x1 = -0.40 + 0.00i"
                                    << "x2 = -0.40 - 0.00i"
                                    << "97.5(x  + 0.40 - 0.00i)(x  + 0.40 + 0.00i)";
    QTest::newRow("0.1, 0.6, 0.9") << 0.1 << 0.6 << 0.9 << "x1 = -3.00 + 0.00i"
                                   << "x2 = -3.00 - 0.00i"
                                   << "0.1(x  + 3.00 - 0.00i)(x  + 3.00 + 0.00i)";
    // Roots that are halves in decimal round away from zero, as the decimals do: -0.375,
    // -0.125 and an imaginary part of 0.025.
    QTest::newRow("98.4, 73.7, 13.8") << 98.4 << 73.7 << 13.8 << "x1 = -0.37"
                                      << "x2 = -0.38"
                                      << "98.4(x  + 0.37)(x  + 0.38)";
    QTest::newRow("-67.2, -16.4, -1") << -67.2 << -16.4 << -1.0 << "x1 = -0.13"
                                      << "x2 = -0.12"
                                      << "-67.2(x  + 0.13)(x  + 0.12)";
    QTest::newRow("96, 62.4, 10.2") << 96.0 << 62.4 << 10.2 << "x1 = -0.33 + 0.03i"
                                    << "x2 = -0.33 - 0.03i"
                                    << "96(x  + 0.33 - 0.03i)(x  + 0.33 + 0.03i)";
    // b² much larger than 4ac: the plain formula loses the small root.
    QTest::newRow("1e-7, 1e8, 1e8") << 1e-7 << 1e8 << 1e8 << "x1 = -1.00"
                                    << "x2 = -999999999999999.00"
                                    << "0.0000001(x  + 1.00)(x  + 999999999999999.00)";
    QTest::newRow("1, 1e17, 1e17") << 1.0 << 1e17 << 1e17 << "x1 = -1.00"
                                   << "x2 = -100000000000000000.00"
                                   << "(x  + 1.00)(x  + 100000000000000000.00)";
    QTest::newRow("2e-8, 2.5e8, -1e8") << 2e-8 << 2.5e8 << -1e8 << "x1 = 0.40"
                                       << "x2 = -12500000000000000.00"
                                       << "0.00000002(x  - 0.40)(x  + 12500000000000000.00)";
    // x² + x + 1 times 1e-200: b² and 4ac underflow, the roots do not.
    QTest::newRow("1e-200, 1e-200, 1e-200") << 1e-200 << 1e-200 << 1e-200 << "x1 = -0.50 + 0.87i"
                                            << "x2 = -0.50 - 0.87i"
                                            << "1E-200(x  + 0.50 - 0.87i)(x  + 0.50 + 0.87i)";
    QTest::newRow("tiny negative root prints 0.00") << 1.0 << 0.001 << 0.0 << "x1 = 0.00"
                                                    << "x2 = 0.00"
                                                    << "(x  - 0.00)(x  + 0.00)";
    // b² underflows to 0 in double arithmetic, yet b² - 4ac = b² is positive: two real roots,
    // 0 and -2b.
    QTest::newRow("b squared underflows") << 0.5 << 1.3463068608444077e-312 << 0.0 << "x1 = 0.00"
                                          << "x2 = 0.00"
                                          << "0.5(x  - 0.00)(x  + 0.00)";
}

// Where b², 4ac or b² - 4ac overflow but the roots do not, the roots are shown as they would
// be without the overflow.
void TestRootsFactors::intermediateOverflow_data()
{
    addTextColumns();

    const double max = std::numeric_limits<double>::max();
    // The roots are about -5e-309 ± 1e-154i: a real part that rounds to 0.00 is written
    // without a minus sign, and keeps its place in the texts because it is not 0.
    QTest::newRow("4ac overflows, tiny roots") << 1e308 << 1.0 << 1.0 << "x1 = 0.00 + 0.00i"
                                               << "x2 = 0.00 - 0.00i"
                                               << "1E+308(x  + 0.00 - 0.00i)(x  + 0.00 + 0.00i)";
    QTest::newRow("c huge: 4ac overflows") << 1e300 << 1.0 << 1e300 << "x1 = 0.00 + 1.00i"
                                           << "x2 = 0.00 - 1.00i"
                                           << "1E+300(x  + 0.00 - 1.00i)(x  + 0.00 + 1.00i)";
    QTest::newRow("1, 1, 1 times 1e200") << 1e200 << 1e200 << 1e200 << "x1 = -0.50 + 0.87i"
                                         << "x2 = -0.50 - 0.87i"
                                         << "1E+200(x  + 0.50 - 0.87i)(x  + 0.50 + 0.87i)";
    QTest::newRow("1, 3, 1 times 1e300") << 1e300 << 3e300 << 1e300 << "x1 = -0.38"
                                         << "x2 = -2.62"
                                         << "1E+300(x  + 0.38)(x  + 2.62)";
    // b² and 4ac are below the largest double, b² - 4ac is not.
    QTest::newRow("b squared - 4ac overflows") << 1e154 << 1e154 << -4e153 << "x1 = 0.31"
                                               << "x2 = -1.31"
                                               << "1E+154(x  - 0.31)(x  + 1.31)";
    QTest::newRow("largest a and c") << max << 0.0 << max << "x1 = 1.00i"
                                     << "x2 =  - 1.00i"
                                     << "1.79769313486232E+308(x  - 1.00i)(x  + 1.00i)";
    QTest::newRow("largest values") << max << -max << max << "x1 = 0.50 + 0.87i"
                                    << "x2 = 0.50 - 0.87i"
                                    << "1.79769313486232E+308(x  - 0.50 - 0.87i)(x  - 0.50 + "
                                       "0.87i)";
    // The roots are about -1e-200 and -1e200: the small one is negative, so its bracket adds.
    const QString hugeRoot = u'1' + QString(200, u'0') + QStringLiteral(".00");
    QTest::newRow("b huge: b squared overflows")
        << 1.0 << 1e200 << 1.0 << "x1 = 0.00"
        << "x2 = -" + hugeRoot << "(x  + 0.00)(x  + " + hugeRoot + ")";
    // The mirror of a huge: roots of about -0.5 ± 1e154i.
    const QString hugePart = u'1' + QString(154, u'0') + QStringLiteral(".00i");
    QTest::newRow("c huge: 4ac overflows, huge roots")
        << 1.0 << 1.0 << 1e308 << "x1 = -0.50 + " + hugePart << "x2 = -0.50 - " + hugePart
        << "(x  + 0.50 - " + hugePart + ")(x  + 0.50 + " + hugePart + ")";
}

void TestRootsFactors::intermediateOverflow()
{
    texts();
}

// Scroll-bar triples whose roots are halves in decimal: both neighbours are the exact root
// rounded, and each shows the one it always has, which the roots in plain double arithmetic
// give. A real root on either side of 0, a < 0, beyond 1, an imaginary part (with a real part
// at a half, -0.475, beside it); each factor as its root.
void TestRootsFactors::scrollBarTies_data()
{
    addTextColumns();

    QTest::newRow("99.2, 76.4, 14.7: x1") << 99.2 << 76.4 << 14.7 << "x1 = -0.37"
                                          << "x2 = -0.40"
                                          << "99.2(x  + 0.37)(x  + 0.40)";
    QTest::newRow("99.2, 74, 13.8: x2") << 99.2 << 74.0 << 13.8 << "x1 = -0.37"
                                        << "x2 = -0.37"
                                        << "99.2(x  + 0.37)(x  + 0.37)";
    QTest::newRow("99.2, -24.4, 1.5: positive x1") << 99.2 << -24.4 << 1.5 << "x1 = 0.12"
                                                   << "x2 = 0.12"
                                                   << "99.2(x  - 0.12)(x  - 0.12)";
    QTest::newRow("-0.8, 99.7, 37.5: a < 0") << -0.8 << 99.7 << 37.5 << "x1 = -0.37"
                                             << "x2 = 125.00"
                                             << "-0.8(x  + 0.37)(x  - 125.00)";
    QTest::newRow("48, -97.2, 49.2: beyond 1") << 48.0 << -97.2 << 49.2 << "x1 = 1.02"
                                               << "x2 = 1.00"
                                               << "48(x  - 1.02)(x  - 1.00)";
    QTest::newRow("96, 91.2, 22.2: both parts") << 96.0 << 91.2 << 22.2 << "x1 = -0.48 + 0.07i"
                                                << "x2 = -0.48 - 0.07i"
                                                << "96(x  + 0.48 - 0.07i)(x  + 0.48 + 0.07i)";
    QTest::newRow("96, 86.4, 19.5: imaginary part") << 96.0 << 86.4 << 19.5 << "x1 = -0.45 + 0.02i"
                                                    << "x2 = -0.45 - 0.02i"
                                                    << "96(x  + 0.45 - 0.02i)(x  + 0.45 + 0.02i)";
    QTest::newRow("-3.2, 31.2, -76.1: a < 0, complex")
        << -3.2 << 31.2 << -76.1 << "x1 = 4.88 + 0.12i"
        << "x2 = 4.88 - 0.12i"
        << "-3.2(x  - 4.88 - 0.12i)(x  - 4.88 + 0.12i)";
}

void TestRootsFactors::scrollBarTies()
{
    texts();
}

void TestRootsFactors::texts()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const RootsAndFactors texts = RootsAndFactors::compute(a, b, c);
    QTEST(texts.firstRoot, "first");
    QTEST(texts.secondRoot, "second");
    QTEST(texts.factors, "factors");
}

// Each root is judged on its own: only a root whose own value exceeds a double is written in
// words, and the factored form with it.
void TestRootsFactors::overflowSaysSoInWords_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const double tiny = std::numeric_limits<double>::denorm_min();
    QTest::newRow("quotient of a line") << 0.0 << 1e-300 << 1e300 << "x1 = too large"
                                        << "";
    QTest::newRow("real roots: 1e-150 and -1e450") << 1e-300 << 1e150 << -1.0 << "x1 = 0.00"
                                                   << "x2 = too large";
    QTest::newRow("only the larger root fits") << 1e-10 << 1e300 << 1e300 << "x1 = -1.00"
                                               << "x2 = too large";
    QTest::newRow("subnormal a") << tiny << 1.0 << 1.0 << "x1 = -1.00"
                                 << "x2 = too large";
    QTest::newRow("a < 0: x1 is the smaller root") << -1e-300 << -1e150 << 1.0 << "x1 = too large"
                                                   << "x2 = 0.00";
    QTest::newRow("imaginary part") << 1e-310 << 0.0 << 1e308 << "x1 = too large"
                                    << "x2 = too large";
    QTest::newRow("real part") << tiny << 1e-8 << 1e308 << "x1 = too large"
                               << "x2 = too large";
    QTest::newRow("b squared overflows and so does a root") << 1e-200 << 1e160 << 1.0 << "x1 = 0.00"
                                                            << "x2 = too large";
}

void TestRootsFactors::overflowSaysSoInWords()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const RootsAndFactors texts = RootsAndFactors::compute(a, b, c);
    for (const QString &text : { texts.firstRoot, texts.secondRoot, texts.factors }) {
        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")),
            qPrintable(text));
    }
    QTEST(texts.firstRoot, "first");
    QTEST(texts.secondRoot, "second");
    QCOMPARE(texts.factors, a == 0 ? QString() : QStringLiteral("Too large to factor"));
}

namespace {

// A number as a student types it: one or two significant digits, a decimal exponent from -8 to
// 9, either sign, and now and then 0.
double typedValue(QRandomGenerator &random)
{
    if (random.bounded(10) == 0)
        return 0;
    const int digits = random.bounded(2) == 0 ? random.bounded(1, 10) : random.bounded(10, 100);
    const int exponent = random.bounded(-8, 10);
    const QString text = (random.bounded(2) == 0 ? QStringLiteral("-") : QString())
        + QString::number(digits) + u'e' + QString::number(exponent);
    return NumberText::read(text);
}

} // namespace

// Every shown number against exact arithmetic: the cases above, random typed triples and
// random positions of the three scroll bars.
void TestRootsFactors::exactRoots_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");

    const double tiny = std::numeric_limits<double>::denorm_min();
    const double max = std::numeric_limits<double>::max();
    const double fixed[][3] = { { 1e-7, 1e8, 1e8 }, { 1, 1e17, 1e17 }, { 2e-8, 2.5e8, -1e8 },
        { 1e-200, 1e-200, 1e-200 }, { 1e-10, 1e300, 1e300 }, { 1, 1e200, 1 }, { 1e308, 1, 1 },
        { 1e154, 1e154, -4e153 }, { max, -max, max }, { tiny, 1, 1 }, { tiny, 1e-8, 1e308 },
        { 0.5, 1.3463068608444077e-312, 0 }, { 1e-300, 1e150, -1 }, { 98.4, 73.7, 13.8 },
        { 99.2, 76.4, 14.7 }, { 96, 91.2, 22.2 }, { 1e-6, 1, 250000 }, { 1e-8, 2, 1e8 },
        { 3, 7e6, 4e12 }, { 0, 1e-300, 1e300 } };
    for (const auto &t : fixed)
        QTest::addRow("%.17g, %.17g, %.17g", t[0], t[1], t[2]) << t[0] << t[1] << t[2];

    QRandomGenerator random(20);
    for (int k = 0; k < 2000; ++k) {
        const double a = typedValue(random), b = typedValue(random), c = typedValue(random);
        QTest::addRow("typed %d: %g, %g, %g", k, a, b, c) << a << b << c;
    }
    for (int k = 0; k < 2000; ++k) {
        const double a = NumberText::coefficientFromPosition(random.bounded(-999, 1000));
        const double b = NumberText::coefficientFromPosition(random.bounded(-999, 1000));
        const double c = NumberText::coefficientFromPosition(random.bounded(-999, 1000));
        QTest::addRow("scroll bars %d: %g, %g, %g", k, a, b, c) << a << b << c;
    }
}

void TestRootsFactors::exactRoots()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const QByteArray failure = ExactRoots::checkRootTexts(a, b, c);
    QVERIFY2(failure.isEmpty(), failure.constData());
}

QTEST_APPLESS_MAIN(TestRootsFactors)
#include "tst_rootsfactors.moc"
