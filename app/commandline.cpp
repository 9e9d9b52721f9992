#include "app/commandline.h"

#include "app/translations.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

const char *const context = "CommandLine";

QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

const char *const helpText = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: %1 [options] [Qt options]\n"
    "Parabolix Studio %2: explore the quadratic equation y = a·x² + b·x + c\n"
    "with its graph, its roots and its factored form.\n"
    "\n"
    "The help window lists the topics of the file pxhelp in the current folder.\n"
    "\n"
    "Options:\n"
    "  -h, --help          Displays this help.\n"
    "  -v, --version       Displays version information.\n"
    "  --installed-topics  Starts in the folder of the help topics installed with\n"
    "                      the program, in the language of its windows, so that the\n"
    "                      help window lists them (the desktop menu starts it so).\n"
    "\n"
    "Qt's own options, such as -platform, -style and -reverse, are passed to Qt.\n");
const char *const noDisplayText = QT_TRANSLATE_NOOP("CommandLine",
    "%1: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or "
    "without one with QT_QPA_PLATFORM=offscreen or as: xvfb-run -a %2\n");

bool is(const char *argument, const char *shortName, const char *longName)
{
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

// Qt's -platform option chooses a platform as QT_QPA_PLATFORM does.
bool displayNamed(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "-platform", "--platform"))
            return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The command as it was typed, quoted for a shell where it needs it, so that it can be pasted
// back: from a build folder that is a path, not the name on the PATH.
QString shellWord(const QString &word)
{
    static const QString plain
        = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+./,:@%");
    bool quote = word.isEmpty();
    for (const QChar c : word)
        quote = quote || !plain.contains(c);
    if (!quote)
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void print(FILE *stream, const QString &message)
{
    std::fputs(message.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

namespace CommandLine {

std::optional<int> answer(int argc, char *argv[])
{
    enum class Answer { None, Help, Version, NoDisplay } answer = Answer::None;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0 && answer == Answer::None; ++i) {
        if (is(argv[i], "-h", "--help"))
            answer = Answer::Help;
        else if (is(argv[i], "-v", "--version"))
            answer = Answer::Version;
    }
    // Without a display the toolkit would abort with a message of its own; say plainly what
    // to do instead.
    if (answer == Answer::None && !displayNamed(argc, argv))
        answer = Answer::NoDisplay;
    if (answer == Answer::None)
        return std::nullopt;

    // Something is printed: in the desktop's language, which a core application (it needs no
    // display) can load. It is gone again before main goes on.
    QCoreApplication app(argc, argv);
    Translations::install();
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    switch (answer) {
    case Answer::Help:
        print(stdout, text(helpText).arg(name, version));
        return 0;
    case Answer::Version:
        print(stdout, QStringLiteral("%1 %2\n").arg(name, version));
        return 0;
    default:
        print(stderr,
            text(noDisplayText)
                .arg(name, shellWord(argc > 0 ? QString::fromLocal8Bit(argv[0]) : name)));
        return 2;
    }
}

} // namespace CommandLine
