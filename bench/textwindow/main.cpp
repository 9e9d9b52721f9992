// A yardstick for the start-up and memory figures: the plainest Qt Widgets window of the
// explorer window's size that shows text. One label, one line edit and a menu bar with two
// menus, in the toolkit's default style and font, with nothing done to make it start sooner
// or use less memory.
//
// An empty window never starts the font configuration, never loads a face or the shaper, and
// keeps a backing store of 200 x 100 pixels. This window pays for all of that, as any window
// with text does, so bench/run shows its figures beside the baseline's to tell how much of
// the program's own figures that alone explains.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    auto *interior = new QWidget;
    auto *label = new QLabel(QStringLiteral("y = a.x\u00b2 + b.x + c"), interior);
    label->move(10, 10);
    auto *box = new QLineEdit(QStringLiteral("1"), interior);
    box->move(10, 40);
    window.setCentralWidget(interior);
    // The explorer window's outer size.
    window.resize(640, 453);
    window.show();
    return app.exec();
}
