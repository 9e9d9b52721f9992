// Parabolix Studio: creates the explorer window and runs the event loop until it closes.

#include "app/appicon.h"
#include "app/commandline.h"
#include "app/translations.h"
#include "explorer/px21.h"
#include "ui/fonts.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The name is also the window class the desktop entry names (StartupWMClass).
    QCoreApplication::setApplicationName(QStringLiteral("parabolix-studio"));
    QCoreApplication::setApplicationVersion(QLatin1String(Version::number));
    if (const std::optional<int> exitCode = CommandLine::answer(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    // One look on every desktop; the small scroll bars of the explorer window rely on it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(applicationIcon());
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PX_APP_ID));
    // The windows' own face for the menus and the messages too.
    QApplication::setFont(Fonts::sans(8.25, false));
    Translations::install();

    PX21 px;
    px.show();
    return app.exec();
}
