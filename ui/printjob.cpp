// SPDX-License-Identifier: MIT
#include "ui/printjob.h"

#include "ui/printingtexts.h"
#include "ui/widgetpage.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Said both where Qt and where lpstat finds no default printer.
QString noDefaultPrinter()
{
    return PrintingTexts::sentence(QT_TRANSLATE_NOOP(
        "Printing", "There is no default printer, so the window was not printed."));
}

// How long the print system may take to answer one question; a program still running then
// is ended, and the user is told.
constexpr int answerMs = 30000;
// How long a job that ends with its window still waits for lp to finish.
constexpr int closingWaitMs = 5000;

} // namespace

PrintJob::PrintJob(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(answerMs);
    connect(&m_timeout, &QTimer::timeout, this, &PrintJob::timedOut);
    connect(&m_process, &QProcess::finished, this, &PrintJob::processFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &PrintJob::processErrorOccurred);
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
    finish(WidgetPage::print(m_widget, printer));
}

void PrintJob::printSystemAnswered()
{
    const QStringList lines = QString::fromLocal8Bit(m_process.readAllStandardOutput())
                                  .split(u'\n', Qt::SkipEmptyParts);
    if (!lines.contains(QStringLiteral("scheduler is running"))) {
        finish(PrintingTexts::sentence(QT_TRANSLATE_NOOP(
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
        finish(PrintingTexts::sentence(QT_TRANSLATE_NOOP(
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
    if (const QString problem = WidgetPage::print(m_widget, printer); !problem.isEmpty()) {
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

void PrintJob::lpAnswered()
{
    if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0) {
        finish({});
        return;
    }
    QString reason
        = QString::fromLocal8Bit(m_process.readAllStandardError()).section(u'\n', 0, 0).trimmed();
    // lp names itself first ("/usr/bin/lp: Destination ..."); the user needs the reason.
    reason.remove(QRegularExpression(QStringLiteral("^\\S*lp: ")));
    finish(
        PrintingTexts::sentence(QT_TRANSLATE_NOOP("Printing", "The printer refused the page: %1"))
            .arg(reason.isEmpty()
                    ? PrintingTexts::sentence(QT_TRANSLATE_NOOP("Printing", "no reason given."))
                    : reason));
}

void PrintJob::processFinished()
{
    m_timeout.stop();
    if (m_step == Step::AskingPrintSystem)
        printSystemAnswered();
    else
        lpAnswered();
}

// A program that could not be started answers nothing.
void PrintJob::processErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        timedOut();
}

void PrintJob::timedOut()
{
    m_process.disconnect(this);
    m_process.kill();
    finish(m_step == Step::AskingPrintSystem
            ? PrintingTexts::sentence(QT_TRANSLATE_NOOP(
                "Printing", "The print system did not answer, so the window was not printed."))
            : PrintingTexts::sentence(QT_TRANSLATE_NOOP("Printing",
                "The print system did not answer, so the page may not have been printed.")));
}

void PrintJob::finish(const QString &problem)
{
    m_timeout.stop();
    emit finished(problem);
    deleteLater();
}
