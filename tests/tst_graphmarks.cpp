// SPDX-License-Identifier: MIT
// The points that matter on the graph, without any window: which points are marked for a table
// of equations and zoom factors, with their coordinates, the edge a point beyond the visible
// range is shown on, the vertex form and the axis of symmetry; the places of their labels
// (inside the box, clear of each other and of the captions); and the trace's steps and texts.

#include "explorer/graphmarks.h"
#include "explorer/graphtrace.h"
#include "explorer/labelplacement.h"
#include "explorer/plotsampling.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// Checks computed values and texts against expected ones, with no fixture and no state shared
// between the tests. A Quadratic goes through GraphMarks to give its points, and the same points
// are then handed to GraphTrace, which stops at them or names them; LabelPlacement is checked
// apart from these, on plain rectangles. Plot coordinates run ten to a unit of the equation with y
// growing downwards, and at a scale s the visible range reaches 10s units either side of the
// origin. The table-driven tests take their rows from the _data slot of the same name.
Q_DECLARE_METATYPE(GraphTrace::Step)

namespace {

// These words belong to the test's own notation and differ from the displayed names: "intercept"
// here, "y-intercept" in the texts checked further down.
QString kindName(GraphMarks::Kind kind)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a Kind is added; until then such a kind is written as an empty word.
    switch (kind) {
    case GraphMarks::Kind::Vertex:
        return QStringLiteral("vertex");
    case GraphMarks::Kind::Root:
        return QStringLiteral("root");
    case GraphMarks::Kind::YIntercept:
        return QStringLiteral("intercept");
    }
    return {};
}

