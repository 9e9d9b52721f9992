// Parabolix Studio: creates the explorer window and runs the event loop until it closes.

#include "app/appicon.h"
#include "app/commandline.h"
#include "app/installedtopics.h"
#include "app/translations.h"
#include "explorer/explorerwindow.h"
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
    const QString language = Translations::install();
    // Before any window: the help window reads "pxhelp" in the working folder.
    if (InstalledTopics::requested(argc, argv))
        InstalledTopics::enter(language);

    ExplorerWindow px;
    px.setTypedDecimalMark(Translations::decimalMark(language));
    px.show();
    return app.exec();
}
