#include "ui/printing.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace {

QString sentence(const char *text)
{
    return QCoreApplication::translate("Printing", text);
}

// Said both where Qt and where lpstat finds no default printer.
QString noDefaultPrinter()
{
    return sentence(QT_TRANSLATE_NOOP(
        "Printing", "There is no default printer, so the window was not printed."));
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

// How long the print system may take to answer one question; a program still running then
// is ended, and the user is told.
constexpr int answerMs = 30000;
// How long a job that ends with its window still waits for lp to finish.
constexpr int closingWaitMs = 5000;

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
    const QPicture picture = record(widget);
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

} // namespace Printing

PrintJob::PrintJob(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(answerMs);
    connect(&m_timeout, &QTimer::timeout, this, &PrintJob::timeout_Elapsed);
    connect(&m_process, &QProcess::finished, this, &PrintJob::process_Finished);
    connect(&m_process, &QProcess::errorOccurred, this, &PrintJob::process_ErrorOccurred);
}

// A job that ends with its window (the program closed right after Print) lets lp finish
// handing the page over, for a few seconds at most, so that the page still arrives; asking the
// print system is simply stopped.
PrintJob::~PrintJob()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.disconnect(this);
    if (m_step == Step::Submitting && m_process.waitForFinished(closingWaitMs))
        return;
    m_process.kill();
    m_process.waitForFinished(closingWaitMs);
}

// The toolkit hands its page to the print system and does not say whether the queue took it,
// nor why there is no printer. Where CUPS's lpstat and lp are at hand they are asked instead,
// and their answers are told to the user.
void PrintJob::start()
{
    m_lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (m_lp.isEmpty() || lpstat.isEmpty()) {
        printDirectly();
        return;
    }
    // "lpstat -r -d" says whether the scheduler runs and names the default destination, the
    // one lp would take. Its answers are read here, so it answers in English.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    m_process.setProcessEnvironment(environment);
    m_step = Step::AskingPrintSystem;
    m_process.start(lpstat, { QStringLiteral("-r"), QStringLiteral("-d") });
    m_timeout.start();
}

// Without the print system's tools Qt's own printing goes to the default printer; it cannot
// tell a print system that is not running from one without printers.
void PrintJob::printDirectly()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        finish(noDefaultPrinter());
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(m_widget->window()->windowTitle());
    finish(Printing::printWidget(m_widget, printer));
}

void PrintJob::printSystem_Answered()
{
    const QStringList lines = QString::fromLocal8Bit(m_process.readAllStandardOutput())
                                  .split(u'\n', Qt::SkipEmptyParts);
    if (!lines.contains(QStringLiteral("scheduler is running"))) {
        finish(sentence(QT_TRANSLATE_NOOP(
            "Printing", "The print system is not running, so the window was not printed.")));
        return;
    }
    static const QString prefix = QStringLiteral("system default destination: ");
    QString printerName;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            printerName = line.mid(prefix.size()).trimmed();
    }
    if (printerName.isEmpty()) {
        finish(noDefaultPrinter());
        return;
    }
    submit(printerName);
}

// The page goes to a PDF file in a folder of its own, which lp then hands to the queue.
void PrintJob::submit(const QString &printerName)
{
    if (!m_folder.isValid()) {
        finish(sentence(QT_TRANSLATE_NOOP(
            "Printing", "No temporary folder could be made for the page, so it was not printed.")));
        return;
    }
    const QString title = m_widget->window()->windowTitle();
    // On the printer's paper where Qt knows the printer.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath(QStringLiteral("page.pdf")));
    if (const QString problem = Printing::printWidget(m_widget, printer); !problem.isEmpty()) {
        finish(problem);
        return;
    }
    // The file and the names go to lp as separate arguments; no shell sees them. Its refusal
    // is for the user, in the user's language.
    m_process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    m_step = Step::Submitting;
    m_process.start(m_lp,
        { QStringLiteral("-d"), printerName, QStringLiteral("-t"), title, QStringLiteral("--"),
            printer.outputFileName() });
    m_timeout.start();
}

void PrintJob::lp_Answered()
{
    if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0) {
        finish({});
        return;
    }
    QString reason
        = QString::fromLocal8Bit(m_process.readAllStandardError()).section(u'\n', 0, 0).trimmed();
    // lp names itself first ("/usr/bin/lp: Destination ..."); the user needs the reason.
    reason.remove(QRegularExpression(QStringLiteral("^\\S*lp: ")));
    finish(sentence(QT_TRANSLATE_NOOP("Printing", "The printer refused the page: %1"))
               .arg(reason.isEmpty() ? sentence(QT_TRANSLATE_NOOP("Printing", "no reason given."))
                                     : reason));
}

void PrintJob::process_Finished()
{
    m_timeout.stop();
    if (m_step == Step::AskingPrintSystem)
        printSystem_Answered();
    else
        lp_Answered();
}

// A program that could not be started answers nothing.
void PrintJob::process_ErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        timeout_Elapsed();
}

void PrintJob::timeout_Elapsed()
{
    m_process.disconnect(this);
    m_process.kill();
    finish(m_step == Step::AskingPrintSystem
            ? sentence(QT_TRANSLATE_NOOP(
                "Printing", "The print system did not answer, so the window was not printed."))
            : sentence(QT_TRANSLATE_NOOP("Printing",
                "The print system did not answer, so the page may not have been printed.")));
}

void PrintJob::finish(const QString &problem)
{
    m_timeout.stop();
    emit finished(problem);
    deleteLater();
}
