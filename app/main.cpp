// SPDX-License-Identifier: MIT
// Parabolix Studio: creates the explorer window and runs the event loop until it closes, or,
// asked for a picture of a graph on its command line, writes it without any window.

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
    const CommandLine::Answer answer = CommandLine::answer(argc, argv);
    if (answer.exitCode)
        return *answer.exitCode;
    const CommandLine::Request &request = answer.request;
    if (!request.exportFile.isEmpty())
        return CommandLine::exportGraph(argc, argv, request);

    const std::unique_ptr<QApplication> app = StartUp::createApplication(argc, argv);
    const QString language = Translations::install();
    // Before any window: the help window reads "pxhelp" in the working folder.
    if (InstalledTopics::requested(argc, argv))
        InstalledTopics::enter(language);

    ExplorerWindow px;
    px.setTypedDecimalMark(Translations::decimalMark(language));
    const auto [a, b, c] = request.coefficients;
    px.setCoefficients(a, b, c);
    px.setRangeScale(request.rangeScale);
    const GraphOverlays &marks = request.marks;
    px.setGraphMarks(marks.vertexAndAxis, marks.roots, marks.yIntercept);
    px.show();
    return QApplication::exec();
}
