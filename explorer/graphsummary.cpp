// SPDX-License-Identifier: MIT
#include "explorer/graphsummary.h"

#include "explorer/decimaltext.h"
#include "explorer/plotsampling.h"
#include "explorer/quadratic.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The sentence's fixed texts.
const char *const context = "GraphSummary";
const char *const sentenceText = QT_TRANSLATE_NOOP("GraphSummary", "Graph of %1: %2; %3");
const char *const hugeText = QT_TRANSLATE_NOOP(
    "GraphSummary", "Graph of an equation whose coefficients are too large to describe; %1");
const char *const rangeText = QT_TRANSLATE_NOOP("GraphSummary", "visible range %1 to %2");
const char *const outsideText
    = QT_TRANSLATE_NOOP("GraphSummary", "it lies outside the visible range %1 to %2");
const char *const upwardText = QT_TRANSLATE_NOOP("GraphSummary", "opens upward");
const char *const downwardText = QT_TRANSLATE_NOOP("GraphSummary", "opens downward");
const char *const lineText = QT_TRANSLATE_NOOP("GraphSummary", "a straight line of slope %1");
const char *const horizontalText = QT_TRANSLATE_NOOP("GraphSummary", "a horizontal line");
const char *const vertexText = QT_TRANSLATE_NOOP("GraphSummary", "vertex at (%1, %2)");
const char *const vertexTooFarText
    = QT_TRANSLATE_NOOP("GraphSummary", "vertex too far out to name");
const char *const crossesTwiceText
    = QT_TRANSLATE_NOOP("GraphSummary", "crosses the x axis at %1 and %2");
const char *const crossesOnceText = QT_TRANSLATE_NOOP("GraphSummary", "crosses the x axis at %1");
const char *const touchesText = QT_TRANSLATE_NOOP("GraphSummary", "touches the x axis at %1");
const char *const noCrossingText = QT_TRANSLATE_NOOP("GraphSummary", "does not cross the x axis");
const char *const onAxisText = QT_TRANSLATE_NOOP("GraphSummary", "lies on the x axis");
const char *const crossingsTooFarText
    = QT_TRANSLATE_NOOP("GraphSummary", "meets the x axis too far out to name");

QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

// A coefficient's magnitude as the boxes write it, with its leading zero.
QString magnitude(double value)
{
    return DecimalText::number(std::abs(value));
}

// A point of the graph with two decimals as the root labels write them (a half hundredth on the
// same side); far out, where two decimals would mean dozens of digits, the short form.
QString point(const Quadratic::Value &number)
{
    return DecimalText::coordinate(number.value, number.plainValue);
}

// "x²", "-3x²", " + x", " - 0.5": one term of the equation, with the sign joined to the first.
QString term(double coefficient, const QString &power, bool first)
{
    const QString digits
        = std::abs(coefficient) == 1 && !power.isEmpty() ? QString() : magnitude(coefficient);
    if (first)
        return (coefficient < 0 ? QStringLiteral("-") : QString()) + digits + power;
    return (coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + digits + power;
}

// A value of the equation as a point's coordinate, or nothing when it is too large to name.
bool named(const Quadratic::Value &value)
{
    return !value.tooLarge;
}

QString parabolaClauses(const Quadratic &equation)
{
    QStringList clauses { text(equation.a > 0 ? upwardText : downwardText) };

    if (named(equation.vertexX) && named(equation.vertexY))
        clauses << text(vertexText).arg(point(equation.vertexX), point(equation.vertexY));
    else
        clauses << text(vertexTooFarText);

    // The same points as the roots: the crossings are the real roots from left to right, the
    // double root is where the parabola touches the axis.
    const std::vector<Quadratic::Value> crossings = equation.crossings();
    if (!std::all_of(crossings.begin(), crossings.end(), named))
        clauses << text(crossingsTooFarText);
    else if (crossings.empty())
        clauses << text(noCrossingText);
    else if (crossings.size() == 1)
        clauses << text(touchesText).arg(point(crossings[0]));
    else
        clauses << text(crossesTwiceText).arg(point(crossings[0]), point(crossings[1]));
    return clauses.join(QStringLiteral(", "));
}

QString lineClauses(const Quadratic &equation)
{
    if (equation.kind == Quadratic::Kind::Constant)
        return text(horizontalText) + QStringLiteral(", ")
            + text(equation.c == 0 ? onAxisText : noCrossingText);
    const double b = equation.b;
    const QString slope = (b < 0 ? QStringLiteral("-") : QString()) + magnitude(b);
    const Quadratic::Value root = equation.firstRoot;
    return text(lineText).arg(slope) + QStringLiteral(", ")
        + (named(root) ? text(crossesOnceText).arg(point(root)) : text(crossingsTooFarText));
}

} // namespace

namespace GraphSummary {

QString equation(double a, double b, double c)
{
    QString out = QStringLiteral("y = ");
    bool first = true;
    const struct {
        double coefficient;
        QString power;
    } terms[] = { { a, QStringLiteral("x\u00b2") }, { b, QStringLiteral("x") }, { c, QString() } };
    for (const auto &t : terms) {
        if (t.coefficient == 0)
            continue;
        out += term(t.coefficient, t.power, first);
        first = false;
    }
    return first ? out + u'0' : out;
}

QString visibleRange(double scale)
{
    const QString half = DecimalText::shortNumber(10 * scale);
    return text(rangeText).arg(u'-' + half, half);
}

QString describe(double a, double b, double c, double scale)
{
    return describe(a, b, c, scale, !PlotSampling::curve(a, b, c, scale).empty());
}

QString describe(double a, double b, double c, double scale, bool curveDrawn)
{
    return describe(Quadratic::of(a, b, c), scale, curveDrawn);
}

QString describe(const Quadratic &quadratic, double scale, bool curveDrawn)
{
    const double a = quadratic.a;
    const double b = quadratic.b;
    const double c = quadratic.c;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return text(hugeText).arg(visibleRange(scale));

    const QString shape = a != 0 ? parabolaClauses(quadratic) : lineClauses(quadratic);
    const QString half = DecimalText::shortNumber(10 * scale);
    const QString range
        = curveDrawn ? visibleRange(scale) : text(outsideText).arg(u'-' + half, half);
    return text(sentenceText).arg(equation(a, b, c), shape, range);
}

} // namespace GraphSummary
