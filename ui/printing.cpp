#include "ui/printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

namespace {

QString sentence(const char *text)
{
    return QCoreApplication::translate("Printing", text);
}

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
    // The PDF writer does not report failed writes; a page written to a file is read back to
    // see that it arrived whole.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && !isCompletePdf(printer.outputFileName()))
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "The page could not be written out, so it was not printed."));
    return {};
}

QString submitToPrintQueue(
    const QString &lp, const QString &printerName, const QString &title, const QString &pdfFile)
{
    // The file and the names go to lp as separate arguments; no shell sees them.
    QProcess job;
    job.start(lp,
        { QStringLiteral("-d"), printerName, QStringLiteral("-t"), title, QStringLiteral("--"),
            pdfFile });
    if (!job.waitForStarted(5000) || !job.waitForFinished(30000)) {
        job.kill();
        job.waitForFinished(1000);
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "The print system did not answer, so the page may not have been printed."));
    }
    if (job.exitStatus() != QProcess::NormalExit || job.exitCode() != 0) {
        QString reason
            = QString::fromLocal8Bit(job.readAllStandardError()).section(u'\n', 0, 0).trimmed();
        // lp names itself first ("/usr/bin/lp: Destination ..."); the user needs the reason.
        reason.remove(QRegularExpression(QStringLiteral("^\\S*lp: ")));
        return sentence(QT_TRANSLATE_NOOP("Printing", "The printer refused the page: %1"))
            .arg(reason.isEmpty() ? sentence(QT_TRANSLATE_NOOP("Printing", "no reason given."))
                                  : reason);
    }
    return {};
}

QString printOnDefaultPrinter(QWidget *widget)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "There is no default printer, so the window was not printed."));
    const QString title = widget->window()->windowTitle();

    // The toolkit hands its page to the print system and does not say whether the queue took
    // it. Where the print system's lp command is at hand, the page is written to a file first
    // and submitted with lp, whose answer is told to the user.
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(title);
        return printWidget(widget, printer);
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return sentence(QT_TRANSLATE_NOOP(
            "Printing", "No temporary folder could be made for the page, so it was not printed."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    if (const QString problem = printWidget(widget, printer); !problem.isEmpty())
        return problem;
    return submitToPrintQueue(lp, info.printerName(), title, printer.outputFileName());
}

} // namespace Printing

const Printing::Functions *px_printing_functions()
{
    static constexpr Printing::Functions functions { &Printing::printWidget,
        &Printing::printOnDefaultPrinter };
    return &functions;
}
