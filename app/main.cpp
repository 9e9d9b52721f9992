// Parabolix Studio: creates the explorer window and runs the event loop until it closes.

#include "app/commandline.h"
#include "app/installedtopics.h"
#include "app/startup.h"
#include "app/translations.h"
#include "explorer/explorerwindow.h"
#include "version.h"

int main(int argc, char *argv[])
{
    // The name is also the window class the desktop entry names (StartupWMClass).
    QCoreApplication::setApplicationName(QStringLiteral("parabolix-studio"));
    QCoreApplication::setApplicationVersion(QLatin1String(Version::number));
    if (const std::optional<int> exitCode = CommandLine::answer(argc, argv))
        return *exitCode;

    const std::unique_ptr<QApplication> app = StartUp::createApplication(argc, argv);
    const QString language = Translations::install();
    // Before any window: the help window reads "pxhelp" in the working folder.
    if (InstalledTopics::requested(argc, argv))
        InstalledTopics::enter(language);

    ExplorerWindow px;
    px.setTypedDecimalMark(Translations::decimalMark(language));
    px.show();
    return QApplication::exec();
}
