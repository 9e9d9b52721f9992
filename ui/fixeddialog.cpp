#include "ui/fixeddialog.h"

#include "ui/colours.h"
#include "ui/fonts.h"

#include <QMainWindow>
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

QWidget *createClient(QMainWindow *window)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(Fonts::sans(8.25, true));
    window->setCentralWidget(client);
    return client;
}

} // namespace FixedDialog
