# SPDX-License-Identifier: MIT
# Screen readers and high pixel densities.
px_add_mpfr_qtest(tst_graphsummary SOURCES tst_graphsummary.cpp exactroots.h LIBS pxcore LABELS unit)

# The explorer window through Qt's accessibility interfaces. Without a screen reader the
# toolkit announces no changes; the test switches the announcements on through the platform
# integration, a private interface of Qt (Debian: qt6-base-private-dev), when it is there.
px_add_qtest(tst_accessibility SOURCES tst_accessibility.cpp LIBS pxwindows LABELS widgets)
get_target_property(px_gui_private_includes Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
list(GET px_gui_private_includes 0 px_gui_private_include)
if(EXISTS "${px_gui_private_include}")
    target_link_libraries(tst_accessibility PRIVATE Qt6::GuiPrivate)
    target_compile_definitions(tst_accessibility PRIVATE PX_PLATFORM_ACCESSIBILITY)
else()
    message(STATUS "Qt's private headers are missing: tst_accessibility skips the announcements")
endif()

# The explorer window at twice the standard pixel density.
px_add_qtest(tst_highdpi SOURCES tst_highdpi.cpp LIBS pxwindows LABELS widgets)

# The mathematics a screen reader hears, in words, in the four languages.
px_add_qtest(tst_spokenmath SOURCES tst_spokenmath.cpp LIBS pxcore pxtranslations LABELS unit)
