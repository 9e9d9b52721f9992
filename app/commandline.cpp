// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "app/translations.h"
#include "explorer/graphbox.h"
#include "explorer/graphsummary.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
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
    "  -h, --help            Displays this help.\n"
    "  -v, --version         Displays version information.\n"
    "  --installed-topics    Starts in the folder of the help topics installed with\n"
    "                        the program, in the language of its windows, so that the\n"
    "                        help window lists them (the desktop menu starts it so).\n"
    "  --coefficients A,B,C  Starts with the graph of y = A·x² + B·x + C instead of\n"
    "                        y = x² + x + 1, such as 1,-3,2.\n"
    "  --zoom FACTOR         Shows the graph FACTOR times as large as at the start, a\n"
    "                        power of two: 2 (one click on In) shows x and y from -5\n"
    "                        to 5, 0.5 (one click on Out) from -20 to 20.\n"
    "  --show MARKS          Marks on the graph, separated by commas: vertex (with\n"
    "                        the axis of symmetry), roots, intercept (y-intercept).\n"
    "  --export FILE         Writes the graph with its equation beneath into FILE and\n"
    "                        ends, without a window or a display: an SVG, PDF or PNG\n"
    "                        picture, as the name ends in .svg, .pdf or .png.\n"
    "  --dpi N               A PNG picture's resolution, %3 to %4 dots per inch;\n"
    "                        %5 unless given, %6 is pixel for pixel as on screen.\n"
    "\n"
    "A graph for a worksheet:\n"
    "  %1 --coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg\n"
    "\n"
    "Exit status: 0 when done, 1 when the picture could not be written, 2 for a wrong\n"
    "option or value, which is named on standard error; no file is written then.\n"
    "\n"
    "Qt's own options, such as -platform, -style and -reverse, are passed to Qt.\n");
const char *const noDisplayText = QT_TRANSLATE_NOOP("CommandLine",
    "%1: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a desktop, or "
    "without one with QT_QPA_PLATFORM=offscreen or as: xvfb-run -a %2\n");

// The faults of the command line; %1 is the program's name, %2 what was given.
const char *const valueMissingText
    = QT_TRANSLATE_NOOP("CommandLine", "%1: %2 needs a value; %1 --help lists the options\n");
const char *const coefficientsText = QT_TRANSLATE_NOOP(
    "CommandLine", "%1: --coefficients takes the three numbers a,b,c, such as 1,-3,2, not '%2'\n");
const char *const zoomText = QT_TRANSLATE_NOOP("CommandLine",
    "%1: --zoom takes a power of two, such as 2 (twice as large) or 0.5 (half as large), "
    "not '%2'\n");
const char *const showText = QT_TRANSLATE_NOOP(
    "CommandLine", "%1: --show takes vertex, roots and intercept, separated by commas, not '%2'\n");
const char *const dpiText
    = QT_TRANSLATE_NOOP("CommandLine", "%1: --dpi takes a whole number from %3 to %4, not '%2'\n");
const char *const dpiWithoutExportText = QT_TRANSLATE_NOOP(
    "CommandLine", "%1: --dpi is the resolution of a picture that --export writes\n");
const char *const exportNameText = QT_TRANSLATE_NOOP(
    "CommandLine", "%1: --export takes a file name ending in .svg, .pdf or .png, not '%2'\n");
const char *const exportFolderText
    = QT_TRANSLATE_NOOP("CommandLine", "%1: cannot write '%2': there is no folder %3\n");
const char *const exportIsFolderText
    = QT_TRANSLATE_NOOP("CommandLine", "%1: cannot write '%2': it is a folder\n");
const char *const exportOtherText = QT_TRANSLATE_NOOP("CommandLine",
    "%1: unknown option '%2'; with --export only the options of %1 --help are taken\n");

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

// A fault of the command line: one of the texts above with what it names, written out once the
// translations are installed.
struct Fault {
    const char *text = nullptr;
    QStringList arguments; // %2, %3, ...
};

