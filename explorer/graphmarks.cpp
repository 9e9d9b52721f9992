// SPDX-License-Identifier: MIT
#include "explorer/graphmarks.h"

#include "explorer/decimaltext.h"
#include "explorer/graphsummary.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// Turns the numbers of an equation into marks on the plot and into the words that go with them.
// Marks start in allPoints(), which places each one at the given scale and holds it to the window;
// points() filters that list by the overlays, and describe() builds its sentence from the filtered
// list. Coordinates in pairs, in the axis text and in the test for equal roots go through one
// helper, so they read alike. Nothing is kept between calls.
const char *const context = "GraphMarks";
const char *const tooLargeText = QT_TRANSLATE_NOOP("GraphMarks", "too large");
const char *const vertexText = QT_TRANSLATE_NOOP("GraphMarks", "vertex");
const char *const rootText = QT_TRANSLATE_NOOP("GraphMarks", "root");
const char *const interceptText = QT_TRANSLATE_NOOP("GraphMarks", "y-intercept");
// The screen reader's sentence: "Marked: <the parts joined by semicolons>."
const char *const markedText = QT_TRANSLATE_NOOP("GraphMarks", "Marked: %1.");
const char *const axisText = QT_TRANSLATE_NOOP("GraphMarks", "axis of symmetry %1");
const char *const rootsText = QT_TRANSLATE_NOOP("GraphMarks", "roots %1 and %2");
const char *const noRootsText = QT_TRANSLATE_NOOP("GraphMarks", "no real roots");
const char *const keptText = QT_TRANSLATE_NOOP("GraphMarks", "kept curve %1");
//: A point's coordinates, x and y, written as the language writes a pair of numbers.
const char *const pairText = QT_TRANSLATE_NOOP("GraphMarks", "(%1, %2)");

// The constants above are only marked for translation; the lookup happens here on each call, so a
// translator installed later takes effect. The context must match the one in the QT_TRANSLATE_NOOP
// lines, or the source text comes back.
QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

QString coordinate(const Quadratic::Value &value)
{
    return value.tooLarge ? text(tooLargeText)
                          : DecimalText::coordinate(value.value, value.plainValue);
}

// A coordinate of the equation as a plot coordinate inside the window -half..half, and the side
// it lies beyond. factor is 10 for x and -10 for y; an infinity (a value too large) lies beyond.
double marked(double value, double factor, double half, int &beyond)
{
    const double plot = value * factor;
    // A value exactly on the edge counts as inside. For x = 25 at scale 1, plot is 250 and half is
    // 100, so beyond becomes 1 and the mark stands at 100.
    beyond = plot < -half ? -1 : plot > half ? 1 : 0;
    return beyond < 0 ? -half : beyond > 0 ? half : plot;
}

GraphMarks::Point pointAt(
    GraphMarks::Kind kind, Quadratic::Value x, Quadratic::Value y, double scale)
{
    GraphMarks::Point point { kind, x, y };
    const double half = 100 * scale;
    point.plotX = marked(x.value, 10, half, point.beyondX);
    // Plot y grows downwards, hence the negative factor: at scale 1, y = 12 gives -120, which is
    // marked at -100 with beyondY -1, above the window.
    point.plotY = marked(y.value, -10, half, point.beyondY);
    return point;
}

bool isParabola(const Quadratic &equation)
{
    return equation.kind == Quadratic::Kind::RealRoots
        || equation.kind == Quadratic::Kind::ComplexRoots;
}

// A part of the vertex form, or nothing where it rounds to 0.00: " + 0.75", " - 3.00".
QString signedTerm(double value, const QString &plus, const QString &minus)
{
    const QString digits = DecimalText::coordinate(std::abs(value));
    // The test is on the rounded text, so -0.004 disappears instead of reading " - 0.00".
    if (digits == QLatin1String("0.00"))
        return {};
    return (value < 0 ? minus : plus) + digits;
}

} // namespace

