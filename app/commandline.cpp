#include "app/commandline.h"

#include "app/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char *const context = "CommandLine";

QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The command line's fixed texts.
const char *const descriptionText = QT_TRANSLATE_NOOP("CommandLine",
    "%1 %2: explore the quadratic equation y = a·x² + b·x + c\n"
    "with its graph, its roots and its factored form.");
const char *const unexpectedArgumentText
    = QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'.");
const char *const displayName = QT_TRANSLATE_NOOP("CommandLine", "Parabolix Studio");

// Qt's own options as QGuiApplication, QApplication and the X11 platform take them. They are
// known here only so that they are not reported as errors; --help-all lists them.
struct QtOption {
    const char *name;
    const char *valueName; // nullptr for an option without a value
    const char *description;
};

const QtOption qtOptions[] = {
    { "platform", "platformName[:options]", QT_TRANSLATE_NOOP("CommandLine", "QPA plugin.") },
    { "platformpluginpath", "path",
        QT_TRANSLATE_NOOP("CommandLine", "Path to the platform plugins.") },
    { "platformtheme", "theme", QT_TRANSLATE_NOOP("CommandLine", "Platform theme.") },
    { "plugin", "plugin", QT_TRANSLATE_NOOP("CommandLine", "Additional plugin to load.") },
    { "qwindowgeometry", "geometry",
        QT_TRANSLATE_NOOP("CommandLine", "Geometry of the first window, like 100x100+50+50.") },
    { "qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Default window icon.") },
    { "qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "Title of the first window.") },
    { "reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Right-to-left layout direction.") },
    { "session", "session",
        QT_TRANSLATE_NOOP("CommandLine", "Restores the application from an earlier session.") },
    { "testability", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Loads the testability plugin.") },
    { "style", "style", QT_TRANSLATE_NOOP("CommandLine", "Widget style.") },
    { "stylesheet", "file", QT_TRANSLATE_NOOP("CommandLine", "Style sheet.") },
    { "widgetcount", nullptr,
        QT_TRANSLATE_NOOP("CommandLine", "Prints the number of widgets left at the end.") },
    { "qmljsdebugger", "options", QT_TRANSLATE_NOOP("CommandLine", "QML debugger.") },
    { "display", "display", QT_TRANSLATE_NOOP("CommandLine", "X11 display, overrides $DISPLAY.") },
    { "name", "name", QT_TRANSLATE_NOOP("CommandLine", "X11 instance name.") },
    { "nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "No mouse grabbing.") },
    { "dograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Mouse grabbing, even in a debugger.") },
    { "visual", "id", QT_TRANSLATE_NOOP("CommandLine", "X11 visual.") },
    { "geometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "X11 alias of -qwindowgeometry.") },
    { "icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "X11 alias of -qwindowicon.") },
    { "title", "title", QT_TRANSLATE_NOOP("CommandLine", "X11 alias of -qwindowtitle.") },
};

void addQtOptions(QCommandLineParser &parser, bool listed)
{
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), text(qt.description));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        if (!listed)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(FILE *stream, const QString &message)
{
    std::fputs(message.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

namespace CommandLine {

std::optional<int> handle(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("parabolix-studio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PX_VERSION));
    if (argc <= 1)
        return std::nullopt;

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // Qt's options are single words after one dash ("-platform xcb"), so single-dash words are
    // names, not bundles of letters; -h and -v still work as names of their own.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const bool helpAll = arguments.contains(QStringLiteral("--help-all"))
        || arguments.contains(QStringLiteral("-help-all"));
    addQtOptions(parser, helpAll);

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = text(unexpectedArgumentText).arg(parser.positionalArguments().constFirst());
    const bool help = parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(versionOption);
    if (error.isEmpty() && !help && !version)
        return std::nullopt;

    // Something is to be printed. The parser takes the program name of the usage line from the
    // application object, and a core application needs no display. It is gone again before
    // main returns, and the display name is set only here: given to the windows' application,
    // it would be appended to their captions.
    QCoreApplication app(argc, argv);
    Translations::install();
    QGuiApplication::setApplicationDisplayName(text(displayName));
    parser.setApplicationDescription(text(descriptionText)
                                         .arg(QGuiApplication::applicationDisplayName(),
                                             QCoreApplication::applicationVersion()));
    if (!error.isEmpty()) {
        print(stderr,
            QStringLiteral("%1: %2\n\n%3")
                .arg(QCoreApplication::applicationName(), error, parser.helpText()));
        return 1;
    }
    if (help)
        print(stdout, parser.helpText());
    else
        print(stdout,
            QStringLiteral("%1 %2\n").arg(
                QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    return 0;
}

} // namespace CommandLine