// A number as a coefficient box reads it, but only when all of the text is one: digits with at
// most one decimal point and an optional sign and exponent.
std::optional<double> numberOf(const QString &text)
{
    static const QRegularExpression whole(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return NumberText::read(text);
}

std::optional<std::array<double, 3>> coefficientsOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    std::array<double, 3> values {};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<double> value = numberOf(parts[int(i)].trimmed());
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

// The range scale of a zoom factor: the zoom buttons halve and double it within the bounds the
// window keeps, so a factor is a power of two within them.
std::optional<double> rangeScaleOf(const QString &text)
{
    const std::optional<double> factor = numberOf(text);
    if (!factor || *factor <= 0)
        return std::nullopt;
    int exponent = 0;
    if (std::frexp(*factor, &exponent) != 0.5)
        return std::nullopt;
    const double scale = 1 / *factor;
    if (scale < PlotSampling::minScale || scale > PlotSampling::maxScale)
        return std::nullopt;
    return scale;
}

std::optional<GraphOverlays> marksOf(const QString &text)
{
    GraphOverlays marks;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString mark = part.trimmed().toLower();
        if (mark == QLatin1String("vertex"))
            marks.vertexAndAxis = true;
        else if (mark == QLatin1String("roots"))
            marks.roots = true;
        else if (mark == QLatin1String("intercept"))
            marks.yIntercept = true;
        else
            return std::nullopt;
    }
    return marks;
}

std::optional<int> dotsPerInchOf(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int dots = text.toInt();
    if (dots < GraphPicture::minDotsPerInch || dots > GraphPicture::maxDotsPerInch)
        return std::nullopt;
    return dots;
}

// Where --export may write: a name of a picture's kind, in a folder that exists.
std::optional<Fault> exportFault(const QString &fileName)
{
    if (!GraphPicture::formatOf(fileName))
        return Fault { exportNameText, { fileName } };
    const QFileInfo file(fileName);
    if (file.isDir())
        return Fault { exportIsFolderText, { fileName } };
    if (!file.absoluteDir().exists())
        return Fault { exportFolderText, { fileName, QDir::toNativeSeparators(file.path()) } };
    return std::nullopt;
}

// The options the program takes with a value: "--zoom 2" or "--zoom=2".
enum class Option { Coefficients, Zoom, Show, Export, DotsPerInch };
const struct {
    Option option;
    const char *name;
} valueOptions[] = {
    { Option::Coefficients, "--coefficients" },
    { Option::Zoom, "--zoom" },
    { Option::Show, "--show" },
    { Option::Export, "--export" },
    { Option::DotsPerInch, "--dpi" },
};

// The program's own options, read in order; the first fault is the one told, and a later value
// of an option replaces an earlier one.
struct Reading {
    enum class Answer { None, Help, Version } answer = Answer::None;
    CommandLine::Request request;
    std::optional<Fault> fault;
    bool dotsPerInchGiven = false;
    QStringList others; // every argument that is not the program's own
};

std::optional<Fault> take(CommandLine::Request &request, Option option, const QString &value)
{
    switch (option) {
    case Option::Coefficients:
        if (const auto coefficients = coefficientsOf(value)) {
            request.coefficients = *coefficients;
            return std::nullopt;
        }
        return Fault { coefficientsText, { value } };
    case Option::Zoom:
        if (const auto scale = rangeScaleOf(value)) {
            request.rangeScale = *scale;
            return std::nullopt;
        }
        return Fault { zoomText, { value } };
    case Option::Show:
        if (const auto marks = marksOf(value)) {
            request.marks = *marks;
            return std::nullopt;
        }
        return Fault { showText, { value } };
    case Option::Export:
        request.exportFile = value;
        return exportFault(value);
    case Option::DotsPerInch:
        if (const auto dots = dotsPerInchOf(value)) {
            request.dotsPerInch = *dots;
            return std::nullopt;
        }
        return Fault { dpiText,
            { value, QString::number(GraphPicture::minDotsPerInch),
                QString::number(GraphPicture::maxDotsPerInch) } };
    }
    return std::nullopt;
}

// All placeholders at once, so that a value given with a % in it is written as it was.
QString faultText(const Fault &fault, const QString &name)
{
    const QString message = text(fault.text);
    const QStringList &values = fault.arguments;
    switch (values.size()) {
    case 0:
        return message.arg(name);
    case 1:
        return message.arg(name, values[0]);
    case 2:
        return message.arg(name, values[0], values[1]);
    default:
        return message.arg(name, values[0], values[1], values[2]);
    }
}

