# The help-topics file, read and sorted without any window.
px_add_qtest(tst_helptopics SOURCES tst_helptopics.cpp ordinaryuser.h LIBS pxcore)

# The help-topics window, on the offscreen platform.
px_add_qtest(tst_helpwindow SOURCES tst_helpwindow.cpp ordinaryuser.h LIBS pxwindows)
