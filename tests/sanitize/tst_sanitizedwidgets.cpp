// SPDX-License-Identifier: MIT
// The toolkit paths every window of the program takes, run in the sanitizer build only: a
// top-level window with fonts, labels, edit boxes, scroll bars, option buttons, a sorted
// list, a menu bar, a persistent picture box, a secondary window that deletes itself on
// close, and a printed page. It proves, before and beside the windows' own tests, that a
// widget program on the offscreen platform ends clean under the committed leak suppressions
// and that what the suppressions hide is only the toolkit's own.

#include "explorer/plotsampling.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

class TestSanitizedWidgets : public QObject {
    Q_OBJECT

private slots:
    void windowDrawsAndCloses();
    void secondaryWindowIsDestroyedOnClose();
    void windowPrintsToAFile();
};

namespace {

// A window of the program's kind, built on the stack of each test.
class Window : public QMainWindow {
public:
    Window()
    {
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        label = new Label(QStringLiteral("Roots"), central);
        label->setFont(Fonts::sans(9.75, true));
        layout->addWidget(label);
        box = new QLineEdit(QStringLiteral("+ 1"), central);
        box->setAlignment(Qt::AlignRight);
        layout->addWidget(box);
        auto *bar = new QScrollBar(Qt::Vertical, central);
        bar->setRange(-999, 999);
        bar->setValue(-10);
        layout->addWidget(bar);
        auto *frame = new QGroupBox(QStringLiteral("Increment"), central);
        auto *options = new QVBoxLayout(frame);
        for (const char *caption : { "0.1", "1", "10" })
            options->addWidget(new QRadioButton(QString::fromLatin1(caption), frame));
        layout->addWidget(frame);
        auto *list = new QListWidget(central);
        list->setSortingEnabled(true);
        list->addItems(
            { QStringLiteral("Zeros"), QStringLiteral("Axis"), QStringLiteral("graph") });
        layout->addWidget(list);
        auto *text = new QTextEdit(central);
        text->setPlainText(QStringLiteral("A word-wrapped text in a box with a scroll bar."));
        layout->addWidget(text);
        plot = new PictureBox(central);
        plot->setFixedSize(201, 200);
        layout->addWidget(plot);
        setCentralWidget(central);
        menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        menuBar()->addAction(QStringLiteral("&Help"));
    }

    // The first picture of the explorer: x² + x + 1 at zoom 1.
    void drawGraph()
    {
        plot->setBackColor(Colours::navy);
        plot->setForeColor(Colours::white);
        plot->setScale(-100, -100, 200, 200);
        plot->clear();
        for (const PlotSampling::Line &line : PlotSampling::axes(1).lines)
            plot->drawLine(line.x1, line.y1, line.x2, line.y2);
        plot->setCurrentPosition(-100, -100);
        plot->printText(QStringLiteral("1 Unit/Division"));
        for (const PlotSampling::Line &line : PlotSampling::curve(1, 1, 1, 1))
            plot->drawLine(line.x1, line.y1, line.x2, line.y2);
    }

    Label *label = nullptr;
    QLineEdit *box = nullptr;
    PictureBox *plot = nullptr;
};

} // namespace

void TestSanitizedWidgets::windowDrawsAndCloses()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.drawGraph();
    QCOMPARE(window.plot->lineCount(), 2 + 4 * 10 + 62); // the curve enters at the top edge

    // The x axis runs through the middle of the navy box in white.
    const QImage picture = window.plot->grab().toImage();
    QCOMPARE(picture.pixelColor(20, 100), Colours::white);
    QCOMPARE(picture.pixelColor(150, 150), Colours::navy);

    QSignalSpy clicks(window.label, &Label::clicked);
    QTest::mouseClick(window.label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);

    QTest::keyClicks(window.box, QStringLiteral("2"));
    QTest::keyClick(window.box, Qt::Key_Return);
    QCOMPARE(window.box->text(), QStringLiteral("+ 12"));
    QVERIFY(!window.grab().isNull());
    window.close();
}

void TestSanitizedWidgets::secondaryWindowIsDestroyedOnClose()
{
    Window owner;
    owner.show();
    QPointer<QWidget> secondary = new QWidget(&owner, Qt::Dialog);
    secondary->setAttribute(Qt::WA_DeleteOnClose);
    new Label(QStringLiteral("Parabolix Studio"), secondary);
    secondary->show();
    QVERIFY(QTest::qWaitForWindowExposed(secondary));
    secondary->close();
    QTRY_VERIFY(secondary.isNull());
}

void TestSanitizedWidgets::windowPrintsToAFile()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.drawGraph();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("page.pdf"));
    QPainter painter;
    QVERIFY(painter.begin(&printer));
    window.render(&painter);
    QVERIFY(painter.end());
    QVERIFY(QFileInfo(QStringLiteral("page.pdf")).size() > 0);
}

QTEST_MAIN(TestSanitizedWidgets)
#include "tst_sanitizedwidgets.moc"
