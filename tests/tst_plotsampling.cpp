// SPDX-License-Identifier: MIT
#include "explorer/plotsampling.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace PlotSampling;

namespace {

bool insideWindow(const Line &line, double scale)
{
    const double half = 100 * scale;
    for (double v : { line.x1, line.y1, line.x2, line.y2 }) {
        if (!std::isfinite(v) || std::abs(v) > half * (1 + 1e-6))
            return false;
    }
    return true;
}

} // namespace

class TestPlotSampling : public QObject {
    Q_OBJECT

private slots:
    void firstPicture();
    void zoomTable_data();
    void zoomTable();
    void segmentsAlongAnEdgeAreLeftOut_data();
    void segmentsAlongAnEdgeAreLeftOut();
    void steepCurvesReachTheEdgesAlike_data();
    void steepCurvesReachTheEdgesAlike();
    void costStaysBoundedFarOutAndFarIn_data();
    void costStaysBoundedFarOutAndFarIn();
    void extremeCoefficientsNeverLeaveTheWindow_data();
    void extremeCoefficientsNeverLeaveTheWindow();
};

// x² + x + 1 at zoom 1: 62 segments, those starting at X = -3.6 … 2.5; the first enters at the
// top edge, the last leaves through it.
void TestPlotSampling::firstPicture()
{
    const std::vector<Line> lines = curve(1, 1, 1, 1);
    QCOMPARE(lines.size(), std::size_t(62));
    for (std::size_t k = 1; k < lines.size(); ++k)
        QCOMPARE(lines[k].x1, float(-36 + int(k)));
    // The segment from (-3.6, 10.36) to (-3.5, 9.75) starts outside and is cut at the top edge.
    const Line &first = lines.front();
    QCOMPARE(first.y1, -100.0f);
    QVERIFY(first.x1 > -36 && first.x1 < -35);
    QCOMPARE(first.x2, -35.0f);
    QCOMPARE(first.y2, -97.5f);
    // The last segment runs from (2.5, 9.75) towards (2.6, 10.36) and is cut at the top edge.
    const Line &last = lines.back();
    QCOMPARE(last.y1, -97.5f);
    QCOMPARE(last.y2, -100.0f);
    QVERIFY(last.x2 > 25 && last.x2 < 26);
    // Both cuts lie alike on either side of the axis of symmetry, X = -0.5.
    QVERIFY(std::abs((first.x1 + 5) + (last.x2 + 5)) < 1e-3);

    const Axes axes = PlotSampling::axes(1);
    QCOMPARE(axes.ticksPerHalfAxis, 10.0);
    QCOMPARE(axes.lines.size(), std::size_t(2 + 4 * 10));
    QVERIFY(axes.bands.empty());
}

void TestPlotSampling::zoomTable_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("firstSample");

    QTest::newRow("4") << 4.0 << 40 << 801 << -400.0;
    QTest::newRow("2") << 2.0 << 20 << 401 << -200.0;
    QTest::newRow("1") << 1.0 << 10 << 201 << -100.0;
    QTest::newRow("0.5") << 0.5 << 5 << 101 << -50.0;
    QTest::newRow("0.25") << 0.25 << 2 << 51 << -25.0;
    QTest::newRow("0.125") << 0.125 << 1 << 26 << -12.5;
    QTest::newRow("0.0625") << 0.0625 << 0 << 13 << -6.25;
}

void TestPlotSampling::zoomTable()
{
    QFETCH(double, scale);
    QFETCH(int, ticks);
    QFETCH(int, samples);
    QFETCH(double, firstSample);

    const Sampling sampling = samplingFor(scale);
    QCOMPARE(sampling.count, samples);
    QCOMPARE(sampling.start, firstSample);
    QCOMPARE(sampling.step, 1.0);

    const Axes axes = PlotSampling::axes(scale);
    QCOMPARE(axes.ticksPerHalfAxis, double(ticks));
    QCOMPARE(axes.lines.size(), std::size_t(2 + 4 * ticks));
    // The x axis spans the window, and each tick is one division long, centred on its axis.
    QCOMPARE(axes.lines[0].x1, float(-100 * scale));
    QCOMPARE(axes.lines[0].x2, float(100 * scale));
    for (std::size_t k = 2; k < axes.lines.size(); ++k) {
        const Line &tick = axes.lines[k];
        QCOMPARE(std::abs(tick.y1 - tick.y2) + std::abs(tick.x1 - tick.x2), 10.0f);
    }

    // A line lying inside the window everywhere (c = 0.5·s) gives one segment per sample,
    // the first starting exactly at -100·s.
    const std::vector<Line> flat = curve(0, 0, 0.5 * scale, scale);
    QCOMPARE(int(flat.size()), samples);
    QCOMPARE(flat.front().x1, float(firstSample));
}

