#include "app/appicon.h"
#include "app/commandline.h"
#include "explorer/px21.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // --help and --version are answered before any window system is needed.
    if (const std::optional<int> exitCode = CommandLine::handle(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    // One icon for every window; the desktop entry's name lets the desktop match the windows
    // to the installed entry and icon.
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(PX_APP_ID));
    PX21 px;
    px.show();
    return app.exec();
}
