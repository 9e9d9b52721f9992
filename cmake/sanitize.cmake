# SPDX-License-Identifier: MIT
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (PX_SANITIZE) and the libFuzzer
# targets (PX_BUILD_FUZZ, which implies the sanitizers and needs clang).
#
# The flags go on every target of the project, so a test program, its unit and the layers
# below it are all instrumented; the system's libraries are not, which is why a leak proven
# to be one library's own is suppressed by that library's name (tests/sanitize/lsan.supp) and
# nothing else is.
#
# Included before the first target is created, so that the flags reach all of them.

option(PX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PX_BUILD_FUZZ "Build the libFuzzer targets in tests/fuzz (needs clang)" OFF)

if(NOT PX_SANITIZE AND NOT PX_BUILD_FUZZ)
    return()
endif()

if(PX_BUILD_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PX_BUILD_FUZZ needs clang++ (libFuzzer); "
                        "configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# float-cast-overflow is named on its own because g++ leaves it out of "undefined"; the graph
# hands its coordinates to the drawing as floats.
set(px_sanitizers -fsanitize=address,undefined,float-cast-overflow)
# Every report ends the program, so no report can scroll past in a passing test.
add_compile_options(${px_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(${px_sanitizers})
# The instrumented code runs several times slower; tests that size their work to it (tst_stress)
# look at this definition.
add_compile_definitions(PX_SANITIZED)
if(PX_BUILD_FUZZ)
    # Coverage feedback for the fuzzers from all of our code, not only from the targets; the
    # fuzzer's own main() is linked into the targets alone (tests/fuzz).
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(PX_LSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/sanitize/lsan.supp")
# halt_on_error ends the program at the first report; detect_leaks makes a leak of our own
# objects fail the test at exit. abort_on_error stays off: the exit code fails the test
# without Qt Test's crash handler starting a debugger for a stack dump.
# strict_string_checks stays off: it wants every string handed to strndup() and its kin ended
# by a zero within reach, which C does not ask, and libxkbcommon copies the X server's
# unterminated atom names by their length that way, so the program could not start on an X
# display. Our code hands no C strings of its own to those functions; the checks that find
# our faults (overflows, use after free or after return, initialisation order, leaks) stay.
set(PX_ASAN_OPTIONS "detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
set(PX_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")
set(PX_LSAN_OPTIONS "suppressions=${PX_LSAN_SUPPRESSIONS}:print_suppressions=0")

# CTest reads this file before it starts any test, and the tests inherit its environment:
# every test of the project, also one added later in any directory, runs with these options.
set(px_env_file "${PROJECT_BINARY_DIR}/px-sanitize-env.cmake")
file(WRITE "${px_env_file}"
    "# Written by cmake/sanitize.cmake: the sanitizers' options for every test.\n"
    "set(ENV{ASAN_OPTIONS} \"${PX_ASAN_OPTIONS}\")\n"
    "set(ENV{UBSAN_OPTIONS} \"${PX_UBSAN_OPTIONS}\")\n"
    "set(ENV{LSAN_OPTIONS} \"${PX_LSAN_OPTIONS}\")\n")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${px_env_file}")
