// Printing the explorer window: the page shows the interior as it looks, pop-up included, in
// vectors; and when there is no printer, or the printer fails, the user is told once and the
// window is left as it was.

#include "explorer/px21.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageShowsTheWindowAsItLooks();
    void noDefaultPrinterIsSaidOnceAndChangesNothing();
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
        return { m_window->a(), m_window->b(), m_window->c(), m_window->zoomFactor(),
            m_window->findChild<QWidget *>(QStringLiteral("txtHelp"))->isVisible(),
            m_window->findChild<PictureBox *>(QStringLiteral("picPlot"))->image() };
    }
    void openRootsPopup()
    {
        QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("Label2")), Qt::LeftButton);
    }

    std::unique_ptr<PX21> m_window;
};

void TestPrinting::init()
{
    m_window = std::make_unique<PX21>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPrinting::cleanup()
{
    m_window.reset();
}

void TestPrinting::pageShowsTheWindowAsItLooks()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    QVERIFY2(
        !pdftoppm.isEmpty() && !pdffonts.isEmpty(), "poppler-utils is needed to read the page");

    openRootsPopup();
    const State before = state();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    QCOMPARE(m_window->printInterior(printer), QString());
    QVERIFY(before == state());

    // Text stays text on the page: the fonts of the labels are in the file.
    QProcess fonts;
    fonts.start(pdffonts, { printer.outputFileName() });
    QVERIFY(fonts.waitForFinished());
    const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
    QVERIFY2(fontList.count(QLatin1Char('\n')) > 2, qPrintable(fontList));

    // Look at the page at 72 dpi: one page, the window filling the printable width.
    QProcess render;
    render.start(pdftoppm,
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
            printer.outputFileName(), dir.filePath(QStringLiteral("page")) });
    QVERIFY(render.waitForFinished());
    QCOMPARE(render.exitCode(), 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("page-1.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("page-2.png"))));
    const QImage page(dir.filePath(QStringLiteral("page-1.png")));
    QVERIFY(!page.isNull());

    // Find the interior on the page by its lavender and map window pixels onto it.
    const QSize interior = m_window->centralWidget()->size();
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
    const double scale = double(right - left + 1) / interior.width();
    QVERIFY2(
        scale * interior.width() > page.width() * 0.8, "the picture fills the printable width");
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

void TestPrinting::noDefaultPrinterIsSaidOnceAndChangesNothing()
{
    openRootsPopup();
    const State before = state();
    m_window->findChild<QAction *>(QStringLiteral("mnPrint"))->trigger();
    const QList<QMessageBox *> messages = m_window->findChildren<QMessageBox *>();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first()->text(),
        QStringLiteral("There is no default printer, so the window was not printed."));
    QVERIFY(before == state());
    messages.first()->close();
}

void TestPrinting::failingPrinterIsReportedAndChangesNothing()
{
    const State before = state();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
    const QString problem = m_window->printInterior(printer);
    QVERIFY(!problem.isEmpty());
    QVERIFY(problem.endsWith(QLatin1Char('.')));
    QVERIFY(before == state());
}

int main(int argc, char *argv[])
{
    // No print server is reachable, so there is no default printer: nothing can reach a real
    // print queue from this test.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QApplication app(argc, argv);
    TestPrinting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printing.moc"
