// SPDX-License-Identifier: MIT
#include "explorer/graphsummary.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"
#include "tests/exactroots.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

// Checks the text that describes the graph of y = ax² + bx + c against fixed sentences, extreme
// inputs and exact arithmetic. Qt Test runs a slot whose name ends in _data before the slot it
// feeds, then runs that slot once per row, and QFETCH picks the values up by column name. The
// fixed rows pin whole sentences, while the exact test pulls the numbers out of a sentence with
// regular expressions and hands them to pointRight along with mpfr values. The slots share no
// members, so they can run alone or in any order.
class TestGraphSummary : public QObject {
    Q_OBJECT

private slots:
    void sentence_data();
    void sentence();
    void equation_data();
    void equation();
    void extremesStayInWords();
    void pointsAreExact_data();
    void pointsAreExact();
};

// Each row streams its values in column order: a, b, c, scale, sentence. The visible range reaches
// 10 times the scale each way, so scale 4 gives -40 to 40.
void TestGraphSummary::sentence_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("expected");

    const double huge = std::numeric_limits<double>::max();
    QTest::newRow("window opens") << 1.0 << 1.0 << 1.0 << 1.0
                                  << "Graph of y = x² + x + 1: opens upward, vertex at (-0.50, "
                                     "0.75), does not cross the x axis; visible range -10 to 10";
    // The discriminant is 9 - 4 = 5, so the roots are (-3 ± 2.236) / 2, which is -2.618 and
    // -0.382.
    QTest::newRow("two crossings, left first")
        << 1.0 << 3.0 << 1.0 << 1.0
        << "Graph of y = x² + 3x + 1: opens upward, vertex at (-1.50, -1.25), crosses the x axis "
           "at -2.62 and -0.38; visible range -10 to 10";
    // With a negative a, (-b - √d) / 2a is the right-hand root: -√6 / -6 = 0.41. The sentence
    // still has to name -0.41 first.
    QTest::newRow("downward, no b") << -3.0 << 0.0 << 0.5 << 1.0
                                    << "Graph of y = -3x² + 0.5: opens downward, vertex at (0.00, "
                                       "0.50), crosses the x axis at -0.41 and 0.41; visible range "
                                       "-10 to 10";
    QTest::newRow("downward, all negative")
        << -1.0 << -1.0 << -1.0 << 1.0
        << "Graph of y = -x² - x - 1: opens downward, vertex at (-0.50, -0.75), does not cross the "
           "x axis; visible range -10 to 10";
    // x1 = -0.375 exactly, a half: the crossing takes the same side as the root label.
    QTest::newRow("a crossing at a half, as its root")
        << 99.2 << 76.4 << 14.7 << 1.0
        << "Graph of y = 99.2x² + 76.4x + 14.7: opens upward, vertex at (-0.39, -0.01), crosses "
           "the x axis at -0.40 and -0.37; visible range -10 to 10";
    // b² = 4ac: the roots show a complex pair with 0.00i, the graph touches the axis.
    QTest::newRow("double root touches") << 1.0 << 2.0 << 1.0 << 1.0
                                         << "Graph of y = x² + 2x + 1: opens upward, vertex at "
                                            "(-1.00, 0.00), touches the x axis at -1.00; visible "
                                            "range -10 to 10";
    QTest::newRow("x² alone") << 1.0 << 0.0 << 0.0 << 1.0
                              << "Graph of y = x²: opens upward, vertex at (0.00, 0.00), touches "
                                 "the x axis at 0.00; visible range -10 to 10";
    QTest::newRow("line") << 0.0 << 2.0 << -1.0 << 1.0
                          << "Graph of y = 2x - 1: a straight line of slope 2, crosses the x axis "
                             "at 0.50; visible range -10 to 10";
    QTest::newRow("falling line through the origin")
        << 0.0 << -1.0 << 0.0 << 1.0
        << "Graph of y = -x: a straight line of slope -1, crosses the x axis at 0.00; visible "
           "range -10 to 10";
    // Here -c / b is -0 / 0.5, a negative zero in floating point. The text must say 0.00, without
    // a minus sign.
    QTest::newRow("fractional slope") << 0.0 << 0.5 << 0.0 << 1.0
                                      << "Graph of y = 0.5x: a straight line of slope 0.5, crosses "
                                         "the x axis at 0.00; visible range -10 to 10";
    // With a and b both zero there is no crossing point to compute, and c alone decides between
    // lying on the axis and never meeting it.
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 1.0
                              << "Graph of y = 0: a horizontal line, lies on the x axis; visible "
                                 "range -10 to 10";
    QTest::newRow("horizontal, in view") << 0.0 << 0.0 << 9.9 << 1.0
                                         << "Graph of y = 9.9: a horizontal line, does not cross "
                                            "the x axis; visible range -10 to 10";
    // y = 10 lies on the top edge, where no segment starts: nothing of it is drawn.
    QTest::newRow("horizontal, on the edge")
        << 0.0 << 0.0 << 10.0 << 1.0
        << "Graph of y = 10: a horizontal line, does not cross the x axis; it lies outside the "
           "visible range -10 to 10";
    QTest::newRow("horizontal, above") << 0.0 << 0.0 << 20.0 << 1.0
                                       << "Graph of y = 20: a horizontal line, does not cross the "
                                          "x axis; it lies outside the visible range -10 to 10";
    QTest::newRow("zoomed out") << 1.0 << 1.0 << 1.0 << 4.0
                                << "Graph of y = x² + x + 1: opens upward, vertex at (-0.50, "
                                   "0.75), does not cross the x axis; visible range -40 to 40";
    // Four zoom-ins: the parabola stays above y = 0.75, out of the window's ±0.625.
    QTest::newRow("zoomed in past the curve")
        << 1.0 << 1.0 << 1.0 << 0.0625
        << "Graph of y = x² + x + 1: opens upward, vertex at (-0.50, 0.75), does not cross the x "
           "axis; it lies outside the visible range -0.625 to 0.625";
    // The edge is 10 × 0.03125 = 0.3125, written with three significant digits as 0.313.
    QTest::newRow("zoomed in, in view") << 1.0 << 0.0 << 0.0 << 0.03125
                                        << "Graph of y = x²: opens upward, vertex at (0.00, 0.00), "
                                           "touches the x axis at 0.00; visible range -0.313 to "
                                           "0.313";
    // The two zoom limits check that the range switches to a short exponent form instead of a long
    // row of digits or zeros.
    QTest::newRow("farthest out") << 0.0 << 0.0 << 0.0 << PlotSampling::maxScale
                                  << "Graph of y = 0: a horizontal line, lies on the x axis; "
                                     "visible range -1.27E+31 to 1.27E+31";
    QTest::newRow("farthest in") << 0.0 << 0.0 << 0.0 << PlotSampling::minScale
                                 << "Graph of y = 0: a horizontal line, lies on the x axis; "
                                    "visible range -7.89E-30 to 7.89E-30";
    // b², 4a and 4ac overflow, the vertex and the roots do not.
    QTest::newRow("typed huge: b² overflows")
        << 1e300 << 1e300 << 1e300 << 1.0
        << "Graph of y = 1E+300x² + 1E+300x + 1E+300: opens upward, vertex at (-0.50, 7.5E+299), "
           "does not cross the x axis; it lies outside the visible range -10 to 10";
    // 4ac is 4e308, above the largest double of about 1.8e308. The vertex x is about -5e-309,
    // which must round to 0.00 and lose its sign.
    QTest::newRow("typed huge: 4ac overflows")
        << 1e308 << 1.0 << 1.0 << 1.0
        << "Graph of y = 1E+308x² + x + 1: opens upward, vertex at (0.00, 1.00), does not cross "
           "the x axis; visible range -10 to 10";
    // b² = 1e308 and 4ac = -1.6e308 each fit, but their difference, 2.6e308, does not. Scaled
    // down, the roots are (-1 ± √2.6) / 2, so -1.31 and 0.31.
    QTest::newRow("typed huge: b² - 4ac overflows")
        << 1e154 << 1e154 << -4e153 << 1.0
        << "Graph of y = 1E+154x² + 1E+154x - 4E+153: opens upward, vertex at (-0.50, -6.5E+153), "
           "crosses the x axis at -1.31 and 0.31; it lies outside the visible range -10 to 10";
    // The vertex height is 1 - 1e400 / 4, which no double can hold, so words replace the point.
    // The crossings remain finite: about -1e200 and -1e-200, the latter shown as 0.00.
    QTest::newRow("typed huge: the vertex overflows")
        << 1.0 << 1e200 << 1.0 << 1.0
        << "Graph of y = x² + 1E+200x + 1: opens upward, vertex too far out to name, crosses the x "
           "axis at -1E+200 and 0.00; visible range -10 to 10";
    // The crossing, -c / b, is about 1.8e608 and overflows, although both coefficients are finite.
    QTest::newRow("typed huge: far crossing")
        << 0.0 << 1e-300 << -huge << 1.0
        << "Graph of y = 1E-300x - 1.79769313486232E+308: a straight line of slope 1E-300, meets "
           "the x axis too far out to name; it lies outside the visible range -10 to 10";
    QTest::newRow("typed large: short points")
        << -1.0 << 0.0 << 4e40 << 1.0
        << "Graph of y = -x² + 4E+40: opens downward, vertex at (0.00, 4E+40), crosses the x axis "
           "at -2E+20 and 2E+20; it lies outside the visible range -10 to 10";
    // This is the one row whose sentence gives up on the equation. The visible range is still
    // told, since it depends on the scale alone.
    QTest::newRow("not a number")
        << std::nan("") << 1.0 << 1.0 << 1.0
        << "Graph of an equation whose coefficients are too large to describe; visible range -10 "
           "to 10";
}

