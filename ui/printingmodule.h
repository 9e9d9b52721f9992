#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The way to printing for the windows. Qt's print support is a large library that the start
// of every session would otherwise load and relocate, though most sessions never print; the
// printing library that uses it (see printing.h) is loaded here, with it, on the first print.
//
// The library is the one linked into the process if there is one (the tests and benchmarks
// link it), else the one installed beside the program: PX_PRINTING_DIR, relative to the
// program's directory. When it cannot be loaded, printing says so in one sentence, and nothing
// else changes.
namespace PrintingModule {

// Printing::printWidget and Printing::printOnDefaultPrinter, through the library.
QString printWidget(QWidget *widget, QPrinter &printer);
QString printOnDefaultPrinter(QWidget *widget);

} // namespace PrintingModule
