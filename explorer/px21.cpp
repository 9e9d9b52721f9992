#include "explorer/px21.h"

PX21::PX21(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("px"));
}