void TestGraphSummary::sentence()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, scale);
    QFETCH(QString, expected);
    QCOMPARE(GraphSummary::describe(a, b, c, scale), expected);
}

void TestGraphSummary::equation_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("expected");

    // A coefficient of 1 is dropped before x² and x, but the constant keeps its digit.
    QTest::newRow("ones") << 1.0 << 1.0 << 1.0 << "y = x² + x + 1";
    QTest::newRow("signs and fractions") << 0.5 << -0.7 << 12.3 << "y = 0.5x² - 0.7x + 12.3";
    QTest::newRow("minus one drops its digit") << -1.0 << -1.0 << -1.0 << "y = -x² - x - 1";
    QTest::newRow("no x²") << 0.0 << 2.0 << -1.0 << "y = 2x - 1";
    QTest::newRow("constant only") << 0.0 << 0.0 << -99.9 << "y = -99.9";
    // A leading minus stands tight against its term, whereas a minus between two terms has a space
    // on both sides.
    QTest::newRow("b alone leads") << 0.0 << -3.0 << 0.0 << "y = -3x";
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << "y = 0";
    // Negative zero compares equal to zero but prints with a sign in many formats, so a lost check
    // would show up as "-0".
    QTest::newRow("negative zero is zero") << -0.0 << -0.0 << -0.0 << "y = 0";
}

