// A printer that takes the job and then loses it: the output opens, but every write to it
// fails. The window must come through unchanged, and the user should hear of the lost page.
// (A printer that cannot be started, and the menu's Print without a default printer, are
// tried in tst_printing.)

#include "explorer/px21.h"
#include "ui/picturebox.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

#include <memory>

class TestPrintFaults : public QObject {
    Q_OBJECT

private slots:
    void printerThatLosesEveryByte();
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
    QEXPECT_FAIL(
        "", "Qt's PDF engine ignores failed writes and reports the page as printed", Continue);
    QVERIFY2(!problem.isEmpty(), "the lost page was reported as printed");
}

QTEST_MAIN(TestPrintFaults)
#include "tst_printfaults.moc"
