#include "explorer/rootsfactors.h"

#include "explorer/decimaldigits.h"
#include "explorer/numbertext.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace {

QString tooLarge(const char *text)
{
    return QCoreApplication::translate("RootsAndFactors", text);
}

// Joins the bracket text with its prefix: a itself is written in front of the brackets,
// except when it is 1.
QString withPrefix(double a, const QString &brackets)
{
    return a == 1 ? brackets : RootsAndFactors::prefix(a) + brackets;
}

} // namespace

QString RootsAndFactors::fixed2(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0.00");

    // Fifteen significant digits first, so that a value that is a half in decimal (such as a
    // computed 0.12499999999999999) rounds as the decimal number does.
    const DecimalDigits decimal = DecimalDigits::of(std::abs(value));
    const std::string &digits = decimal.digits;
    const int exponent = decimal.exponent;

    // Keep the digits down to the hundredths; the next digit decides, a half going up.
    const int keep = exponent + 3;
    std::string kept;
    int next = 0;
    if (keep >= 0) {
        for (int k = 0; k < keep; ++k)
            kept += k < static_cast<int>(digits.size()) ? digits[k] : '0';
        next = keep < static_cast<int>(digits.size()) ? digits[keep] - '0' : 0;
    }
    if (kept.empty())
        kept += '0';
    if (next >= 5) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k];
    }
    while (kept.size() < 3)
        kept.insert(kept.begin(), '0');
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !zero ? "-" : "";
    out.append(kept, 0, kept.size() - 2);
    out += '.';
    out.append(kept, kept.size() - 2);
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString RootsAndFactors::prefix(double a)
{
    // The digits of the coefficient boxes, with the leading zero that a factor wants.
    QString digits = NumberText::digits(std::abs(a));
    if (digits.startsWith(u'.'))
        digits.prepend(u'0');
    return a < 0 ? u'-' + digits : digits;
}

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
                ? x1Is + fixed2(root)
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
        const QString im = fixed2(std::abs(m)) + u'i';
        QString brackets;
        if (r != 0) {
            out.firstRoot = x1Is + fixed2(r) + QStringLiteral(" + ") + im;
            out.secondRoot = x2Is + fixed2(r) + QStringLiteral(" - ") + im;
            const QString s1 = r >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
            const QString re = fixed2(std::abs(r));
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
    out.firstRoot = x1Is + fixed2(x1);
    out.secondRoot = x2Is + fixed2(x2);
    const QString s1 = x1 >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString s2 = x2 >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    out.factors = withPrefix(a,
        QStringLiteral("(x ") + s1 + fixed2(std::abs(x1)) + u')' + QStringLiteral("(x ") + s2
            + fixed2(std::abs(x2)) + u')');
    return out;
}
