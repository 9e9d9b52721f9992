// SPDX-License-Identifier: MIT
// Fuzz target for the number texts of the coefficient boxes and the reading of typed text.
//
// The input is the text a user types into a box, decoded as UTF-8 (bytes that are not UTF-8
// become U+FFFD). Its first eight bytes are also taken as the bits of a double, for the number
// texts of values that reading never returns (subnormals, infinities, NaN).
//
// The plain form of a text, as the checks build it on their own: each code point whose NFKC
// form (QString::normalized) is one ASCII character, superscripts and subscripts excepted,
// replaced by that character, and the minus sign U+2212 by "-".
//
// Invariants, each checked with an abort:
//  1. read(text) is finite and never a negative zero.
//  2. A text whose plain form is made only of blanks, an optional sign, digits with at most
//     one point and an optional exponent of up to six digits reads as the correctly rounded
//     double that std::strtod gives for that form without the blanks (beyond the largest
//     double: the largest double with its sign; a zero: 0).
//  3. For v = read(text) and both kinds of box (leading the equation or not), the box text
//     is the sign text ("-" exactly when v < 0; "+" or nothing otherwise), one blank and
//     the digits of |v|: plain notation ("0", "12.3", ".05", no leading zero, no trailing
//     zero after the point) with at most 15 significant digits, or, for magnitudes that
//     plain notation cannot show in 15 digits, one digit, an optional fraction, "E", a sign
//     and the exponent.
//  4. The box text reads back as the value shown: within 1e-14 of v, relatively; and
//     showing that value again gives the same text, which reads as the same value (a second
//     Enter changes nothing).
//  5. The same holds for the digits of the double taken from the input's first bytes, when
//     it is finite and not negative; NaN, infinities and negative values give a text that
//     still reads as a finite number.
//  7. Every text reads as its plain form does; with the comma as a decimal mark too, as its
//     plain form with each comma made a point reads with the point alone.
//  8. The text repeated to at least 100 000 characters reads as a finite number that is not a
//     negative zero, within libFuzzer's time limit per input (scripts/fuzz sets it), so
//     reading never hangs on a long paste. Checked for one input in sixteen, chosen by a hash
//     of the input so that a failure reproduces: the long text costs as much as fifteen
//     ordinary inputs.

#include "explorer/decimaltext.h"
#include "explorer/numbertext.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QByteArrayView>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n';
}

