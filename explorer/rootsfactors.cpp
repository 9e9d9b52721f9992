#include "explorer/rootsfactors.h"

#include "explorer/decimaltext.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString tooLarge(const char *text)
{
    return QCoreApplication::translate("RootsAndFactors", text);
}

// Joins the bracket text with its prefix: a itself is written in front of the brackets,
// except when it is 1.
QString withPrefix(double a, const QString &brackets)
{
    return a == 1 ? brackets : DecimalText::number(a) + brackets;
}

} // namespace

RootsAndFactors RootsAndFactors::compute(double a, double b, double c)
{
    const QString x1Is = QStringLiteral("x1 = ");
    const QString x2Is = QStringLiteral("x2 = ");
    RootsAndFactors out;

    // A straight line: its one root, if it has one.
    if (a == 0) {
        if (b != 0) {
            const double root = -c / b;
            out.firstRoot = std::isfinite(root)
                ? x1Is + DecimalText::fixed2(root)
                : tooLarge(QT_TRANSLATE_NOOP("RootsAndFactors", "x1 = too large"));
        }
        return out;
    }

    const double bSquared = std::pow(b, 2);
    const double fourAC = (4 * a) * c;
    const RootsAndFactors overflow { tooLarge(
                                         QT_TRANSLATE_NOOP("RootsAndFactors", "x1 = too large")),
        tooLarge(QT_TRANSLATE_NOOP("RootsAndFactors", "x2 = too large")),
        tooLarge(QT_TRANSLATE_NOOP("RootsAndFactors", "Too large to factor")) };
    if (!std::isfinite(bSquared) || !std::isfinite(fourAC))
        return overflow;

    if (fourAC >= bSquared) {
        // A complex pair (an imaginary part of 0.00 when b² = 4ac exactly).
        const double r = -0.5 * b / a;
        const double m = 0.5 * std::sqrt(fourAC - bSquared) / a;
        if (!std::isfinite(r) || !std::isfinite(m))
            return overflow;
        const QString im = DecimalText::fixed2(std::abs(m)) + u'i';
        QString brackets;
        if (r != 0) {
            out.firstRoot = x1Is + DecimalText::fixed2(r) + QStringLiteral(" + ") + im;
            out.secondRoot = x2Is + DecimalText::fixed2(r) + QStringLiteral(" - ") + im;
            const QString s1 = r >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
            const QString re = DecimalText::fixed2(std::abs(r));
            brackets = QStringLiteral("(x ") + s1 + re + QStringLiteral(" - ") + im + u')'
                + QStringLiteral("(x ") + s1 + re + QStringLiteral(" + ") + im + u')';
        } else {
            out.firstRoot = x1Is + im;
            out.secondRoot = QStringLiteral("x2 =  - ") + im;
            brackets = QStringLiteral("(x ") + QStringLiteral(" - ") + im + u')'
                + QStringLiteral("(x ") + QStringLiteral(" + ") + im + u')';
        }
        out.factors = withPrefix(a, brackets);
        return out;
    }

    // Two real roots.
    const double root = std::sqrt(bSquared - fourAC);
    const double x1 = -0.5 * b / a + 0.5 * root / a;
    const double x2 = -0.5 * b / a - 0.5 * root / a;
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return overflow;
    out.firstRoot = x1Is + DecimalText::fixed2(x1);
    out.secondRoot = x2Is + DecimalText::fixed2(x2);
    const QString s1 = x1 >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString s2 = x2 >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    out.factors = withPrefix(a,
        QStringLiteral("(x ") + s1 + DecimalText::fixed2(std::abs(x1)) + u')'
            + QStringLiteral("(x ") + s2 + DecimalText::fixed2(std::abs(x2)) + u')');
    return out;
}
