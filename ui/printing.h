#pragma once

#include <QString>

class QPrinter;
class QWidget;

// Printing a picture of a window's interior as one page. The widget is drawn by its own paint
// routines straight onto the page, so what is printed is what the screen shows, at the
// printer's resolution: picture boxes replay their drawing there, text stays text.
//
// This is the printing library (libpxprinting), the one part of the program that needs Qt's
// print support. The program does not link it; the windows reach it through PrintingModule,
// which loads it when something is first printed.
namespace Printing {

// Draws the widget and its visible children on one page of the printer, scaled to fit the
// printable width (and height), aspect ratio kept, centred across the page at its top.
// Returns an empty text on success, else one plain sentence saying what went wrong.
QString printWidget(QWidget *widget, QPrinter &printer);

// The same on the system's default printer, without a dialog. Where the print system's lp
// command exists, the page goes through a PDF file and lp, so that a queue that refuses the
// job is reported.
QString printOnDefaultPrinter(QWidget *widget);

// Submits a PDF file to a print queue with the lp command at lp; empty text on success, else
// one sentence with the queue's reason.
QString submitToPrintQueue(
    const QString &lp, const QString &printerName, const QString &title, const QString &pdfFile);

// What the library offers to PrintingModule, found under the C name below.
struct Functions {
    QString (*printWidget)(QWidget *widget, QPrinter &printer);
    QString (*printOnDefaultPrinter)(QWidget *widget);
};

} // namespace Printing

extern "C" const Printing::Functions *px_printing_functions();
