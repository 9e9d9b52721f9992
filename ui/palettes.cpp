// SPDX-License-Identifier: MIT
#include "ui/palettes.h"

#include "ui/colours.h"

#include <QMenu>
#include <QWidget>

#include <iterator>

namespace Palettes {

// Builds one fixed palette from the program's colours and applies it to a window, so that its look
// does not follow the desktop theme. A table gives each role a normal and an unavailable colour,
// and fix() hands the finished palette to the window and to the menus it finds below it.
QPalette classic()
{
    struct Role {
        QPalette::ColorRole role;
        const QColor &colour;
        const QColor &unavailable;
    };
    const Role roles[] = {
        { QPalette::Window, Colours::lightGrey, Colours::lightGrey },
        { QPalette::WindowText, Colours::windowText, Colours::unavailableText },
        { QPalette::Base, Colours::white, Colours::white },
        { QPalette::AlternateBase, Colours::lightGrey, Colours::lightGrey },
        { QPalette::Text, Colours::black, Colours::unavailableText },
        { QPalette::PlaceholderText, Colours::unavailableText, Colours::unavailableText },
        { QPalette::Button, Colours::lightGrey, Colours::lightGrey },
        { QPalette::ButtonText, Colours::black, Colours::unavailableText },
        { QPalette::BrightText, Colours::white, Colours::white },
        // The bevel of a button: white light, mid-grey shadow.
        { QPalette::Light, Colours::white, Colours::white },
        { QPalette::Midlight, Colours::lightGrey, Colours::lightGrey },
        { QPalette::Mid, Colours::midGrey, Colours::midGrey },
        { QPalette::Dark, Colours::midGrey, Colours::midGrey },
        { QPalette::Shadow, Colours::black, Colours::black },
        { QPalette::Highlight, Colours::navy, Colours::navy },
        { QPalette::HighlightedText, Colours::white, Colours::white },
        { QPalette::Link, Colours::navy, Colours::navy },
        { QPalette::LinkVisited, Colours::purple, Colours::purple },
        { QPalette::ToolTipBase, Colours::white, Colours::white },
        { QPalette::ToolTipText, Colours::black, Colours::black },
    };
    // NColorRoles also counts NoRole, which takes no colour, hence the minus one. A toolkit with a
    // further role stops the build here. Only the number is compared, so each role must be listed
    // once.
    static_assert(std::size(roles) == QPalette::NColorRoles - 1, "a colour for every role");
    QPalette palette;
    for (const Role &role : roles) {
        palette.setColor(QPalette::Active, role.role, role.colour);
        // Same colours as the active group, so the window does not change when another one is
        // activated.
        palette.setColor(QPalette::Inactive, role.role, role.colour);
        palette.setColor(QPalette::Disabled, role.role, role.unavailable);
    }
    return palette;
}

void fix(QWidget *window)
{
    const QPalette palette = classic();
    window->setPalette(palette);
    // A menu is a window of its own and does not inherit its parent's palette. The search includes
    // nested submenus but finds only menus that already exist at this call.
    for (QMenu *menu : window->findChildren<QMenu *>())
        menu->setPalette(palette);
}

} // namespace Palettes