// A point as one line: "root (1.00, 0.00) inside", "vertex (0.00, -30.00) below".
QString written(const GraphMarks::Point &point)
{
    // Horizontal before vertical: a point beyond both edges reads "right+above", and the expected
    // rows depend on that order.
    QStringList edges;
    if (point.beyondX != 0)
        edges << (point.beyondX < 0 ? QStringLiteral("left") : QStringLiteral("right"));
    // Negative means above because plot coordinates grow downwards, the opposite of the equation's
    // y.
    if (point.beyondY != 0)
        edges << (point.beyondY < 0 ? QStringLiteral("above") : QStringLiteral("below"));
    return kindName(point.kind) + u' ' + GraphMarks::coordinates(point) + u' '
        + (edges.isEmpty() ? QStringLiteral("inside") : edges.join(u'+'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table, and its partner runs once for each row.
class TestGraphMarks : public QObject {
    Q_OBJECT

private slots:
    void pointsThatMatter_data();
    void pointsThatMatter();
    void markedPointsLieOnTheEdgeTheyAreBeyond();
    void onlyWhatIsSwitchedOn();
    void vertexFormAndAxis_data();
    void vertexFormAndAxis();
    void describedForAScreenReader();

    void labelsStayInsideAndApart();
    void labelsPreferPlacesThatCrossNothing();
    void labelTooLargeStaysInTheArea();

    void traceSteps_data();
    void traceSteps();
    void traceSnapsAndNames_data();
    void traceSnapsAndNames();
};

void TestGraphMarks::pointsThatMatter_data()
{
    // Values are streamed into a row in column order and must have exactly the column's type,
    // hence 1.0 and not 1, which would be an int.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("points");

    // The order is part of the expectation: vertex, then the roots from left to right, then the
    // y-intercept. Here the vertex is at x = 3/2, and y = 2 - 9/4 = -0.25.
    QTest::newRow("two roots") << 1.0 << -3.0 << 2.0 << 1.0
                               << QStringList { "vertex (1.50, -0.25) inside",
                                      "root (1.00, 0.00) inside", "root (2.00, 0.00) inside",
                                      "intercept (0.00, 2.00) inside" };
    QTest::newRow("double root, once")
        << 1.0 << 2.0 << 1.0 << 1.0
        << QStringList { "vertex (-1.00, 0.00) inside", "root (-1.00, 0.00) inside",
               "intercept (0.00, 1.00) inside" };
    QTest::newRow("no real root") << 1.0 << 1.0 << 1.0 << 1.0
                                  << QStringList { "vertex (-0.50, 0.75) inside",
                                         "intercept (0.00, 1.00) inside" };
    QTest::newRow("straight line: root and intercept")
        << 0.0 << 2.0 << -4.0 << 1.0
        << QStringList { "root (2.00, 0.00) inside", "intercept (0.00, -4.00) inside" };
    QTest::newRow("constant: intercept only")
        << 0.0 << 0.0 << 3.0 << 1.0 << QStringList { "intercept (0.00, 3.00) inside" };
    // At scale 1 the range is -10 to 10, so y = -30 is below it, while the roots at ±√30 = ±5.48
    // are in view.
    QTest::newRow("vertex below the visible range")
        << 1.0 << 0.0 << -30.0 << 1.0
        << QStringList { "vertex (0.00, -30.00) below", "root (-5.48, 0.00) inside",
               "root (5.48, 0.00) inside", "intercept (0.00, -30.00) below" };
    // The vertex is at x = 30/2 = 15 and y = 225, beyond two edges at once. The origin is both a
    // root and the y-intercept, and is listed once for each.
    QTest::newRow("vertex right of and above the range")
        << -1.0 << 30.0 << 0.0 << 1.0
        << QStringList { "vertex (15.00, 225.00) right+above", "root (0.00, 0.00) inside",
               "root (30.00, 0.00) right", "intercept (0.00, 0.00) inside" };
    QTest::newRow("zoomed out to the end")
        << 1.0 << -3.0 << 2.0 << PlotSampling::maxScale
        << QStringList { "vertex (1.50, -0.25) inside", "root (1.00, 0.00) inside",
               "root (2.00, 0.00) inside", "intercept (0.00, 2.00) inside" };
    // A root keeps y = 0, which is in range at any zoom, so it is beyond the right edge alone. The
    // vertex is below as well, so the range here must reach less than 0.25 from the origin.
    QTest::newRow("zoomed in to the end")
        << 1.0 << -3.0 << 2.0 << PlotSampling::minScale
        << QStringList { "vertex (1.50, -0.25) right+below", "root (1.00, 0.00) right",
               "root (2.00, 0.00) right", "intercept (0.00, 2.00) above" };
    // A root beyond a double is shown at the edge, in words.
    QTest::newRow("root too large")
        << 1e-10 << 1e300 << 1e300 << 1.0
        << QStringList { "vertex (too large, too large) left+below", "root (too large, 0.00) left",
               "root (-1.00, 0.00) inside", "intercept (0.00, 1E+300) above" };
}

void TestGraphMarks::pointsThatMatter()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, scale);
    QFETCH(QStringList, points);
    QStringList found;
    for (const GraphMarks::Point &point : GraphMarks::allPoints(Quadratic::of(a, b, c), scale))
        found << written(point);
    // Comparing whole lists also catches a missing, extra or reordered point, not just a wrong
    // coordinate.
    QCOMPARE(found, points);
}

// Inside, a point is marked where it is; beyond, on the edge, at its other coordinate while
// that is in range.
void TestGraphMarks::markedPointsLieOnTheEdgeTheyAreBeyond()
{
    const std::vector<GraphMarks::Point> points
        = GraphMarks::allPoints(Quadratic::of(1, 0, -30), 1);
    // QCOMPARE leaves the test when it fails, so the indexing below is not reached with fewer
    // points.
    QCOMPARE(points.size(), std::size_t(4));
    QCOMPARE(points[0].plotX, 0.0);
    QCOMPARE(points[0].plotY, 100.0); // the bottom edge: y = -30 would be at 300
    // Doubles are compared with a relative tolerance, which lets the computed root differ in its
    // last digits. Where 0.0 is expected there is no such slack.
    QCOMPARE(points[1].plotX, -10 * std::sqrt(30.0));
    QCOMPARE(points[1].plotY, 0.0);

    // At scale 0.5 the edges are at ±50. The vertex (15, 225) would be at (150, -2250), so both
    // coordinates are brought to an edge: the right one and, with y downwards, the top one at -50.
    const std::vector<GraphMarks::Point> far = GraphMarks::allPoints(Quadratic::of(-1, 30, 0), 0.5);
    QCOMPARE(far[0].plotX, 50.0);
    QCOMPARE(far[0].plotY, -50.0);
}

void TestGraphMarks::onlyWhatIsSwitchedOn()
{
    // Both roots (1 and 2), a vertex and a y-intercept exist for this equation, so whatever is
    // absent below is absent because its switch is off.
    const Quadratic equation = Quadratic::of(1, -3, 2);
    GraphOverlays overlays;
    // Default-constructed overlays have everything off; assigning {} further down returns to that
    // state, so that switches set earlier don't carry over.
    QVERIFY(GraphMarks::points(equation, overlays, 1).empty());
    overlays.roots = true;
    std::vector<GraphMarks::Point> points = GraphMarks::points(equation, overlays, 1);
    QCOMPARE(points.size(), std::size_t(2));
    QVERIFY(points[0].kind == GraphMarks::Kind::Root && points[1].kind == GraphMarks::Kind::Root);
    overlays = {};
    overlays.vertexAndAxis = true;
    overlays.yIntercept = true;
    points = GraphMarks::points(equation, overlays, 1);
    QCOMPARE(points.size(), std::size_t(2));
    QVERIFY(points[0].kind == GraphMarks::Kind::Vertex);
    QVERIFY(points[1].kind == GraphMarks::Kind::YIntercept);
    // A straight line has no vertex to switch on.
    overlays = {};
    overlays.vertexAndAxis = true;
    QVERIFY(GraphMarks::points(Quadratic::of(0, 2, 1), overlays, 1).empty());
}

void TestGraphMarks::vertexFormAndAxis_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("axis");
    // With h = -b/2a and k = c - b²/4a, this gives h = -0.5 and k = 1 - 0.25 = 0.75. The bracket
    // shows minus h, hence "x + 0.50", and a factor of 1 is not written.
    QTest::newRow("start-up") << 1.0 << 1.0 << 1.0 << QStringLiteral("y = (x + 0.50)² + 0.75")
                              << QStringLiteral("x = -0.50");
    // h = -4/-4 = 1 and k = -5 + 16/8 = -3. The sign of k becomes the operator, "- 3.00" and not
    // "+ -3.00".
    QTest::newRow("negative a, h and k")
        << -2.0 << 4.0 << -5.0 << QStringLiteral("y = -2(x - 1.00)² - 3.00")
        << QStringLiteral("x = 1.00");
    // An h of zero drops the bracket and a k of zero drops the last term, but the axis is still
    // written out as x = 0.00.
    QTest::newRow("vertex at the origin")
        << 3.0 << 0.0 << 0.0 << QStringLiteral("y = 3x²") << QStringLiteral("x = 0.00");
    QTest::newRow("on the x axis")
        << 1.0 << -2.0 << 1.0 << QStringLiteral("y = (x - 1.00)²") << QStringLiteral("x = 1.00");
    QTest::newRow("a in tenths, on the y axis")
        << -0.5 << 0.0 << 2.0 << QStringLiteral("y = -0.5x² + 2.00") << QStringLiteral("x = 0.00");
    QTest::newRow("straight line") << 0.0 << 1.0 << 1.0 << QString() << QString();
    // h = -1e300/2e-300 overflows a double. No vertex form can be written then, while the axis
    // still says so in words.
    QTest::newRow("vertex too large")
        << 1e-300 << 1e300 << 0.0 << QString() << QStringLiteral("x = too large");
}

