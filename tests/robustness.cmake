# Robustness: hostile input, faults of the help-topics file and of the printer, and a long run
# of random user actions, all through the real windows on the offscreen platform.
px_add_qtest(tst_hostileinput SOURCES tst_hostileinput.cpp explorerdriver.h LIBS pxwindows)
px_add_qtest(tst_helpfilefaults SOURCES tst_helpfilefaults.cpp ordinaryuser.h LIBS pxwindows)
px_add_qtest(tst_printfaults SOURCES tst_printfaults.cpp LIBS pxwindows)