void TestPlotSampling::segmentsAlongAnEdgeAreLeftOut_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("segments");

    QTest::newRow("c = 10 lies on the top edge") << 0.0 << 0.0 << 10.0 << 0;
    QTest::newRow("c = 9.9 is drawn across") << 0.0 << 0.0 << 9.9 << 201;
    QTest::newRow("c = -10 lies on the bottom edge") << 0.0 << 0.0 << -10.0 << 0;
    QTest::newRow("all zero lies on the x axis") << 0.0 << 0.0 << 0.0 << 201;
    QTest::newRow("c = 20 is outside") << 0.0 << 0.0 << 20.0 << 0;
    // From the bottom-left corner to the top-right one: the segments from the corners inward
    // are drawn, the last one (from the top-right corner outward) is not.
    QTest::newRow("line of slope 1") << 0.0 << 1.0 << 0.0 << 200;
}

void TestPlotSampling::segmentsAlongAnEdgeAreLeftOut()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QTEST(int(curve(a, b, c, 1).size()), "segments");
}

// A curve that enters the window from outside is drawn from the edge on: both ends of the chain
// lie on an edge, mirrored about the curve's centre, and the chain has no gap.
void TestPlotSampling::steepCurvesReachTheEdgesAlike_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("centreX"); // plot x of the axis of symmetry or the centre
    QTest::addColumn<float>("startY");
    QTest::addColumn<float>("endY");

    // 50(x - 3.55)²: both arms leave through the top edge.
    QTest::newRow("50(x - 3.55)²")
        << 50.0 << -355.0 << 630.125 << 1.0 << 35.5 << -100.0f << -100.0f;
    // y = 60x - 300 runs from the bottom edge to the top edge about (5, 0).
    QTest::newRow("60x - 300") << 0.0 << 60.0 << -300.0 << 1.0 << 50.0 << 100.0f << -100.0f;
    // Far out (about 2^60) a sample plus the step rounds away from the next sample: the chord
    // that ends at x = 0 once ended 6144 plot units to its right, and the chain came apart.
    const double far = 1.1529215046068716e+18;
    QTest::newRow("x² + x, about 2^60") << 1.0 << 1.0 << 1.7416761103965076e-77 << far << -5.0
                                        << float(-100 * far) << float(-100 * far);
}

void TestPlotSampling::steepCurvesReachTheEdgesAlike()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, scale);
    QFETCH(double, centreX);
    const std::vector<Line> lines = curve(a, b, c, scale);
    QVERIFY(lines.size() >= 2);
    QTEST(lines.front().y1, "startY");
    QTEST(lines.back().y2, "endY");
    const double before = centreX - lines.front().x1;
    const double after = lines.back().x2 - centreX;
    QVERIFY2(before > 0 && std::abs(before - after) < 1e-3 * scale,
        qPrintable(QStringLiteral("%1 before, %2 after the centre").arg(before).arg(after)));
    for (std::size_t k = 1; k < lines.size(); ++k) {
        QCOMPARE(lines[k].x1, lines[k - 1].x2);
        QCOMPARE(lines[k].y1, lines[k - 1].y2);
    }
}

void TestPlotSampling::costStaysBoundedFarOutAndFarIn_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("8") << 8.0;
    QTest::newRow("64") << 64.0;
    QTest::newRow("2^40") << std::ldexp(1.0, 40);
    QTest::newRow("largest") << maxScale;
    QTest::newRow("1/32") << 1.0 / 32;
    QTest::newRow("2^-40") << std::ldexp(1.0, -40);
    QTest::newRow("smallest") << minScale;
}

void TestPlotSampling::costStaysBoundedFarOutAndFarIn()
{
    QFETCH(double, scale);
    const Sampling sampling = samplingFor(scale);
    QVERIFY(sampling.count <= 801);
    QVERIFY(sampling.count >= 13);
    // The samples still cover the whole width of the window.
    QCOMPARE(sampling.start, -100 * scale);
    QVERIFY(sampling.start + sampling.count * sampling.step >= 100 * scale);

    const Axes axes = PlotSampling::axes(scale);
    QVERIFY(axes.lines.size() <= 2 + 4 * 100);
    if (axes.ticksPerHalfAxis > 100)
        QCOMPARE(axes.bands.size(), std::size_t(4));

    // A parabola through the origin is still drawn where it belongs.
    const std::vector<Line> lines = curve(1, 0, 0, scale);
    QVERIFY(!lines.empty());
    for (const Line &line : lines)
        QVERIFY(insideWindow(line, scale));
}

void TestPlotSampling::extremeCoefficientsNeverLeaveTheWindow_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    const double max = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("1e300") << 1e300 << 0.0 << 0.0;
    QTest::newRow("-1e308") << -1e308 << 0.0 << 0.0;
    QTest::newRow("steep line") << 0.0 << 1e308 << 0.0;
    QTest::newRow("largest") << max << max << -max;
    QTest::newRow("not a number") << nan << 1.0 << 1.0;
    QTest::newRow("infinite") << inf << 0.0 << 0.0;
    QTest::newRow("subnormal") << std::numeric_limits<double>::denorm_min() << 0.0 << 0.0;
}

void TestPlotSampling::extremeCoefficientsNeverLeaveTheWindow()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    for (double scale : { 1.0, 4.0, 0.0625, minScale, maxScale }) {
        for (const Line &line : curve(a, b, c, scale))
            QVERIFY2(insideWindow(line, scale), qPrintable(QString::number(scale)));
    }
}

QTEST_APPLESS_MAIN(TestPlotSampling)
#include "tst_plotsampling.moc"
