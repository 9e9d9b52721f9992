#pragma once

#include <QString>

class QPrinter;
class QWidget;

// Printing a picture of a window's interior as one page. The widget is drawn by its own paint
// routines straight onto the page, so what is printed is what the screen shows, at the
// printer's resolution: picture boxes replay their drawing there, text stays text.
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

} // namespace Printing
