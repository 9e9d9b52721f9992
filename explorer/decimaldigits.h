#pragma once

#include <string>

// A positive finite value rounded to 15 significant decimal digits: the digits without
// trailing zeros and the decimal exponent of the first one (1234.5 gives "12345" and 3).
// Shared by the number texts of the coefficient boxes and of the roots.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;

    static DecimalDigits of(double magnitude);
};