void TestGraphSummary::equation()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, expected);
    QCOMPARE(GraphSummary::equation(a, b, c), expected);
}

// Whatever a user types, the sentence is words and numbers: no "inf", no "nan".
void TestGraphSummary::extremesStayInWords()
{
    const double huge = std::numeric_limits<double>::max();
    // Dividing an ordinary number by the smallest positive double overflows to infinity, which
    // makes it as harsh an input as the largest one.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double values[] = { 0, 1, -1, tiny, -tiny, 1e200, -1e200, huge, -huge };
    const double scales[] = { PlotSampling::minScale, 1, PlotSampling::maxScale };
    // Nine values for each coefficient and three scales make 9 × 9 × 9 × 3 = 2187 sentences.
    for (double a : values) {
        for (double b : values) {
            for (double c : values) {
                for (double s : scales) {
                    const QString sentence = GraphSummary::describe(a, b, c, s);
                    const QByteArray where = QByteArray::number(a) + ", " + QByteArray::number(b)
                        + ", " + QByteArray::number(c) + " at " + QByteArray::number(s) + ": "
                        + sentence.toUtf8();
                    // The fallback for undescribable coefficients starts differently, so this also
                    // proves that each finite triple gets a real description.
                    QVERIFY2(sentence.startsWith(QLatin1String("Graph of y = ")), where);
                    QVERIFY2(!sentence.contains(QLatin1String("inf"), Qt::CaseInsensitive), where);
                    QVERIFY2(!sentence.contains(QLatin1String("nan"), Qt::CaseInsensitive), where);
                }
            }
        }
    }
}

