# The help-topics file, read and sorted without any window.
px_add_qtest(tst_helptopics SOURCES tst_helptopics.cpp ordinaryuser.h LIBS pxcore LABELS unit)

# The help-topics window and the about window, on the offscreen platform.
px_add_qtest(tst_helpwindow SOURCES tst_helpwindow.cpp ordinaryuser.h LIBS pxwindows
    LABELS widgets)
px_add_qtest(tst_aboutwindow SOURCES tst_aboutwindow.cpp LIBS pxwindows LABELS widgets)
