// SPDX-License-Identifier: MIT
// Printing the explorer window: the page shows the interior as it looks, pop-up included, in
// vectors and without a text cursor; the print system's answers reach the user in a message
// over the window, while the window goes on; and when there is no printer, or the printer
// fails, the user is told once and the window is left as it was.

#include "explorer/explorerwindow.h"
#include "explorer/rootsfactors.h"
#include "tests/fakeprintsystem.h"
#include "ui/printjob.h"
#include "ui/widgetpage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageShowsTheWindowAsItLooks();
    void pageShowsNoTextCursor();
    void pageOfATypedValueShowsItsResults();
    void pageShowsTheGraphsMarksButNotItsTrace();
    void printSystemAnswersAreTold_data();
    void printSystemAnswersAreTold();
    void windowGoesOnWhileThePrintSystemWorks();
    void pageChosenJustBeforeClosingArrives();
    void failingPrinterIsReportedAndChangesNothing();

private:
    struct State {
        double a, b, c, zoom;
        bool popup;
        QImage plot;
        bool operator==(const State &) const = default;
    };
    State state() const
    {
        return { m_window->a(), m_window->b(), m_window->c(), m_window->rangeScale(),
            m_window->findChild<QWidget *>(QStringLiteral("txtHelp"))->isVisible(),
            m_window->findChild<QWidget *>(QStringLiteral("picPlot"))->grab().toImage() };
    }
    QWidget *interior() const { return m_window->findChild<QWidget *>(QStringLiteral("interior")); }
    void openRootsPopup()
    {
        QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("Label2")), Qt::LeftButton);
    }
    void print() { m_window->findChild<QAction *>(QStringLiteral("mnPrint"))->trigger(); }
    // The page as pdftoppm sees it at the resolution given, or a null image.
    static QImage pageImage(const QString &pdf, int dpi);

    std::unique_ptr<ExplorerWindow> m_window;
};

void TestPrinting::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPrinting::cleanup()
{
    m_window.reset();
}

QImage TestPrinting::pageImage(const QString &pdf, int dpi)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    QTemporaryDir dir;
    QProcess render;
    render.start(pdftoppm,
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
            dir.filePath(QStringLiteral("page")) });
    if (!render.waitForFinished() || render.exitCode() != 0
        || QFile::exists(dir.filePath(QStringLiteral("page-2.png"))))
        return {};
    return QImage(dir.filePath(QStringLiteral("page-1.png")));
}

void TestPrinting::pageShowsTheWindowAsItLooks()
{
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    QVERIFY2(!pdffonts.isEmpty(), "poppler-utils is needed to read the page");

    openRootsPopup();
    const State before = state();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    QCOMPARE(WidgetPage::print(interior(), printer), QString());
    QVERIFY(before == state());

    // Text stays text on the page: the fonts of the labels are in the file.
    QProcess fonts;
    fonts.start(pdffonts, { printer.outputFileName() });
    QVERIFY(fonts.waitForFinished());
    const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
    QVERIFY2(fontList.count(QLatin1Char('\n')) > 2, qPrintable(fontList));

    // Look at the page at 72 dpi: one page, the window filling the printable width.
    const QImage page = pageImage(printer.outputFileName(), 72);
    QVERIFY(!page.isNull());

    // Find the interior on the page by its lavender and map window pixels onto it.
    const QSize size = interior()->size();
    int left = page.width(), right = -1, top = page.height();
    for (int y = 0; y < page.height() / 2; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) == QColor(192, 192, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        }
    }
    QVERIFY(right > left);
    const double scale = double(right - left + 1) / size.width();
    QVERIFY2(scale * size.width() > page.width() * 0.8, "the picture fills the printable width");
    auto at = [&](int x, int y) {
        return page.pixelColor(left + int((x + 0.5) * scale), top + int((y + 0.5) * scale));
    };
    QCOMPARE(at(150, 180), QColor(0, 0, 128)); // the plot box
    QCOMPARE(at(50, 395), QColor(192, 192, 192)); // the equation panel
    QCOMPARE(at(630, 349), QColor(0, 0, 0)); // the pop-up's shadow
    QCOMPARE(at(380, 300), QColor(192, 192, 192)); // the pop-up's text box, in its margin
    QCOMPARE(at(598, 180), QColor(0, 0, 0)); // the formula's shadow
    QCOMPARE(at(450, 150), QColor(192, 192, 192)); // the formula picture
}

