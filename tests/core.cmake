# SPDX-License-Identifier: MIT
# The explorer window's pure logic, tested without windows.
px_add_qtest(tst_decimaltext SOURCES tst_decimaltext.cpp LIBS pxcore LABELS unit)
px_add_qtest(tst_numbertext SOURCES tst_numbertext.cpp LIBS pxcore LABELS unit)
px_add_mpfr_qtest(tst_rootsfactors SOURCES tst_rootsfactors.cpp exactroots.h LIBS pxcore LABELS unit)
px_add_qtest(tst_plotsampling SOURCES tst_plotsampling.cpp LIBS pxcore LABELS unit)
px_add_qtest(tst_graphmarks SOURCES tst_graphmarks.cpp LIBS pxcore LABELS unit)
