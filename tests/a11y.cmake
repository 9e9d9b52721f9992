# Screen readers and high pixel densities.
px_add_qtest(tst_graphsummary SOURCES tst_graphsummary.cpp LIBS pxcore)