// A coefficient box with the focus shows its text cursor on the screen, never on the page:
// the page printed while the box has the focus is the page printed while the plot has it. The
// cursor does not blink here, so that it would be on the page at any moment.
void TestPrinting::pageShowsNoTextCursor()
{
    QApplication::setCursorFlashTime(0);
    auto *txtC = m_window->findChild<QLineEdit *>(QStringLiteral("txtC"));
    QTemporaryDir dir;
    auto printWithFocusOn = [&](QWidget *control, const QString &name) -> QImage {
        control->setFocus(Qt::MouseFocusReason);
        if (!control->hasFocus())
            return {};
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        const QString problem = WidgetPage::print(interior(), printer);
        return problem.isEmpty() ? pageImage(printer.outputFileName(), 150) : QImage();
    };
    const QImage typing = printWithFocusOn(txtC, QStringLiteral("typing.pdf"));
    QVERIFY(txtC->hasFocus());
    const QImage elsewhere = printWithFocusOn(
        m_window->findChild<QWidget *>(QStringLiteral("picPlot")), QStringLiteral("elsewhere.pdf"));
    QVERIFY(!typing.isNull());
    QCOMPARE(typing, elsewhere);

    // The box still has its cursor on the screen after a print.
    txtC->setFocus(Qt::MouseFocusReason);
    const QImage shown = txtC->grab().toImage();
    m_window->findChild<QWidget *>(QStringLiteral("picPlot"))->setFocus(Qt::MouseFocusReason);
    QVERIFY(shown != txtC->grab().toImage());
    QApplication::setCursorFlashTime(1000);
}

// A value typed and printed without Enter: the page's graph, roots and factors belong to the
// value the box shows, and the box keeps the typing, the keyboard still in it.
void TestPrinting::pageOfATypedValueShowsItsResults()
{
    auto *txtB = m_window->findChild<QLineEdit *>(QStringLiteral("txtB"));
    txtB->setFocus(Qt::MouseFocusReason);
    txtB->selectAll();
    QTest::keyClicks(txtB, QStringLiteral("-3"));
    QCOMPARE(m_window->b(), 1.0);

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    QCOMPARE(WidgetPage::print(interior(), printer), QString());

    QCOMPARE(m_window->b(), -3.0);
    const RootsAndFactors expected = RootsAndFactors::compute(1, -3, 1);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblXP"))->text(), expected.firstRoot);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblXN"))->text(), expected.secondRoot);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblFctr"))->text(), expected.factors);
    QCOMPARE(txtB->text(), QStringLiteral("-3"));
    QVERIFY(txtB->hasFocus());
}

// The page shows what the graph shows: the marks its menu switched on and a kept curve, but
// not the trace, which belongs to the screen.
void TestPrinting::pageShowsTheGraphsMarksButNotItsTrace()
{
    QTemporaryDir dir;
    auto printed = [&](const QString &name) -> QImage {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        const QString problem = WidgetPage::print(interior(), printer);
        return problem.isEmpty() ? pageImage(printer.outputFileName(), 150) : QImage();
    };
    auto yellowIn = [](const QImage &page) {
        int found = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                found += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 80 ? 1 : 0;
            }
        }
        return found;
    };
    const QImage plain = printed(QStringLiteral("plain.pdf"));
    QVERIFY(!plain.isNull());
    QCOMPARE(yellowIn(plain), 0);

    for (const char *name : { "showVertex", "showRoots", "showIntercept", "keepCurve" })
        m_window->findChild<QAction *>(QString::fromLatin1(name))->trigger();
    auto *txtB = m_window->findChild<QLineEdit *>(QStringLiteral("txtB"));
    txtB->setText(QStringLiteral("3"));
    QTest::keyClick(txtB, Qt::Key_Return);
    const QImage marked = printed(QStringLiteral("marked.pdf"));
    QVERIFY(yellowIn(marked) > 50);
    QVERIFY(marked != plain);

    auto *plot = m_window->findChild<QWidget *>(QStringLiteral("picPlot"));
    plot->setFocus(Qt::TabFocusReason);
    QTest::keyClick(plot, Qt::Key_PageUp);
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("traceMark"))->isVisible());
    QCOMPARE(printed(QStringLiteral("traced.pdf")), marked);
}

// What the print system says, in one plain sentence each, in a message over the window.
void TestPrinting::printSystemAnswersAreTold_data()
{
    QTest::addColumn<QByteArray>("lpstat"); // null: no lpstat and no lp at all
    QTest::addColumn<QByteArray>("lpError");
    QTest::addColumn<int>("lpStatus");
    QTest::addColumn<QString>("message"); // empty: no message
    QTest::addColumn<QStringList>("lpArguments"); // empty: lp is not run

    const QString notPrinted = QStringLiteral(", so the window was not printed.");
    QTest::newRow("print system not running")
        << QByteArray("scheduler is not running\\n") << QByteArray() << 0
        << QStringLiteral("The print system is not running") + notPrinted << QStringList();
    QTest::newRow("no default printer")
        << QByteArray("scheduler is running\\nno system default destination\\n") << QByteArray()
        << 0 << QStringLiteral("There is no default printer") + notPrinted << QStringList();
    // Without CUPS's tools Qt asks the print system itself; no server is reachable here.
    QTest::newRow("no print system tools")
        << QByteArray() << QByteArray() << 0
        << QStringLiteral("There is no default printer") + notPrinted << QStringList();
    const QByteArray office("scheduler is running\\nsystem default destination: Office\\n");
    const QStringList arguments = { "-d", "Office", "-t", "Parabolix Studio", "--" };
    QTest::newRow("queue refuses the page")
        << office << QByteArray("lp: Destination \"Office\" is not accepting jobs.\n") << 1
        << QStringLiteral(
               "The printer refused the page: Destination \"Office\" is not accepting jobs.")
        << arguments;
    QTest::newRow("queue refuses without a reason")
        << office << QByteArray() << 1
        << QStringLiteral("The printer refused the page: no reason given.") << arguments;
    QTest::newRow("queue takes the page")
        << office << QByteArray("request id is Office-7 (1 file(s))\n") << 0 << QString()
        << arguments;
}

