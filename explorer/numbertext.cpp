// SPDX-License-Identifier: MIT
#include "explorer/numbertext.h"

#include "explorer/decimaltext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n';
}

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// The character a code point stands for in a number (see read()), or the code point itself.
char32_t plainForm(char32_t code)
{
    if (code < 0x80)
        return code;
    if (code == U'\u2212') // MINUS SIGN, which has no compatibility form of its own
        return U'-';
    // NFKC of a single character, one decomposition at a time: the en quad, say, is an en
    // space first and a blank then.
    char32_t form = code;
    for (;;) {
        const QChar::Decomposition tag = QChar::decompositionTag(form);
        if (tag == QChar::NoDecomposition || tag == QChar::Super || tag == QChar::Sub)
            return code;
        const QString decomposed = QChar::decomposition(form);
        if (decomposed.size() != 1)
            return code;
        form = decomposed.front().unicode();
        if (form < 0x80)
            return form;
    }
}

// The text with each character in its plain form; what has none stays as it is.
QString plainText(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() < 0x80) {
            plain += ch;
            continue;
        }
        char32_t code = ch.unicode();
        qsizetype units = 1;
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(ch, text[i + 1]);
            units = 2;
        }
        const char32_t form = plainForm(code);
        if (form < 0x80)
            plain += QChar(char16_t(form));
        else
            plain += text.mid(i, units);
        i += units - 1;
    }
    return plain;
}

} // namespace

namespace NumberText {

QString boxText(double value, bool leadsEquation)
{
    const QString sign = value < 0 ? QStringLiteral("-")
        : leadsEquation            ? QString()
                                   : QStringLiteral("+");
    return sign + u' ' + DecimalText::digits(std::abs(value));
}

double read(QStringView typed, DecimalMark mark)
{
    const QString plain = plainText(typed);
    const QStringView text(plain);
    const bool commaToo = mark == DecimalMark::PointOrComma;
    qsizetype pos = 0;
    const qsizetype end = text.size();
    auto skipBlanks = [&] {
        while (pos < end && isBlank(text[pos]))
            ++pos;
    };

    std::string number;
    skipBlanks();
    bool negative = false;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    std::string wholeDigits;
    std::string fractionDigits;
    bool point = false;
    for (;;) {
        skipBlanks();
        if (pos >= end)
            break;
        const QChar ch = text[pos];
        if (isDigit(ch)) {
            (point ? fractionDigits : wholeDigits) += static_cast<char>(ch.unicode());
            ++pos;
        } else if ((ch == u'.' || (commaToo && ch == u',')) && !point) {
            point = true;
            ++pos;
        } else {
            break;
        }
    }
    if (wholeDigits.empty() && fractionDigits.empty())
        return 0.0;

    // An exponent counts only when at least one digit follows the letter e.
    long long exponent = 0;
    if (pos < end && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype look = pos + 1;
        auto skip = [&] {
            while (look < end && isBlank(text[look]))
                ++look;
        };
        skip();
        bool negativeExponent = false;
        if (look < end && (text[look] == u'+' || text[look] == u'-')) {
            negativeExponent = text[look] == u'-';
            ++look;
        }
        skip();
        if (look < end && isDigit(text[look])) {
            while (look < end && (isDigit(text[look]) || isBlank(text[look]))) {
                if (isDigit(text[look]) && exponent < 1'000'000)
                    exponent = exponent * 10 + (text[look].unicode() - u'0');
                ++look;
            }
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    number = (wholeDigits.empty() ? std::string("0") : wholeDigits) + '.' + fractionDigits + 'e'
        + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the decimal exponent of the first
        // significant digit.
        const std::size_t firstWhole = wholeDigits.find_first_not_of('0');
        long long magnitude = 0;
        if (firstWhole != std::string::npos) {
            magnitude = static_cast<long long>(wholeDigits.size() - firstWhole) - 1 + exponent;
        } else {
            const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
            magnitude = firstFraction == std::string::npos
                ? 0
                : -static_cast<long long>(firstFraction) - 1 + exponent;
        }
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    if (negative)
        value = -value;
    return value == 0.0 ? 0.0 : value; // never a negative zero
}

double coefficientFromPosition(int position)
{
    return read(DecimalText::number(-0.1 * position));
}

} // namespace NumberText
