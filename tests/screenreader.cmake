# SPDX-License-Identifier: MIT
# The real program read by the real screen reader, Orca, with the session, accessibility and
# speech services it needs, all of the test's own (tests/screenreader/orca-session.sh). What
# Orca said, step by step, is left in the working folder as orca-transcript.txt.
set(workdir ${CMAKE_CURRENT_BINARY_DIR}/work/screenreader_orca)
file(MAKE_DIRECTORY ${workdir})
px_add_test(screenreader_orca LABELS session
    NEEDS orca:orca speech-dispatcher:speech-dispatcher at-spi2-core:/usr/libexec/at-spi-bus-launcher
          dbus-daemon:dbus-daemon xvfb:Xvfb xdotool:xdotool openbox:openbox x11-utils:xprop
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/screenreader/orca-session.sh
            $<TARGET_FILE:parabolix-studio> ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    WORKING_DIRECTORY ${workdir})
set_tests_properties(screenreader_orca PROPERTIES TIMEOUT 300)
