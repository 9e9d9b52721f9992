# SPDX-License-Identifier: MIT
# The help-topics file, read and sorted without any window.
px_add_qtest(tst_helptopics SOURCES tst_helptopics.cpp ordinaryuser.h LIBS pxcore LABELS unit)

# The help-topics window and the about window, on the offscreen platform.
px_add_qtest(tst_helpwindow SOURCES tst_helpwindow.cpp ordinaryuser.h LIBS pxwindows
    LABELS widgets)
px_add_qtest(tst_aboutwindow SOURCES tst_aboutwindow.cpp LIBS pxwindows LABELS widgets)

# The help topics the package ships, in the sources here; tests/app.cmake reads them installed.
px_add_qtest(tst_shippedtopics SOURCES tst_shippedtopics.cpp LIBS pxcore LABELS unit)
target_compile_definitions(tst_shippedtopics PRIVATE
    PX_TOPICS_SOURCE_DIR="${PROJECT_SOURCE_DIR}/help/topics")
