// SPDX-License-Identifier: MIT
#include "ui/fixeddialog.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/palettes.h"
#include "ui/twips.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace FixedDialog {

// Supplies the common parts of a small window as free functions that keep no state: each widget or
// command made here belongs to a Qt parent. The window must come from new, because closing it
// deletes it. Labels go onto the widget that createClient returns, from which they inherit the
// font.
void prepare(QWidget *window, const char *objectName)
{
    window->setObjectName(QString::fromLatin1(objectName));
    window->setAttribute(Qt::WA_DeleteOnClose);
    Palettes::fix(window);
}

QWidget *createClient(QMainWindow *window)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(Fonts::sans(8.25, true));
    window->setCentralWidget(client);
    return client;
}

QAction *addCloseCommand(QMainWindow *window, const char *objectName)
{
    QAction *command = window->menuBar()->addAction(QString());
    command->setObjectName(QString::fromLatin1(objectName));
    QObject::connect(command, &QAction::triggered, window, &QWidget::close);
    return command;
}

QLabel *createLabel(QWidget *client, const char *objectName, const QRect &placeTwips)
{
    auto *label = new QLabel(client);
    label->setObjectName(QString::fromLatin1(objectName));
    // Position and size are both converted from twips, so the label scales as a whole.
    label->setGeometry(
        Twips::rect(placeTwips.left(), placeTwips.top(), placeTwips.width(), placeTwips.height()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Setting the role without naming a colour group covers all groups, so a disabled label keeps
    // this text colour too.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colours::windowText);
    label->setPalette(palette);
    return label;
}

} // namespace FixedDialog
