// Parabolix Studio: creates the explorer window and runs the event loop until it closes.

#include "explorer/px21.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

namespace {

// Without a display the toolkit would abort with a message of its own; say plainly what to do.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("parabolix-studio: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "run it on a desktop, or without one as 'xvfb-run -a parabolix-studio' or "
                   "with QT_QPA_PLATFORM=offscreen\n",
            stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parabolix Studio"));
    QApplication::setApplicationVersion(QStringLiteral("2.1"));
    // One look on every desktop; the small scroll bars of the explorer window rely on it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    PX21 px;
    px.show();
    return app.exec();
}
