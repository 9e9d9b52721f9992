#include "explorer/decimaldigits.h"

#include <charconv>

DecimalDigits DecimalDigits::of(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    // "d.dddddddddddddde±x", written without regard to the locale
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    DecimalDigits d;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}