namespace {

// Whether a point of the sentence names the exact value: two decimals as the root labels write
// them, or far out three significant digits.
bool pointRight(const QString &shown, mpfr_srcptr exact, QByteArray *why)
{
    static const QRegularExpression twoDecimals(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    // Two-decimal text goes to the same check as the root labels. Text such as 4E+40 does not
    // match and falls through to the looser test below.
    if (twoDecimals.match(shown).hasMatch())
        return ExactRoots::shownRight(shown, false, exact, why);
    *why = "exact " + ExactRoots::textOf(exact);
    const double value = NumberText::read(shown);
    const double wanted = mpfr_get_d(exact, MPFR_RNDN);
    // Rounding to three significant digits is off by at most half a unit in the third, which is
    // 0.5 % at worst: 1.005E+20 may appear as 1.00E+20. Below 1e15 the short form is refused,
    // however close it is.
    return std::abs(wanted) >= 1e15 && std::abs(value - wanted) <= 0.005 * std::abs(wanted);
}

} // namespace

// The vertex and the crossings of typed and scroll-bar triples against exact arithmetic.
void TestGraphSummary::pointsAreExact_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    // The root near -1 comes from -b + √(b² - 4ac), where the two terms differ by only 2e-7.
    // Doubles near 1e8 are about 1.5e-8 apart, so plain subtraction leaves hardly more than one
    // correct digit.
    QTest::newRow("1e-7, 1e8, 1e8") << 1e-7 << 1e8 << 1e8;
    // The near root is 0.4, but here √(b² - 4ac) exceeds b by only 1.6e-8, less than the step of
    // about 3e-8 between doubles of that size.
    QTest::newRow("2e-8, 2.5e8, -1e8") << 2e-8 << 2.5e8 << -1e8;
    // b² and 4ac are 1e-400 and 4e-400, and both underflow to zero. A naive discriminant would
    // then report a touching graph where there is no crossing.
    QTest::newRow("1e-200, 1e-200, 1e-200") << 1e-200 << 1e-200 << 1e-200;
    // The height is 4e12 - 49e12 / 12 = -83333333333.33. The leading digits cancel, yet both
    // decimals must still be right.
    QTest::newRow("vertex y cancels: 3, 7e6, 4e12") << 3.0 << 7e6 << 4e12;
    // In decimals b² = 4ac = 6084, but 15.6 has no exact binary value, so the stored doubles miss
    // equality by a hair.
    QTest::newRow("double root of the decimals") << 97.5 << 78.0 << 15.6;
    // The fixed seed repeats the same triples from run to run, so a failing row can be found again
    // by its name.
    QRandomGenerator random(21);
    // Builds a coefficient as typed text, such as -45e-3, and reads it with the program's own
    // reader. One in ten is zero, which brings in lines and missing terms. The upper bounds are
    // exclusive: one digit is 1 to 9, two digits are 10 to 99, and the exponent runs from -8 to 9.
    auto typed = [&random] {
        if (random.bounded(10) == 0)
            return 0.0;
        const int digits = random.bounded(2) == 0 ? random.bounded(1, 10) : random.bounded(10, 100);
        return NumberText::read((random.bounded(2) == 0 ? QStringLiteral("-") : QString())
            + QString::number(digits) + u'e' + QString::number(random.bounded(-8, 10)));
    };
    for (int k = 0; k < 1000; ++k) {
        const double a = typed(), b = typed(), c = typed();
        QTest::addRow("typed %d: %g, %g, %g", k, a, b, c) << a << b << c;
    }
    for (int k = 0; k < 1000; ++k) {
        // The upper bound is exclusive, so positions run from -999 to 999.
        const double a = NumberText::coefficientFromPosition(random.bounded(-999, 1000));
        const double b = NumberText::coefficientFromPosition(random.bounded(-999, 1000));
        const double c = NumberText::coefficientFromPosition(random.bounded(-999, 1000));
        QTest::addRow("scroll bars %d: %g, %g, %g", k, a, b, c) << a << b << c;
    }
}

