#include "explorer/graphsummary.h"

#include "explorer/decimaltext.h"
#include "explorer/plotsampling.h"
#include "explorer/rootsfactors.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>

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

// A point of the graph with two decimals as the root labels write them; far out, where two
// decimals would mean dozens of digits, the short form.
QString point(double value)
{
    return std::abs(value) < 1e15 ? DecimalText::fixed2(value) : DecimalText::shortNumber(value);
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

// b²/(4a), the vertex's distance below c; where b² or 4a would overflow, computed on b and a
// scaled to [1, 2), so that it is infinite only where its own value exceeds a double.
double quarterSquareOver(double b, double a)
{
    const double bSquared = std::pow(b, 2);
    if ((std::isfinite(bSquared) && std::isfinite(4 * a)) || b == 0)
        return bSquared / (4 * a);
    const int bExponent = std::ilogb(b);
    const int aExponent = std::ilogb(a);
    const double scaled = std::pow(std::ldexp(b, -bExponent), 2) / (4 * std::ldexp(a, -aExponent));
    return std::ldexp(scaled, 2 * bExponent - aExponent);
}

QString parabolaClauses(double a, double b, double c)
{
    QStringList clauses { text(a > 0 ? upwardText : downwardText) };

    // Vertex and crossings from the same terms as the roots: x = r ± d.
    const RootTerms roots = RootTerms::of(a, b, c);
    const double r = roots.centre;
    const double vertexY = c - quarterSquareOver(b, a);
    if (std::isfinite(r) && std::isfinite(vertexY))
        clauses << text(vertexText).arg(point(r), point(vertexY));
    else
        clauses << text(vertexTooFarText);

    if (!std::isfinite(r)) {
        clauses << text(crossingsTooFarText);
    } else if (roots.discriminantSign < 0) {
        clauses << text(noCrossingText);
    } else if (roots.discriminantSign == 0) {
        clauses << text(touchesText).arg(point(r));
    } else {
        const double d = std::abs(roots.spread);
        if (std::isfinite(r - d) && std::isfinite(r + d))
            clauses << text(crossesTwiceText).arg(point(r - d), point(r + d));
        else
            clauses << text(crossingsTooFarText);
    }
    return clauses.join(QStringLiteral(", "));
}

QString lineClauses(double b, double c)
{
    if (b == 0)
        return text(horizontalText) + QStringLiteral(", ")
            + text(c == 0 ? onAxisText : noCrossingText);
    const QString slope = (b < 0 ? QStringLiteral("-") : QString()) + magnitude(b);
    const double root = -c / b;
    return text(lineText).arg(slope) + QStringLiteral(", ")
        + (std::isfinite(root) ? text(crossesOnceText).arg(point(root))
                               : text(crossingsTooFarText));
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

QString describe(double a, double b, double c, double scale)
{
    return describe(a, b, c, scale, !PlotSampling::curve(a, b, c, scale).empty());
}

QString describe(double a, double b, double c, double scale, bool curveDrawn)
{
    const QString half = DecimalText::shortNumber(10 * scale);
    const QString low = u'-' + half;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return text(hugeText).arg(text(rangeText).arg(low, half));

    const QString shape = a != 0 ? parabolaClauses(a, b, c) : lineClauses(b, c);
    const bool outside = !curveDrawn;
    const QString range = text(outside ? outsideText : rangeText).arg(low, half);
    return text(sentenceText).arg(equation(a, b, c), shape, range);
}

} // namespace GraphSummary