QString plainForm(const QString &text)
{
    QList<uint> codes = text.toUcs4();
    for (uint &code : codes) {
        if (code < 0x80)
            continue;
        if (code == U'\u2212') {
            code = U'-';
            continue;
        }
        const QChar::Decomposition tag = QChar::decompositionTag(code);
        if (tag == QChar::Super || tag == QChar::Sub)
            continue;
        const char32_t one = code;
        const QString nfkc = QString::fromUcs4(&one, 1).normalized(QString::NormalizationForm_KC);
        if (nfkc.size() == 1 && nfkc.front().unicode() < 0x80)
            code = nfkc.front().unicode();
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

// The digits of a magnitude in either notation; the groups give the significant digits.
const QRegularExpression &digitsForm()
{
    static const QRegularExpression form(
        QStringLiteral("^(?:0|[1-9][0-9]*(?:\\.[0-9]*[1-9])?|\\.[0-9]*[1-9]|[1-9](?:\\.[0-9]*[1-9])"
                       "?E[+-][0-9]{2,3})$"));
    return form;
}

int significantDigits(const QString &digits)
{
    QString mantissa = digits.section(u'E', 0, 0);
    mantissa.remove(u'.');
    while (mantissa.startsWith(u'0') && mantissa.size() > 1)
        mantissa.remove(0, 1);
    return static_cast<int>(mantissa.size());
}

void checkDigits(double magnitude)
{
    const QString digits = DecimalText::digits(magnitude);
    PX_FUZZ_CHECK(digitsForm().match(digits).hasMatch(), "digits(%.17g) = '%s'", magnitude,
        FuzzInput::printable(digits).constData());
    PX_FUZZ_CHECK(significantDigits(digits) <= 15, "digits(%.17g) = '%s'", magnitude,
        FuzzInput::printable(digits).constData());
    const double shown = NumberText::read(digits);
    PX_FUZZ_CHECK(std::isfinite(shown) && shown >= 0, "'%s' reads as %.17g",
        FuzzInput::printable(digits).constData(), shown);
    if (std::isfinite(magnitude) && magnitude >= 0) {
        const double tolerance
            = std::max(magnitude * 1e-14, std::numeric_limits<double>::denorm_min());
        PX_FUZZ_CHECK(std::abs(shown - magnitude) <= tolerance,
            "digits(%.17g) = '%s' reads as %.17g", magnitude,
            FuzzInput::printable(digits).constData(), shown);
        // Exponent notation exactly where plain notation would need more than 15 digits.
        const bool exponent = digits.contains(u'E');
        PX_FUZZ_CHECK(exponent == (shown != 0 && (shown >= 1e15 || shown < 1e-15)),
            "digits(%.17g) = '%s'", magnitude, FuzzInput::printable(digits).constData());
    }
    PX_FUZZ_CHECK(DecimalText::digits(shown) == digits,
        "digits(%.17g) = '%s', digits(%.17g) = '%s'", magnitude,
        FuzzInput::printable(digits).constData(), shown,
        FuzzInput::printable(DecimalText::digits(shown)).constData());
}

void checkBoxText(double value, bool leadsEquation)
{
    const QString text = NumberText::boxText(value, leadsEquation);
    const QString sign
        = value < 0 ? QStringLiteral("-") : (leadsEquation ? QString() : QStringLiteral("+"));
    PX_FUZZ_CHECK(text == sign + u' ' + DecimalText::digits(std::abs(value)),
        "boxText(%.17g, %d) = '%s'", value, leadsEquation, FuzzInput::printable(text).constData());
    checkDigits(std::abs(value));

    const double shown = NumberText::read(text);
    PX_FUZZ_CHECK(std::abs(shown - value) <= std::abs(value) * 1e-14,
        "boxText(%.17g) = '%s' reads as %.17g", value, FuzzInput::printable(text).constData(),
        shown);
    const QString again = NumberText::boxText(shown, leadsEquation);
    PX_FUZZ_CHECK(again == text, "'%s' shown again is '%s'", FuzzInput::printable(text).constData(),
        FuzzInput::printable(again).constData());
    PX_FUZZ_CHECK(NumberText::read(again) == shown, "'%s' reads as %.17g, then as %.17g",
        FuzzInput::printable(again).constData(), shown, NumberText::read(again));
}

void checkReadsFinite(const QString &text, double value)
{
    PX_FUZZ_CHECK(std::isfinite(value), "'%s' reads as %g",
        FuzzInput::printable(text.left(200)).constData(), value);
    PX_FUZZ_CHECK(!(value == 0 && std::signbit(value)), "'%s' reads as -0",
        FuzzInput::printable(text.left(200)).constData());
}

// Invariant 7: the plain form and the comma.
void checkPlainForm(const QString &text, const QString &plain, double value)
{
    PX_FUZZ_CHECK(NumberText::read(plain) == value, "'%s' reads as %.17g, its plain form as %.17g",
        FuzzInput::printable(text.left(200)).constData(), value, NumberText::read(plain));
    QString pointed = plain;
    pointed.replace(u',', u'.');
    const double withComma = NumberText::read(text, NumberText::DecimalMark::PointOrComma);
    PX_FUZZ_CHECK(withComma == NumberText::read(pointed),
        "'%s' reads with the comma as %.17g, with its commas made points as %.17g",
        FuzzInput::printable(text.left(200)).constData(), withComma, NumberText::read(pointed));
}

// Invariant 2: the plain decimal texts, against the C library's correctly rounded reading.
void checkAgainstStrtod(const QString &plain, double value)
{
    std::string compact;
    for (const QChar ch : plain) {
        if (ch.unicode() > 127)
            return;
        if (!isBlank(ch.unicode()))
            compact += ch.toLatin1();
    }
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]{0,6})?$"));
    const QString ascii
        = QString::fromLatin1(compact.data(), static_cast<qsizetype>(compact.size()));
    if (!decimal.match(ascii).hasMatch())
        return;
    double expected = std::strtod(compact.c_str(), nullptr);
    if (std::isinf(expected))
        expected = std::copysign(std::numeric_limits<double>::max(), expected);
    if (expected == 0)
        expected = 0; // no negative zero
    PX_FUZZ_CHECK(value == expected, "'%s' reads as %.17g, strtod gives %.17g", compact.c_str(),
        value, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const double value = NumberText::read(text);
    checkReadsFinite(text, value);
    const QString plain = plainForm(text);
    checkAgainstStrtod(plain, value);
    checkPlainForm(text, plain, value);
    checkBoxText(value, true);
    checkBoxText(value, false);

    FuzzInput::Doubles doubles(data, size);
    checkDigits(doubles.next());

    if (!text.isEmpty() && qHash(QByteArrayView(data, static_cast<qsizetype>(size))) % 16 == 0) {
        QString longText;
        longText.reserve(100'000 + text.size());
        while (longText.size() < 100'000)
            longText += text;
        checkReadsFinite(longText, NumberText::read(longText));
    }
    return 0;
}
