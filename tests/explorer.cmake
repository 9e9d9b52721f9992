# The explorer window, driven through its controls on the offscreen platform.
px_add_qtest(tst_explorerwindow SOURCES tst_explorerwindow.cpp LIBS pxwindows)
