// A printer that takes the job and then loses it: the output opens, but every write to it
// fails. The window must come through unchanged, and the user hears of the lost page. And a
// print queue that refuses the job, which the user hears of too.
// (A printer that cannot be started, and the menu's Print without a default printer, are
// tried in tst_printing.)

#include "explorer/px21.h"
#include "ui/picturebox.h"
#include "ui/printing.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPrintFaults : public QObject {
    Q_OBJECT

private slots:
    void printerThatLosesEveryByte();
    void queueThatRefusesTheJob();
    void queueThatTakesTheJob();
};

// Everything the user sees of the window's state.
static QStringList visibleState(const PX21 &window)
{
    QStringList state { QString::number(window.a(), 'g', 17), QString::number(window.b(), 'g', 17),
        QString::number(window.c(), 'g', 17), QString::number(window.zoomFactor(), 'g', 17) };
    for (const char *name : { "txtA", "txtB", "txtC" })
        state << window.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    for (const char *name : { "lblXP", "lblXN", "lblFctr" })
        state << window.findChild<QLabel *>(QString::fromLatin1(name))->text();
    for (const char *name : { "txtHelp", "picshdw", "picRoots", "picshdw2" }) {
        const QWidget *control = window.findChild<QWidget *>(QString::fromLatin1(name));
        state << (control->isVisible() ? QStringLiteral("shown at %1,%2")
                                       : QStringLiteral("hidden"))
                     .arg(control->x())
                     .arg(control->y());
    }
    return state;
}

void TestPrintFaults::printerThatLosesEveryByte()
{
    // Every write to this device fails with "no space left on device".
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo(full).isWritable())
        QSKIP("no /dev/full to write to");

    PX21 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label2")), Qt::LeftButton);
    const QStringList before = visibleState(window);
    const QImage plot = window.findChild<PictureBox *>(QStringLiteral("picPlot"))->image();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(full);
    const QString problem = window.printInterior(printer);

    QCOMPARE(visibleState(window), before);
    QCOMPARE(window.findChild<PictureBox *>(QStringLiteral("picPlot"))->image(), plot);
    QVERIFY(window.isVisible());
    QCOMPARE(problem, QStringLiteral("The page could not be written out, so it was not printed."));
}

// A print queue that refuses the job: lp answers with an error, which the user is told, in
// the queue's own words. A stand-in lp plays the refusing queue; it also shows that the file
// and the names reach lp as plain arguments.
void TestPrintFaults::queueThatRefusesTheJob()
{
    QTemporaryDir dir;
    const QString lp = dir.filePath(QStringLiteral("lp"));
    QFile script(lp);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                 "echo 'lp: Destination \"Office\" is not accepting jobs.' >&2\n"
                 "exit 1\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString page = dir.filePath(QStringLiteral("page; rm -rf x.pdf"));
    QCOMPARE(Printing::submitToPrintQueue(
                 lp, QStringLiteral("Office"), QStringLiteral("Parabolix Studio"), page),
        QStringLiteral(
            "The printer refused the page: Destination \"Office\" is not accepting jobs."));
    QFile arguments(dir.filePath(QStringLiteral("arguments")));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts),
        QStringList({ "-d", "Office", "-t", "Parabolix Studio", "--", page }));
}

void TestPrintFaults::queueThatTakesTheJob()
{
    QCOMPARE(Printing::submitToPrintQueue(QStringLiteral("/bin/true"), QStringLiteral("Office"),
                 QStringLiteral("Parabolix Studio"), QStringLiteral("/tmp/page.pdf")),
        QString());
}

QTEST_MAIN(TestPrintFaults)
#include "tst_printfaults.moc"
