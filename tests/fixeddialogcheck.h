// SPDX-License-Identifier: MIT
#pragma once

#include "ui/colours.h"

#include <QPalette>
#include <QString>
#include <QWidget>

// What is wrong with a window that should have the program's fixed dialog frame (a title bar
// only, no system menu or buttons), a light-grey interior and be destroyed when closed; an
// empty text when nothing is.
inline QString fixedDialogProblem(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (!window->isWindow())
        return QStringLiteral("not a top-level window");
    if (!flags.testFlag(Qt::CustomizeWindowHint) || !flags.testFlag(Qt::WindowTitleHint))
        return QStringLiteral("no customized title bar");
    for (Qt::WindowType button :
        { Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
            Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint }) {
        if (flags.testFlag(button))
            return QStringLiteral("has window button or menu flag %1").arg(int(button), 0, 16);
    }
    if (!window->testAttribute(Qt::WA_DeleteOnClose))
        return QStringLiteral("not destroyed when closed");
    if (window->palette().color(QPalette::Window) != Colours::lightGrey)
        return QStringLiteral("background is not light grey");
    return {};
}
