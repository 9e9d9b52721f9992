#include "explorer/rootsfactors.h"

#include <QTest>

#include <limits>

class TestRootsFactors : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void overflowSaysSoInWords_data();
    void overflowSaysSoInWords();
};

void TestRootsFactors::texts_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("factors");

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
    QTest::newRow("tiny negative root prints 0.00") << 1.0 << 0.001 << 0.0 << "x1 = 0.00"
                                                    << "x2 = 0.00"
                                                    << "(x  - 0.00)(x  + 0.00)";
    // An edge fuzz_rootsfactors brought up: b² underflows to 0 in double, so b² <= 4ac and the
    // complex form is shown, although the exact b² - 4ac is positive.
    QTest::newRow("b squared underflows")
        << 0.5 << 1.3463068608444077e-312 << 0.0 << "x1 = 0.00 + 0.00i"
        << "x2 = 0.00 - 0.00i"
        << "0.5(x  + 0.00 - 0.00i)(x  + 0.00 + 0.00i)";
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

void TestRootsFactors::overflowSaysSoInWords_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    const double max = std::numeric_limits<double>::max();
    QTest::newRow("b squared") << 1.0 << 1e200 << 1.0;
    QTest::newRow("4ac") << 1e300 << 1.0 << 1e300;
    QTest::newRow("quotient of a line") << 0.0 << 1e-300 << 1e300;
    QTest::newRow("real roots") << 1e-300 << 1e150 << -1.0;
    QTest::newRow("complex pair") << 1e-300 << 1e10 << 1e300;
    QTest::newRow("largest values") << max << -max << max;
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
    QVERIFY2(texts.firstRoot.contains(QLatin1String("too large")), qPrintable(texts.firstRoot));
}

QTEST_APPLESS_MAIN(TestRootsFactors)
#include "tst_rootsfactors.moc"
