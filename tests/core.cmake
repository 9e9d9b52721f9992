# The explorer window's pure logic, tested without windows.
px_add_qtest(tst_decimaltext SOURCES tst_decimaltext.cpp LIBS pxcore)
px_add_qtest(tst_numbertext SOURCES tst_numbertext.cpp LIBS pxcore)
# The roots are judged against exact arithmetic (MPFR); the program itself never links it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
px_add_qtest(tst_rootsfactors SOURCES tst_rootsfactors.cpp exactroots.h LIBS pxcore PkgConfig::MPFR)
px_add_qtest(tst_plotsampling SOURCES tst_plotsampling.cpp LIBS pxcore)
