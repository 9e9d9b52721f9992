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