void TestGraphMarks::vertexFormAndAxis()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, form);
    QFETCH(QString, axis);
    const Quadratic equation = Quadratic::of(a, b, c);
    // A straight line expects an empty text for both; QCOMPARE treats a null and an empty QString
    // as equal.
    QCOMPARE(GraphMarks::vertexForm(equation), form);
    QCOMPARE(GraphMarks::axisOfSymmetry(equation), axis);
}

void TestGraphMarks::describedForAScreenReader()
{
    const Quadratic equation = Quadratic::of(1, -3, 2);
    GraphOverlays overlays;
    // With nothing switched on the description is empty, without even the word "Marked".
    QCOMPARE(GraphMarks::describe(equation, overlays), QString());
    overlays.vertexAndAxis = overlays.roots = overlays.yIntercept = true;
    overlays.keptCurve = GraphOverlays::Curve { 1, 1, 1 };
    QCOMPARE(GraphMarks::describe(equation, overlays),
        QStringLiteral("Marked: vertex (1.50, -0.25), y = (x - 1.50)² - 0.25, axis of symmetry "
                       "x = 1.50; roots (1.00, 0.00) and (2.00, 0.00); y-intercept (0.00, 2.00); "
                       "kept curve y = x² + x + 1."));
    overlays = {};
    overlays.roots = true;
    // Roots switched on for an equation without any are reported in words, although nothing is
    // marked on the graph for them.
    QCOMPARE(GraphMarks::describe(Quadratic::of(1, 1, 1), overlays),
        QStringLiteral("Marked: no real roots."));
    QCOMPARE(GraphMarks::describe(Quadratic::of(0, 2, -4), overlays),
        QStringLiteral("Marked: root (2.00, 0.00)."));
}