// Takes one sentence apart and checks each number in it. Lines are settled first and return early;
// for parabolas the vertex comes before the crossings, because it exists whatever the discriminant
// is.
void TestGraphSummary::pointsAreExact()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const QString sentence = GraphSummary::describe(a, b, c, 1);
    const QByteArray where = sentence.toUtf8() + ": ";
    QByteArray why;
    static const QRegularExpression vertex(QStringLiteral("vertex at \\(([^,]+), ([^)]+)\\)"));
    static const QRegularExpression twice(
        QStringLiteral("crosses the x axis at (\\S+) and ([^;]+);"));
    // Both verbs are accepted because a sloping line crosses at its single point while a double
    // root touches there.
    static const QRegularExpression once(
        QStringLiteral("(?:crosses|touches) the x axis at ([^;]+);"));

    if (a == 0) {
        // A horizontal line has no vertex and no single crossing, so there is no point to check.
        if (b == 0)
            return;
        ExactRoots::Number root;
        mpfr_set_d(root.get(), -c, MPFR_RNDN);
        // The root of bx + c = 0, divided in mpfr so that the reference does not carry the
        // rounding of a double division.
        mpfr_div_d(root.get(), root.get(), b, MPFR_RNDN);
        const auto m = once.match(sentence);
        QVERIFY2(m.hasMatch(), where.constData());
        QVERIFY2(pointRight(m.captured(1), root.get(), &why), (where + why).constData());
        return;
    }

    const ExactRoots::Quadratic exact(a, b, c);
    const auto v = vertex.match(sentence);
    QVERIFY2(v.hasMatch(), where.constData());
    QVERIFY2(pointRight(v.captured(1), exact.vertexX.get(), &why), (where + why).constData());
    QVERIFY2(pointRight(v.captured(2), exact.vertexY.get(), &why), (where + why).constData());
    // With this flag set the sentence's choice between crossing, touching and missing the axis is
    // not judged, only the vertex above.
    if (exact.formUnclear)
        return;
    if (exact.formSign > 0) {
        const auto m = twice.match(sentence);
        QVERIFY2(m.hasMatch(), where.constData());
        // The sentence names the left crossing first, while x1 and x2 may come in either order,
        // for instance when a is negative.
        const bool ascending = mpfr_cmp(exact.x1.get(), exact.x2.get()) <= 0;
        mpfr_srcptr left = ascending ? exact.x1.get() : exact.x2.get();
        mpfr_srcptr right = ascending ? exact.x2.get() : exact.x1.get();
        QVERIFY2(pointRight(m.captured(1), left, &why), (where + why).constData());
        QVERIFY2(pointRight(m.captured(2), right, &why), (where + why).constData());
    } else if (exact.formSign == 0) {
        const auto m = once.match(sentence);
        // The pattern would also accept "crosses", so the verb is checked separately.
        QVERIFY2(m.hasMatch() && sentence.contains(QLatin1String("touches")), where.constData());
        QVERIFY2(pointRight(m.captured(1), exact.re.get(), &why), (where + why).constData());
    } else {
        QVERIFY2(sentence.contains(QLatin1String("does not cross the x axis")), where.constData());
    }
}

// Runs the tests without creating an application object, so what they call must work without one.
QTEST_APPLESS_MAIN(TestGraphSummary)
#include "tst_graphsummary.moc"
