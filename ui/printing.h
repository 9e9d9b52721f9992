#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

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

} // namespace Printing

// One print of a widget on the system's default printer, without a dialog, that never makes
// the window wait. Where the print system's command-line tools are at hand (CUPS: lpstat and
// lp), lpstat is asked whether the print system runs and which printer is the default, the page
// is written to a PDF file, and lp submits it; the answers arrive as the programs end, while
// the window goes on. Without those tools, Qt prints on its default printer directly.
//
// finished() tells the outcome once: an empty text, or one plain sentence for the user. The
// job is a child of the widget and deletes itself after finished().
class PrintJob : public QObject {
    Q_OBJECT

public:
    explicit PrintJob(QWidget *widget);
    ~PrintJob() override;

    void start();

signals:
    void finished(const QString &problem);

private:
    enum class Step { AskingPrintSystem, Submitting };

    void printDirectly();
    void printSystem_Answered();
    void submit(const QString &printerName);
    void lp_Answered();
    void process_Finished();
    void process_ErrorOccurred(QProcess::ProcessError error);
    void timeout_Elapsed();
    void finish(const QString &problem);

    QWidget *m_widget;
    Step m_step = Step::AskingPrintSystem;
    QString m_lp;
    QProcess m_process;
    QTimer m_timeout;
    QTemporaryDir m_folder;
};
