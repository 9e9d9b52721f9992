#include "ui/fixeddialog.h"

#include "ui/colours.h"

#include <QWidget>

namespace FixedDialog {

void prepare(QWidget *window, const char *objectName)
{
    window->setObjectName(QString::fromLatin1(objectName));
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Colours::lightGrey);
    window->setPalette(palette);
}

} // namespace FixedDialog