// Many labels at random points of the plot box, among the box's captions: every one wholly
// inside the box and clear of the others and of the captions, while there is room.
void TestGraphMarks::labelsStayInsideAndApart()
{
    const QRectF area(0, 0, 200, 199);
    // The caption and the four axis letters of the plot box.
    const std::vector<QRectF> captions = { { 0, 0, 78, 14 }, { 92, 0, 17, 23 }, { 92, 176, 17, 23 },
        { 0, 92, 20, 17 }, { 177, 92, 23, 17 } };
    // A fixed seed gives the same sequence of numbers on each run, so the round named in a failure
    // can be reproduced.
    QRandomGenerator random(24);
    for (int round = 0; round < 200; ++round) {
        std::vector<LabelPlacement::Label> labels;
        const int count = 1 + random.bounded(6);
        for (int i = 0; i < count; ++i) {
            // The upper bound of bounded() is excluded: x runs from 0 to 200 and y from 0 to 199,
            // so points on the edges and in the corners of the area occur too.
            const QPointF anchor(random.bounded(201), random.bounded(200));
            // Widths run from 30 to 99. The first label is taller than the rest, so places of
            // unequal height have to fit together.
            const QSizeF size(30 + random.bounded(70), i == 0 ? 27 : 14);
            labels.push_back({ anchor, size });
        }
        // Places come back in the order of the labels, which the comparisons by index rely on. The
        // third argument holds rectangles to keep clear of, the last one lines.
        const std::vector<QRectF> places = LabelPlacement::place(labels, area, captions, {});
        QCOMPARE(places.size(), labels.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QRectF &place = places[i];
            // QRectF::contains accepts a place that touches the area's edge, and intersects is
            // false for rectangles that merely share an edge, so labels may touch but not overlap.
            QVERIFY2(area.contains(place), qPrintable(QStringLiteral("round %1").arg(round)));
            // A label may be moved to fit but never shrunk, since its text would no longer fit its
            // place.
            QCOMPARE(place.size(), labels[i].size);
            for (const QRectF &caption : captions)
                QVERIFY(!place.intersects(caption));
            // Comparing with the earlier places is enough to check each pair once.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!place.intersects(places[j]),
                    qPrintable(
                        QStringLiteral("round %1, labels %2 and %3").arg(round).arg(i).arg(j)));
        }
    }
}

