// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

class QWidget;

// One print of a widget on the system's default printer, without a dialog, that never makes
// the window wait. Where the print system's command-line tools are at hand (CUPS: lpstat and
// lp), lpstat is asked whether the print system runs and which printer is the default, the page
// is written to a PDF file (WidgetPage), and lp submits it; the answers arrive as the programs
// end, while the window goes on. Without those tools, Qt prints on its default printer directly.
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
    void printSystemAnswered();
    void submit(const QString &printerName);
    void lpAnswered();
    void processFinished();
    void processErrorOccurred(QProcess::ProcessError error);
    void timedOut();
    void finish(const QString &problem);

    QWidget *m_widget;
    Step m_step = Step::AskingPrintSystem;
    QString m_lp;
    QProcess m_process;
    QTimer m_timeout;
    QTemporaryDir m_folder;
};
