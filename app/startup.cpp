// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "app/appicon.h"
#include "ui/fonts.h"

#include <QStyle>
#include <QStyleFactory>

namespace StartUp {

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    // Fusion goes in before the application exists: that is where Qt puts a style the user
    // chose (-style, QT_STYLE_OVERRIDE) in its place, and a style set later would replace the
    // user's choice. An unknown style name leaves Fusion in force.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(fusion.get());
    auto application = std::make_unique<QApplication>(argc, argv);
    if (QApplication::style() == fusion.get())
        fusion.release(); // in force: the application deletes the style it uses

    QApplication::setWindowIcon(applicationIcon());
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PX_APP_ID));
    // The windows' own face for the menus and the messages too.
    QApplication::setFont(Fonts::sans(8.25, false));
    return application;
}

} // namespace StartUp