void TestGraphMarks::labelsPreferPlacesThatCrossNothing()
{
    const QRectF area(0, 0, 200, 199);
    const QSizeF size(60, 14);
    // Free all round, a label goes above and to the right of its point.
    const QRectF free = LabelPlacement::place({ { { 100, 100 }, size } }, area, {}, {}).front();
    // A QRectF's bottom is its top plus its height, with no pixel taken off as in QRect, so the
    // gap can be compared exactly.
    QCOMPARE(free.bottomLeft(),
        QPointF(100 + LabelPlacement::gapPixels, 100 - LabelPlacement::gapPixels));
    // By the right edge it is moved inside, not over its point.
    const QRectF byEdge = LabelPlacement::place({ { { 195, 100 }, size } }, area, {}, {}).front();
    // Moved back to the right edge, the label spans x = 140 to 200 and so passes over the point's
    // x of 195. What keeps it off the point is its height alone, hence the check of its bottom.
    QCOMPARE(byEdge.right(), area.right());
    QVERIFY(byEdge.bottom() < 100);
    // In a corner, with the places above taken, it still keeps clear of the point.
    const QRectF corner
        = LabelPlacement::place({ { { 198, 2 }, size } }, area, { QRectF(100, 0, 100, 1) }, {})
              .front();
    QVERIFY(area.contains(corner));
    // Contains counts the edges as inside, so a label that just touches the point fails too.
    QVERIFY(!corner.contains(QPointF(198, 2)));
    // A vertical line through the places on the right sends it to the left.
    const LabelPlacement::Path line { QLineF(130, 0, 130, 199) };
    const QRectF crossed
        = LabelPlacement::place({ { { 100, 100 }, size } }, area, {}, { line }).front();
    // The label must end left of the point, and by the next check lie wholly above or below its
    // level, not beside it.
    QVERIFY(crossed.right() <= 100);
    QVERIFY(crossed.bottom() <= 100 || crossed.top() >= 100);
}

void TestGraphMarks::labelTooLargeStaysInTheArea()
{
    const QRectF area(0, 0, 200, 199);
    const QRectF place
        = LabelPlacement::place({ { { 190, 190 }, { 150, 60 } } }, area, {}, {}).front();
    QVERIFY(area.contains(place));
    // Larger than the whole area: its left and top edges stay inside.
    const QRectF huge
        = LabelPlacement::place({ { { 190, 190 }, { 400, 20 } } }, area, {}, {}).front();
    // The width of 400 cannot fit in 200, so the overhang goes to the right, where the end of a
    // text is lost and not its beginning.
    QCOMPARE(huge.left(), 0.0);
    QVERIFY(huge.top() >= 0 && huge.bottom() <= area.bottom());
}

