# SPDX-License-Identifier: MIT
# Checks of the sanitizer build itself (PX_SANITIZE, or PX_BUILD_FUZZ, which implies it).
if(NOT PX_SANITIZE AND NOT PX_BUILD_FUZZ)
    return()
endif()

# Each planted fault must be reported and must fail its program.
add_executable(sanitize_canary sanitize/canary.cpp)
target_link_libraries(sanitize_canary PRIVATE Qt6::Core)
px_warnings(sanitize_canary)
foreach(case
        "leak=LeakSanitizer: detected memory leaks.*canary.cpp"
        "leak-in-handler=LeakSanitizer: detected memory leaks.*canary.cpp"
        "heap-overflow=AddressSanitizer: heap-buffer-overflow|insufficient space for an object"
        "use-after-free=AddressSanitizer: heap-use-after-free"
        "signed-overflow=runtime error: signed integer overflow"
        "float-cast-overflow=runtime error: .* is outside the range of representable values")
    # fault=regular expression of its report (g++ may catch an overflow by UBSan's object size)
    string(FIND "${case}" "=" at)
    string(SUBSTRING "${case}" 0 ${at} fault)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${case}" ${at} -1 report)
    px_add_test(sanitize_reports_${fault} LABELS sanitize
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:sanitize_canary> -DFAULT=${fault}
                "-DREPORT=${report}" -P ${CMAKE_CURRENT_SOURCE_DIR}/sanitize/expect-report.cmake)
endforeach()

px_add_test(sanitize_options_reach_tests LABELS sanitize
    COMMAND $<TARGET_FILE:sanitize_canary> options)

# A widget program of the program's kind ends clean under the committed suppressions.
px_add_qtest(tst_sanitizedwidgets SOURCES sanitize/tst_sanitizedwidgets.cpp LIBS pxui
    LABELS sanitize)