namespace GraphMarks {

std::vector<Point> allPoints(const Quadratic &equation, double scale)
{
    std::vector<Point> out;
    if (equation.kind == Quadratic::Kind::NotFinite)
        return out;
    if (isParabola(equation))
        out.push_back(pointAt(Kind::Vertex, equation.vertexX, equation.vertexY, scale));
    // Two roots that read the same are one mark: a double root, or two that lie closer than
    // the coordinates show.
    QString previous;
    for (const Quadratic::Value &root : equation.crossings()) {
        const QString written = coordinate(root);
        // The crossings run from left to right, so comparing with the one before is enough. Of
        // 1.001 and 1.004, both written 1.00, the first keeps the mark.
        if (written == previous)
            continue;
        previous = written;
        out.push_back(pointAt(Kind::Root, root, {}, scale));
    }
    out.push_back(pointAt(Kind::YIntercept, {}, equation.yIntercept(), scale));
    return out;
}

std::vector<Point> points(const Quadratic &equation, const GraphOverlays &overlays, double scale)
{
    std::vector<Point> out;
    for (const Point &point : allPoints(equation, scale)) {
        // The last branch takes whatever is neither vertex nor root, so a new Kind would follow
        // the y-intercept's switch until it gets its own case.
        const bool on = point.kind == Kind::Vertex ? overlays.vertexAndAxis
            : point.kind == Kind::Root             ? overlays.roots
                                                   : overlays.yIntercept;
        if (on)
            out.push_back(point);
    }
    return out;
}

QString coordinates(const Quadratic::Value &x, const Quadratic::Value &y)
{
    // One arg() call fills both places in a single pass, so the first text is never searched for
    // placeholders.
    return text(pairText).arg(coordinate(x), coordinate(y));
}

QString vertexForm(const Quadratic &equation)
{
    if (!isParabola(equation) || equation.vertexX.tooLarge || equation.vertexY.tooLarge)
        return {};
    const double a = equation.a;
    QString form = QStringLiteral("y = ");
    if (a < 0)
        form += u'-';
    // A factor of 1 is left unwritten; its sign already stands. With a = -1, h = -2 and k = 0.001
    // the result is "y = -(x + 2.00)²".
    if (std::abs(a) != 1)
        form += DecimalText::number(std::abs(a));
    // -h in the bracket: x - h for h > 0.
    const QString shift
        = signedTerm(-equation.vertexX.value, QStringLiteral(" + "), QStringLiteral(" - "));
    form += shift.isEmpty() ? QStringLiteral("x\u00b2")
                            : QStringLiteral("(x") + shift + QStringLiteral(")\u00b2");
    return form + signedTerm(equation.vertexY.value, QStringLiteral(" + "), QStringLiteral(" - "));
}

QString axisOfSymmetry(const Quadratic &equation)
{
    if (!isParabola(equation))
        return {};
    // Unlike the vertex form, this is not empty for a vertex too far out: it then reads "x = too
    // large".
    return QStringLiteral("x = ") + coordinate(equation.vertexX);
}

QString name(Kind kind)
{
    switch (kind) {
    case Kind::Vertex:
        return text(vertexText);
    case Kind::Root:
        return text(rootText);
    case Kind::YIntercept:
        return text(interceptText);
    }
    return {};
}

QString describe(const Quadratic &equation, const GraphOverlays &overlays)
{
    QStringList parts;
    std::vector<Point> roots;
    // The scale affects only where points are marked, which the sentence does not use, so 1 serves
    // for any zoom.
    for (const Point &point : points(equation, overlays, 1)) {
        switch (point.kind) {
        case Kind::Vertex: {
            QStringList vertex { name(Kind::Vertex) + u' ' + coordinates(point) };
            if (const QString form = vertexForm(equation); !form.isEmpty())
                vertex << form;
            vertex << text(axisText).arg(axisOfSymmetry(equation));
            parts << vertex.join(QStringLiteral(", "));
            break;
        }
        case Kind::Root:
            // Roots are collected first because their wording depends on how many there are.
            roots.push_back(point);
            break;
        case Kind::YIntercept:
            parts << name(Kind::YIntercept) + u' ' + coordinates(point);
            break;
        }
    }
    // The switch is tested because an empty list alone cannot tell roots switched off from none
    // found.
    if (overlays.roots) {
        // The roots stand after the vertex, before the intercept, as on the graph.
        const qsizetype at = overlays.vertexAndAxis && isParabola(equation) ? 1 : 0;
        // Index 1 is valid because a parabola with its vertex switched on has already added one
        // part.
        if (roots.empty())
            parts.insert(at, text(noRootsText));
        else if (roots.size() == 1)
            parts.insert(at, name(Kind::Root) + u' ' + coordinates(roots[0]));
        else
            parts.insert(at, text(rootsText).arg(coordinates(roots[0]), coordinates(roots[1])));
    }
    if (overlays.keptCurve) {
        const GraphOverlays::Curve &kept = *overlays.keptCurve;
        parts << text(keptText).arg(GraphSummary::equation(kept.a, kept.b, kept.c));
    }
    // A trace adds no part, so with only the trace on the result is empty.
    if (parts.isEmpty())
        return {};
    return text(markedText).arg(parts.join(QStringLiteral("; ")));
}

} // namespace GraphMarks
