# SPDX-License-Identifier: MIT
# Tests that only a window manager shows (activation, minimizing, the keyboard through a real X
# server), each on a private desktop it starts itself: Xvfb with openbox, driven and watched
# with xdotool, xprop and xwininfo (desktopsession.h); without those tools CTest skips them.
set(px_desktop_tools xvfb:Xvfb openbox:openbox xdotool:xdotool x11-utils:xprop,xwininfo)
add_library(pxdesktopsession STATIC desktop/desktopsession.h desktop/desktopsession.cpp)
target_include_directories(pxdesktopsession PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pxdesktopsession PUBLIC Qt6::Core)
px_warnings(pxdesktopsession)

# The real program, driven by keys alone.
px_add_qtest(tst_menukeys SOURCES desktop/tst_menukeys.cpp LIBS pxdesktopsession
    LABELS desktop NEEDS ${px_desktop_tools})
target_compile_definitions(tst_menukeys PRIVATE
    PX_STUDIO_BINARY="$<TARGET_FILE:parabolix-studio>")
add_dependencies(tst_menukeys parabolix-studio)

# The windows in the test's own process, with another program's window beside them.
px_add_qtest(tst_desktopwindows SOURCES desktop/tst_desktopwindows.cpp
    LIBS pxwindows pxdesktopsession LABELS desktop NEEDS ${px_desktop_tools})

# The same keys offscreen, sent straight to the windows.
px_add_qtest(tst_menubarkeys SOURCES tst_menubarkeys.cpp LIBS pxwindows LABELS widgets)