Reading read(int argc, char *argv[])
{
    Reading reading;
    const auto note = [&reading](std::optional<Fault> fault) {
        if (fault && !reading.fault)
            reading.fault = std::move(fault);
    };
    bool ownOptions = true; // until "--"
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!ownOptions) {
            reading.others << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            ownOptions = false;
            continue;
        }
        // The first of --help and --version is the answer.
        if (is(argv[i], "-h", "--help") || is(argv[i], "-v", "--version")) {
            if (reading.answer == Reading::Answer::None)
                reading.answer = is(argv[i], "-h", "--help") ? Reading::Answer::Help
                                                             : Reading::Answer::Version;
            continue;
        }
        if (argument == QLatin1String("--installed-topics"))
            continue;
        bool taken = false;
        for (const auto &entry : valueOptions) {
            const QLatin1String name(entry.name);
            QString value;
            if (argument == name) {
                if (i + 1 >= argc) {
                    note(Fault { valueMissingText, { argument } });
                    taken = true;
                    break;
                }
                value = QString::fromLocal8Bit(argv[++i]);
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                value = argument.mid(name.size() + 1);
            } else {
                continue;
            }
            if (entry.option == Option::DotsPerInch)
                reading.dotsPerInchGiven = true;
            note(take(reading.request, entry.option, value));
            taken = true;
            break;
        }
        if (!taken)
            reading.others << argument;
    }
    const bool exporting = !reading.request.exportFile.isEmpty();
    if (reading.dotsPerInchGiven && !exporting)
        note(Fault { dpiWithoutExportText, {} });
    // An export opens no window, so nothing is passed on to Qt: anything else is a mistake.
    if (exporting && !reading.others.isEmpty())
        note(Fault { exportOtherText, { reading.others.first() } });
    return reading;
}

} // namespace

namespace CommandLine {

Answer answer(int argc, char *argv[])
{
    const Reading reading = read(argc, argv);
    enum class Outcome { Go, Help, Version, Fault, NoDisplay } outcome = Outcome::Go;
    if (reading.answer == Reading::Answer::Help)
        outcome = Outcome::Help;
    else if (reading.answer == Reading::Answer::Version)
        outcome = Outcome::Version;
    else if (reading.fault)
        outcome = Outcome::Fault;
    // Without a display the toolkit would abort with a message of its own; say plainly what
    // to do instead. An export needs none.
    else if (reading.request.exportFile.isEmpty() && !displayNamed(argc, argv))
        outcome = Outcome::NoDisplay;
    if (outcome == Outcome::Go)
        return { std::nullopt, reading.request };

    // Something is printed: in the desktop's language, which a core application (it needs no
    // display) can load. It is gone again before main goes on.
    QCoreApplication app(argc, argv);
    Translations::install();
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    switch (outcome) {
    case Outcome::Help:
        print(stdout,
            text(helpText).arg(name, version, QString::number(GraphPicture::minDotsPerInch),
                QString::number(GraphPicture::maxDotsPerInch),
                QString::number(GraphPicture::defaultDotsPerInch),
                QString::number(GraphPicture::screenDotsPerInch)));
        return { 0, reading.request };
    case Outcome::Version:
        print(stdout, QStringLiteral("%1 %2\n").arg(name, version));
        return { 0, reading.request };
    case Outcome::Fault:
        print(stderr, faultText(*reading.fault, name));
        return { 2, reading.request };
    default:
        print(stderr,
            text(noDisplayText)
                .arg(name, shellWord(argc > 0 ? QString::fromLocal8Bit(argv[0]) : name)));
        return { 2, reading.request };
    }
}

// The picture is drawn offscreen whatever the session has, by the graph's own drawing without
// its window, in the desktop's language (the unit caption is translated).
int exportGraph(int argc, char *argv[], const Request &request)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Translations::install();
    const auto [a, b, c] = request.coefficients;
    const GraphPicture picture(
        GraphBox::drawing(GraphBox::scene(a, b, c, request.rangeScale, request.marks)),
        GraphSummary::equation(a, b, c));
    const QString problem = picture.write(request.exportFile, request.dotsPerInch);
    if (problem.isEmpty())
        return 0;
    print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), problem));
    return 1;
}

} // namespace CommandLine
