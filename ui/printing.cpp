#include "ui/printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {

QString sentence(const char *text)
{
    return QCoreApplication::translate("Printing", text);
}

} // namespace

namespace Printing {

QString printWidget(QWidget *widget, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "The printer could not be started, so nothing was printed."));

    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = widget->size();
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate((page.width() - size.width() * scale) / 2, 0);
    // Rendering a widget straight onto a printer goes through one large bitmap; recorded as a
    // picture first, every control paints itself in vectors and text stays text.
    QPicture picture;
    QPainter recorder(&picture);
    widget->render(
        &recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    // Playing a picture back already scales it from its own resolution to the printer's.
    const qreal playback = qreal(printer.logicalDpiX()) / picture.logicalDpiX();
    painter.scale(scale / playback, scale / playback);
    painter.drawPicture(QPointF(0, 0), picture);
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error)
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "The printer reported an error, so the page may not have been printed."));
    return {};
}

QString printOnDefaultPrinter(QWidget *widget)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "There is no default printer, so the window was not printed."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(widget->window()->windowTitle());
    return printWidget(widget, printer);
}

} // namespace Printing
