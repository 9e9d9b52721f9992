// SPDX-License-Identifier: MIT
// The yardstick of the start-up and memory figures: a plain Qt Widgets window of the explorer
// window's outer size with one control of each kind the program uses (a menu bar, a label, a
// line edit, a scroll bar, option buttons in a frame, a push button), in the toolkit's default
// style and font. bench/run measures Parabolix Studio against it in the same run, so that the
// machine's speed and the toolkit's own cost of such a window cancel out.
//
// It stays what any Qt programmer would write: nothing is done here for speed or memory.
//
// Built with PX_BASELINE_FACES it is px-baseline-faces: the same window in the explorer's own
// faces (the interface face for the menus and boxes and, bold, for the captions; the serif of
// the title panel and its credit line, measured before the window is shown as the explorer
// measures them) and with the program's window icon. It shows how much of the start-up's
// distance from the yardstick those two parts of the design take, and how much is left to the
// rest of the program.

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

#ifdef PX_BASELINE_FACES
#include "app/appicon.h"
#include "ui/fonts.h"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef PX_BASELINE_FACES
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setFont(Fonts::sans(8.25, false));
#endif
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
#ifdef PX_BASELINE_FACES
    interior->setFont(Fonts::sans(8.25, true));
    box->setFont(Fonts::sans(8.25, false));
    auto *intro = new QLabel(QStringLiteral("Quadratic equations"), interior);
    intro->setFont(Fonts::sans(9.75, true));
    intro->move(250, 100);
    auto *title = new QLabel(QStringLiteral("Parabolix"), interior);
    title->setFont(Fonts::serif(24, true));
    title->move(400, 300);
    title->adjustSize();
    auto *credit = new QLabel(QStringLiteral("Studio"), interior);
    credit->setFont(Fonts::serif(8.25, false));
    credit->move(400, 350);
    credit->adjustSize();
#endif
    window.setCentralWidget(interior);

    // The explorer window's outer size; bench/run's X server has no window manager, so there
    // is no frame around it.
    window.resize(640, 453);
    window.show();
    return app.exec();
}
