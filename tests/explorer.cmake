# SPDX-License-Identifier: MIT
# The explorer window, driven through its controls on the offscreen platform.
px_add_qtest(tst_explorerwindow SOURCES tst_explorerwindow.cpp LIBS pxwindows LABELS widgets)
px_add_qtest(tst_popups SOURCES tst_popups.cpp LIBS pxwindows LABELS widgets)
px_add_qtest(tst_graphoverlays SOURCES tst_graphoverlays.cpp LIBS pxwindows pxtranslations
    LABELS widgets)
# The printed page is read back with poppler's tools.
px_add_qtest(tst_printing SOURCES tst_printing.cpp LIBS pxwindows LABELS widgets
    NEEDS poppler-utils:pdffonts,pdftoppm)
px_add_qtest(tst_picturebox SOURCES tst_picturebox.cpp LIBS pxui LABELS widgets)
px_add_qtest(tst_clicks SOURCES tst_clicks.cpp LIBS pxui LABELS widgets)
px_add_qtest(tst_navigation SOURCES tst_navigation.cpp LIBS pxwindows LABELS widgets)
# Every window readable on a light and a dark desktop; the focus shown on the screen only.
px_add_qtest(tst_palettes SOURCES tst_palettes.cpp topwindows.h LIBS pxwindows LABELS widgets)
target_compile_definitions(tst_palettes PRIVATE
    PX_TOPICS_SOURCE_DIR="${PROJECT_SOURCE_DIR}/help/topics")

# Windows at their fixed places on a 640 × 480 screen of the offscreen platform's own. (The
# path of the screen's file must hold no colon: colons part the platform's options.)
px_add_qtest(tst_windowplacement SOURCES tst_windowplacement.cpp LIBS pxwindows LABELS widgets)
set_tests_properties(tst_windowplacement PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screens/640x480.json;LC_ALL=C.UTF-8;LANGUAGE=")

# Pictures of the graph for files and the clipboard; the PDF is read back with poppler's tools,
# and the command line's export is compared with the window's.
px_add_qtest(tst_graphpicture SOURCES tst_graphpicture.cpp LIBS pxwindows LABELS widgets
    NEEDS poppler-utils:pdftoppm)
target_compile_definitions(tst_graphpicture PRIVATE
    PX_STUDIO_BINARY="$<TARGET_FILE:parabolix-studio>")
add_dependencies(tst_graphpicture parabolix-studio)
