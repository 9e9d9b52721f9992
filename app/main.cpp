// Parabolix Studio: creates the explorer window and runs the event loop until it closes.

#include "app/appicon.h"
#include "app/commandline.h"
#include "app/sessionbus.h"
#include "app/startupwarmup.h"
#include "explorer/px21.h"
#include "ui/applicationstyle.h"
#include "ui/fonts.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Without a display the toolkit would abort with a message of its own; say plainly what to do.
// Qt's -platform option chooses a platform as QT_QPA_PLATFORM does.
bool displayAvailable(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version are answered before any window system is needed; this also names
    // the application and its version.
    if (const std::optional<int> exitCode = CommandLine::handle(argc, argv))
        return *exitCode;

    if (!displayAvailable(argc, argv)) {
        std::fputs("parabolix-studio: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "run it on a desktop, or without one as 'xvfb-run -a parabolix-studio' or "
                   "with QT_QPA_PLATFORM=offscreen\n",
            stderr);
        return 2;
    }

    // Before any thread runs: it may name the session bus in the environment.
    SessionBus::adoptAnnouncedBus();
    StartupWarmUp warmUp;
    QApplication app(argc, argv);
    warmUp.applicationReady();
    // One look on every desktop; the small scroll bars of the explorer window rely on it. Made
    // once the application exists, which then owns and deletes it (a style set before would
    // never be deleted); no window exists yet, so nothing is polished twice.
    QApplication::setStyle(new ApplicationStyle);
    // One icon for every window; the desktop entry's name lets the desktop match the windows
    // to the installed entry and icon.
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(PX_APP_ID));
    // The designed desktop's own font, for the menus and the messages as for the windows; the
    // toolkit's default face is then never loaded at all. The first font waits for the font
    // configuration and the font database, so this comes after the work that needs neither.
    warmUp.fontConfigurationRead();
    QApplication::setFont(Fonts::sans(8.25, false));

    PX21 px;
    px.show();
    return app.exec();
}
