# SPDX-License-Identifier: MIT
# Robustness: hostile input, faults of the help-topics file and of the printer, and a long run
# of random user actions, all through the real windows on the offscreen platform.
px_add_qtest(tst_hostileinput SOURCES tst_hostileinput.cpp explorerdriver.h LIBS pxwindows LABELS widgets)
px_add_qtest(tst_helpfilefaults SOURCES tst_helpfilefaults.cpp ordinaryuser.h LIBS pxwindows LABELS widgets)
px_add_qtest(tst_printfaults SOURCES tst_printfaults.cpp LIBS pxwindows LABELS widgets)
px_add_qtest(tst_stress SOURCES tst_stress.cpp explorerdriver.h LIBS pxwindows LABELS widgets)
# 100,000 actions take 13 s here (two cores too); the sanitizer build does a quarter of them in
# about as long. The limit leaves room for a slow machine and still stops a hang long before
# the default.
set_tests_properties(tst_stress PROPERTIES TIMEOUT 150)
