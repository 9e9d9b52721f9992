// SPDX-License-Identifier: MIT
// A printer that takes the job and then loses it: the output opens, but every write to it
// fails. The window must come through unchanged, and the user hears of the lost page.
// (A printer that cannot be started, and the answers of the print system to the menu's
// Print, are tried in tst_printing.)

#include "explorer/explorerwindow.h"
#include "ui/widgetpage.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

class TestPrintFaults : public QObject {
    Q_OBJECT

private slots:
    void printerThatLosesEveryByte();
};

// Everything the user sees of the window's state.
static QStringList visibleState(const ExplorerWindow &window)
{
    QStringList state { QString::number(window.a(), 'g', 17), QString::number(window.b(), 'g', 17),
        QString::number(window.c(), 'g', 17), QString::number(window.rangeScale(), 'g', 17) };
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

    ExplorerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Label2")), Qt::LeftButton);
    const QStringList before = visibleState(window);
    QWidget *picPlot = window.findChild<QWidget *>(QStringLiteral("picPlot"));
    const QImage plot = picPlot->grab().toImage();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(full);
    const QString problem
        = WidgetPage::print(window.findChild<QWidget *>(QStringLiteral("interior")), printer);

    QCOMPARE(visibleState(window), before);
    QCOMPARE(picPlot->grab().toImage(), plot);
    QVERIFY(window.isVisible());
    QCOMPARE(problem, QStringLiteral("The page could not be written out, so it was not printed."));
}

QTEST_MAIN(TestPrintFaults)
#include "tst_printfaults.moc"