void TestGraphMarks::traceSteps_data()
{
    QTest::addColumn<double>("x");
    // Step can be a column, and be read back by QFETCH, because it is declared as a metatype at
    // the top.
    QTest::addColumn<GraphTrace::Step>("step");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("expected");
    using enum GraphTrace::Step;
    QTest::newRow("tenth right") << 0.0 << TenthRight << 1.0 << 0.1;
    QTest::newRow("tenth left") << 0.0 << TenthLeft << 1.0 << -0.1;
    // A step goes to the next whole tenth and doesn't add one: 0.37 becomes 0.4, not 0.47.
    QTest::newRow("tenth right to the next tenth") << 0.37 << TenthRight << 1.0 << 0.4;
    QTest::newRow("tenth left to the next tenth") << 0.37 << TenthLeft << 1.0 << 0.3;
    // As doubles, 0.1 + 0.2 is slightly more than 0.3. The step must still land on 0.4.
    QTest::newRow("tenth after a sum of tenths") << 0.1 + 0.2 << TenthRight << 1.0 << 0.4;
    QTest::newRow("division right") << 0.37 << DivisionRight << 1.0 << 1.0;
    QTest::newRow("division left") << -2.0 << DivisionLeft << 1.0 << -3.0;
    QTest::newRow("home") << 3.0 << LeftEdge << 1.0 << -10.0;
    QTest::newRow("end, zoomed out") << 3.0 << RightEdge << 4.0 << 40.0;
    QTest::newRow("stops at the edge") << 9.95 << DivisionRight << 1.0 << 10.0;
    // The scale is 1/128, so the edge is at 10/128 = 0.078125, nearer than a tenth; the step ends
    // there.
    QTest::newRow("zoomed in, a tenth is beyond") << 0.0 << TenthLeft << 0x1p-7 << -0.078125;
    // A tenth step stops at a point that matters on its way, such as the root -0.38 of
    // x² + 3x + 1, and goes on from there.
    const double root = Quadratic::of(1, 3, 1).crossings()[1].value;
    // Index 1 is the greater root, (-3 + √5)/2 = -0.38. It comes before the next tenth, -0.4, on
    // the way left from -0.3.
    QTest::newRow("stops at a root") << -0.3 << TenthLeft << 1.0 << root;
    QTest::newRow("goes on from it") << root << TenthLeft << 1.0 << -0.4;
    // The vertex is at -1.5, between the two divisions, and doesn't stop the larger step.
    QTest::newRow("a division passes over the vertex") << -1.0 << DivisionLeft << 1.0 << -2.0;
}

void TestGraphMarks::traceSteps()
{
    QFETCH(double, x);
    QFETCH(GraphTrace::Step, step);
    QFETCH(double, scale);
    QFETCH(double, expected);
    // The rows share this equation, with its vertex at -1.5, roots at -2.62 and -0.38 and
    // y-intercept at 0. A new row with a tenth step has to allow for a stop at one of them.
    const auto points = GraphMarks::allPoints(Quadratic::of(1, 3, 1), scale);
    QCOMPARE(GraphTrace::stepped(x, step, scale, points), expected);
}

void TestGraphMarks::traceSnapsAndNames_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("reach");
    QTest::addColumn<QString>("text");
    QTest::newRow("the curve's point") << 1.0 << 0.0 << QStringLiteral("(1.00, 3.00)");
    // A reach of 0 still names a point when x is exactly on it.
    QTest::newRow("on the vertex") << -0.5 << 0.0 << QStringLiteral("vertex (-0.50, 0.75)");
    // The distance is 0.03: inside a reach of 0.05, outside the 0.02 of the next row. Once
    // snapped, the text gives the vertex's own coordinates, not those at -0.47.
    QTest::newRow("near the vertex, within reach")
        << -0.47 << 0.05 << QStringLiteral("vertex (-0.50, 0.75)");
    QTest::newRow("near the vertex, out of reach")
        << -0.47 << 0.02 << QStringLiteral("(-0.47, 0.75)");
    QTest::newRow("the y-intercept") << 0.01 << 0.05 << QStringLiteral("y-intercept (0.00, 1.00)");
    // Both points are within 0.4, the vertex at 0.3 and the y-intercept at 0.2. The nearer one
    // wins although the vertex comes first in the list.
    QTest::newRow("the nearer of two") << -0.2 << 0.4 << QStringLiteral("y-intercept (0.00, 1.00)");
    // x itself fits a double, but its square, 1e400, does not, so y alone is given in words.
    QTest::newRow("too large") << 1e200 << 0.0 << QStringLiteral("(1E+200, too large)");
}

void TestGraphMarks::traceSnapsAndNames()
{
    QFETCH(double, x);
    QFETCH(double, reach);
    QFETCH(QString, text);
    const Quadratic equation = Quadratic::of(1, 1, 1);
    const GraphTrace::Point point
        = GraphTrace::at(x, equation, GraphMarks::allPoints(equation, 1), reach);
    QCOMPARE(GraphTrace::text(point), text);
}

// No application object is created, so what is tested here must not come to need one, as widgets
// do. The moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_APPLESS_MAIN(TestGraphMarks)
#include "tst_graphmarks.moc"
