// The start-up baseline: the least a Qt Widgets program does to show a main window. The
// start-up and memory figures of Parabolix Studio are taken relative to this program, measured
// in the same run, so that the machine's speed and the toolkit's own cost cancel out.
//
// It must stay minimal: one QApplication, one empty QMainWindow, shown; no style, font, title
// or size of its own.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