void TestPrinting::printSystemAnswersAreTold()
{
    QFETCH(QByteArray, lpstat);
    QFETCH(QByteArray, lpError);
    QFETCH(int, lpStatus);
    QFETCH(QString, message);
    QFETCH(QStringList, lpArguments);
    FakePrintSystem printSystem(lpstat, lpError, lpStatus);
    openRootsPopup();
    const State before = state();

    print();
    if (!lpArguments.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(printSystem.lpRan(), 20000);
    // Whatever the answer, it comes once, and only when the print is over.
    QTest::qWait(100);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChildren<PrintJob *>().isEmpty(), 20000);
    const QList<QMessageBox *> messages = m_window->findChildren<QMessageBox *>();
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first()->text(), message);
        messages.first()->close();
    }
    QVERIFY(before == state());

    // The page file is the last argument, a PDF file that lp reads; it goes with the job.
    if (!lpArguments.isEmpty()) {
        const QStringList arguments = printSystem.lpArguments();
        QCOMPARE(arguments.mid(0, arguments.size() - 1), lpArguments);
        QVERIFY(arguments.last().endsWith(QStringLiteral(".pdf")));
        QVERIFY(!QFile::exists(arguments.last()));
    }
}

// lp can take long to answer (a print system that is starting, a printer far away): meanwhile
// the window goes on, and lp's answer is still told when it comes, in a message that belongs to
// the window, centred on it. Here lp waits until the window has taken a click while lp runs;
// a window that waited for lp would never take it, and lp would be given up as not answering.
void TestPrinting::windowGoesOnWhileThePrintSystemWorks()
{
    FakePrintSystem printSystem("scheduler is running\\nsystem default destination: Office\\n",
        "lp: The printer is out of paper.\n", 1);
    printSystem.hold();
    m_window->move(200, 150);
    auto *zoomIn = m_window->findChild<QPushButton *>(QStringLiteral("btnZoomIn"));
    bool clicked = false;
    qsizetype messagesMeanwhile = -1;
    QTimer whileLpRuns;
    whileLpRuns.setInterval(10);
    connect(&whileLpRuns, &QTimer::timeout, this, [&] {
        if (clicked || !printSystem.lpRan())
            return;
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        messagesMeanwhile = m_window->findChildren<QMessageBox *>().size();
        clicked = true;
        printSystem.release();
    });
    whileLpRuns.start();

    print();
    QTRY_VERIFY_WITH_TIMEOUT(clicked, 60000);
    QCOMPARE(m_window->rangeScale(), 0.5);
    QCOMPARE(messagesMeanwhile, 0);

    QTRY_COMPARE_WITH_TIMEOUT(m_window->findChildren<QMessageBox *>().size(), 1, 20000);
    QMessageBox *message = m_window->findChildren<QMessageBox *>().first();
    QCOMPARE(message->text(),
        QStringLiteral("The printer refused the page: The printer is out of paper."));
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->parentWidget(), m_window.get());
    QCOMPARE(message->windowHandle()->transientParent(), m_window->windowHandle());
    const QPoint offset = message->frameGeometry().center() - m_window->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
        qPrintable(QStringLiteral("message at %1,%2 of a window at %3,%4")
                       .arg(message->x())
                       .arg(message->y())
                       .arg(m_window->x())
                       .arg(m_window->y())));
    message->close();
}

// Print, then close the window at once, while lp still hands the page over: lp is let finish,
// so the page arrives, and the window closes without a word about a process left running.
void TestPrinting::pageChosenJustBeforeClosingArrives()
{
    FakePrintSystem printSystem("scheduler is running\\nsystem default destination: Office\\n");
    printSystem.hold();
    print();
    QTRY_VERIFY_WITH_TIMEOUT(printSystem.lpRan(), 60'000);
    printSystem.release();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Destroyed while process")));
    m_window.reset();
    QVERIFY(printSystem.lpFinished());
}

void TestPrinting::failingPrinterIsReportedAndChangesNothing()
{
    const State before = state();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
    const QString problem = WidgetPage::print(interior(), printer);
    QVERIFY(!problem.isEmpty());
    QVERIFY(problem.endsWith(QLatin1Char('.')));
    QVERIFY(before == state());
}

int main(int argc, char *argv[])
{
    // No print server is reachable: nothing can reach a real print queue from this test.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QApplication app(argc, argv);
    TestPrinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printing.moc"
