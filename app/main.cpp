#include "explorer/px21.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PX21 px;
    px.show();
    return app.exec();
}
