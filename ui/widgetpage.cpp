// SPDX-License-Identifier: MIT
#include "ui/widgetpage.h"

#include "ui/printingtexts.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

namespace {

// A PDF file that begins as one and ends with the end-of-file marker: nothing was lost on the
// way to the disk.
bool isCompletePdf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.read(5) != "%PDF-")
        return false;
    const qint64 size = file.size();
    if (size > 1024 && !file.seek(size - 1024))
        return false;
    return file.readAll().contains("%%EOF");
}

// The widget and its children painted in vectors into a picture. A box with the keyboard
// focus would paint its text cursor; for the picture the focus leaves it as it does when a
// menu opens, and comes back at once, so the page shows the box as the user reads it.
QPicture record(QWidget *widget)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && !widget->isAncestorOf(focus))
        focus = nullptr;
    if (focus) {
        QFocusEvent leave(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(focus, &leave);
    }
    QPicture picture;
    QPainter recorder(&picture);
    widget->render(
        &recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    if (focus) {
        QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(focus, &back);
    }
    return picture;
}

} // namespace

namespace WidgetPage {

QString print(QWidget *widget, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintingTexts::sentence(QT_TRANSLATE_NOOP(
            "Printing", "The printer could not be started, so nothing was printed."));

    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = widget->size();
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate((page.width() - size.width() * scale) / 2, 0);
    // Rendering a widget straight onto a printer goes through one large bitmap; recorded as a
    // picture first, every control paints itself in vectors and text stays text.
    const QPicture picture = record(widget);
    // Playing a picture back already scales it from its own resolution to the printer's.
    const qreal playback = qreal(printer.logicalDpiX()) / picture.logicalDpiX();
    painter.scale(scale / playback, scale / playback);
    painter.drawPicture(QPointF(0, 0), picture);
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error)
        return PrintingTexts::sentence(QT_TRANSLATE_NOOP(
            "Printing", "The printer reported an error, so the page may not have been printed."));
    // The PDF writer does not report failed writes; a page written to a file is read back to
    // see that it arrived whole.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && !isCompletePdf(printer.outputFileName()))
        return PrintingTexts::sentence(QT_TRANSLATE_NOOP(
            "Printing", "The page could not be written out, so it was not printed."));
    return {};
}

} // namespace WidgetPage
