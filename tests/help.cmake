# The help-topics file, read and sorted without any window.
px_add_qtest(tst_helptopics SOURCES tst_helptopics.cpp ordinaryuser.h LIBS pxcore)
