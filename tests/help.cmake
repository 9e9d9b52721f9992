# The help-topics file, read and sorted without any window.
px_add_qtest(tst_helptopics SOURCES tst_helptopics.cpp ordinaryuser.h LIBS pxcore)

# The help-topics window and the about window, on the offscreen platform.
px_add_qtest(tst_helpwindow SOURCES tst_helpwindow.cpp ordinaryuser.h LIBS pxwindows)
px_add_qtest(tst_aboutwindow SOURCES tst_aboutwindow.cpp LIBS pxwindows)
