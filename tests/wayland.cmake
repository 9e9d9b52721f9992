# SPDX-License-Identifier: MIT
# The program on Wayland, under a headless weston the test starts itself: the real window as
# it looks on X11, and clicks, keys, the other windows and a print (tests/wayland/wayland.sh).
add_executable(tst_wayland wayland/tst_wayland.cpp)
target_link_libraries(tst_wayland PRIVATE pxwindows Qt6::Test)
px_warnings(tst_wayland)
set(workdir ${CMAKE_CURRENT_BINARY_DIR}/work/wayland_session)
file(MAKE_DIRECTORY ${workdir})
px_add_test(wayland_session LABELS session
    NEEDS weston:weston,weston-screenshooter xvfb:Xvfb xdotool:xdotool
        imagemagick:import,compare,convert
        qt6-wayland:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqwayland-generic.so
        ${PX_PRINT_QUEUE_TOOLS}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wayland/wayland.sh
            $<TARGET_FILE:parabolix-studio> $<TARGET_FILE:tst_wayland>
    WORKING_DIRECTORY ${workdir})
set_tests_properties(wayland_session PROPERTIES TIMEOUT 600)
