# The explorer window, driven through its controls on the offscreen platform.
px_add_qtest(tst_explorerwindow SOURCES tst_explorerwindow.cpp LIBS pxwindows)
px_add_qtest(tst_popups SOURCES tst_popups.cpp LIBS pxwindows)
px_add_qtest(tst_printing SOURCES tst_printing.cpp LIBS pxwindows pxprinting)
px_add_qtest(tst_navigation SOURCES tst_navigation.cpp LIBS pxwindows)
# The printing library is loaded on the first print; this test, like the program, does not link
# it, and it lies where the program looks for it: the tests are one level below the build
# directory, as the program is.
px_add_qtest(tst_printingmodule SOURCES tst_printingmodule.cpp LIBS pxwindows)
add_dependencies(tst_printingmodule pxprinting)
