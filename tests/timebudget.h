#pragma once

#include <QtGlobal>

// Time limits of tests. The sanitizer build (scripts/sanitize, PX_SANITIZED) runs our code
// several times slower than the ordinary one, so a test that holds the program to a time
// budget states the budget of the ordinary build and compares with TimeBudget::ms(budget).
namespace TimeBudget {

#ifdef PX_SANITIZED
inline constexpr int slowdown = 5;
#else
inline constexpr int slowdown = 1;
#endif

constexpr qint64 ms(qint64 ordinaryBuild)
{
    return ordinaryBuild * slowdown;
}

} // namespace TimeBudget
