# SPDX-License-Identifier: MIT
# The real program on an X server of its own, driven from outside with real keys, printing
# through a print system of the test's own. In the sanitizer build the program is the
# instrumented one and runs with leak detection, so a leak of ours at its end fails the test.
# The print queue of the test's own (realdisplay/printqueue.sh), also in the Wayland test.
set(PX_PRINT_QUEUE_TOOLS cups-daemon:/usr/sbin/cupsd cups-client:lpadmin,lp,lpstat
    poppler-utils:pdfinfo,pdftotext)
# The sanitizer build, where a leak at the end counts, opens the windows more often.
if(PX_SANITIZE OR PX_BUILD_FUZZ)
    set(px_session_cycles 25)
else()
    set(px_session_cycles 10)
endif()
set(workdir ${CMAKE_CURRENT_BINARY_DIR}/work/realdisplay_session)
file(MAKE_DIRECTORY ${workdir})
px_add_test(realdisplay_session LABELS session
    NEEDS xvfb:Xvfb xdotool:xdotool ${PX_PRINT_QUEUE_TOOLS}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realdisplay/session.sh
            $<TARGET_FILE:parabolix-studio> ${px_session_cycles}
    WORKING_DIRECTORY ${workdir})
set_tests_properties(realdisplay_session PROPERTIES TIMEOUT 600)
