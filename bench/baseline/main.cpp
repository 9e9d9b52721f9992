// The yardstick of the start-up and memory figures: a plain Qt Widgets window of the explorer
// window's outer size with one control of each kind the program uses (a menu bar, a label, a
// line edit, a scroll bar, option buttons in a frame, a push button), in the toolkit's default
// style and font. bench/run measures Parabolix Studio against it in the same run, so that the
// machine's speed and the toolkit's own cost of such a window cancel out.
//
// It stays what any Qt programmer would write: nothing is done here for speed or memory.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Print"));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));

    auto *interior = new QWidget;
    auto *label = new QLabel(QStringLiteral("y = a\u00b7x\u00b2 + b\u00b7x + c"), interior);
    label->move(10, 10);
    auto *box = new QLineEdit(QStringLiteral("+ 1"), interior);
    box->setGeometry(10, 40, 80, 20);
    auto *bar = new QScrollBar(Qt::Vertical, interior);
    bar->setRange(-999, 999);
    bar->setGeometry(100, 40, 16, 120);
    auto *frame = new QGroupBox(QStringLiteral("Increment"), interior);
    frame->setGeometry(130, 40, 100, 100);
    int top = 20;
    for (const char *step : { "0.1", "1", "10" }) {
        auto *option = new QRadioButton(QString::fromLatin1(step), frame);
        option->move(10, top);
        option->setChecked(qstrcmp(step, "1") == 0);
        top += 25;
    }
    auto *button = new QPushButton(QStringLiteral("Zoom In"), interior);
    button->move(250, 40);
    window.setCentralWidget(interior);

    // The explorer window's outer size; bench/run's X server has no window manager, so there
    // is no frame around it.
    window.resize(640, 453);
    window.show();
    return app.exec();
}
