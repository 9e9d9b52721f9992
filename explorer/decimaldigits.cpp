#include "explorer/decimaldigits.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

DecimalDigits DecimalDigits::of(double magnitude)
{
    // printf rounds the exact binary value to the 15 digits, as the standard library's
    // to_chars would; to_chars with a precision, though, pages in some 128 KiB of tables of its
    // own at the first refresh, which printf's formatting, already in use, does not.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // "d.dddddddddddddde±x", with the locale's decimal point: only the digits are taken.
    const std::string_view text(buffer, length > 0 ? std::size_t(length) : 0);
    const std::size_t e = text.rfind('e');
    DecimalDigits d;
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits.push_back(c);
    d.exponent = e == std::string_view::npos ? 0 : std::atoi(buffer + e + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}
