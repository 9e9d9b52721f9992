// SPDX-License-Identifier: MIT
#include "version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the built program as a user would from a shell, on a machine without a display: no
// DISPLAY, no WAYLAND_DISPLAY and no QT_QPA_PLATFORM. Anything that constructed the windows'
// application before answering would abort there instead of printing.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void helpNamesTheOptions();
    void noDisplayNamesTheCommandStarted_data();
    void noDisplayNamesTheCommandStarted();
    void otherArgumentsAreLeftToQt_data();
    void otherArgumentsAreLeftToQt();
    void exportWritesThePictureWithoutDisplay_data();
    void exportWritesThePictureWithoutDisplay();
    void wrongOptionsAreNamed_data();
    void wrongOptionsAreNamed();
    void exportThatCannotBeWrittenSaysWhy();

private:
    // exitCode stays -1 when the program ran out of time or ended by a crash, so a comparison with
    // an expected status such as 0 or 2 then fails by itself.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    static QProcessEnvironment withoutDisplay();
    // By default the built program runs in the test's own working directory; tests that look at
    // the files written pass a temporary folder, and noDisplayNamesTheCommandStarted passes the
    // path of a link instead.
    static Run run(const QStringList &arguments, const QString &program = PX_STUDIO_BINARY,
        const QString &folder = {});
};

// Starts from the full environment of the test and takes out just the three display variables, so
// PATH, the temporary folder and the rest reach the program unchanged. otherArgumentsAreLeftToQt
// puts QT_QPA_PLATFORM back for some of its rows.
QProcessEnvironment TestCommandLine::withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

TestCommandLine::Run TestCommandLine::run(
    const QStringList &arguments, const QString &program, const QString &folder)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    // A program that opened its window instead of answering would run on without end. After 20
    // seconds it is killed and waited for, so that no running process is left when the QProcess
    // goes out of scope, and the untouched Run with -1 and empty texts is returned.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // QProcess::exitCode() has a meaning for a normal exit alone; an abort, which is what the
    // toolkit does without a display, leaves the -1 in place.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the whole standard output, or its start for the help
    QTest::addColumn<QString>("err"); // the start of standard error

    const QString version
        = QStringLiteral("parabolix-studio %1\n").arg(QLatin1String(Version::number));
    const QString usage = QStringLiteral("Usage: parabolix-studio ");
    const QString noDisplay = QStringLiteral("parabolix-studio: no display");
    QTest::newRow("--version") << QStringList { "--version" } << 0 << version << QString();
    QTest::newRow("-v") << QStringList { "-v" } << 0 << version << QString();
    QTest::newRow("--help") << QStringList { "--help" } << 0 << usage << QString();
    QTest::newRow("-h") << QStringList { "-h" } << 0 << usage << QString();
    // The answer must be found behind an option and its value that belong to Qt.
    QTest::newRow("Qt option before --version")
        << QStringList { "-style", "fusion", "--version" } << 0 << version << QString();
    // With -v before --help the version alone is printed: the row compares the whole output, so a
    // usage text after it would fail.
    QTest::newRow("first answer wins")
        << QStringList { "-v", "--help" } << 0 << version << QString();
    QTest::newRow("no arguments") << QStringList() << 2 << QString() << noDisplay;
    QTest::newRow("unknown option") << QStringList { "--bogus" } << 2 << QString() << noDisplay;
    // After -- the -v is no longer an option, so the program goes on to look for a display and
    // ends with 2 like the rows above.
    QTest::newRow("-v after --") << QStringList { "--", "-v" } << 2 << QString() << noDisplay;
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // The row's own text chooses the comparison: one that begins with "Usage: " is matched as a
    // prefix, since the help goes on after it, while the version, or no output at all, must match
    // to the last character.
    if (out.startsWith(QLatin1String("Usage: ")))
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
    else
        QCOMPARE(result.out, out);
    // Every text starts with the empty string, so a prefix check would pass whatever was printed;
    // a row without an expected error therefore demands that standard error is empty.
    if (err.isEmpty())
        QCOMPARE(result.err, QString());
    else
        QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
}

void TestCommandLine::helpNamesTheOptions()
{
    const Run result = run({ QStringLiteral("--help") });
    QCOMPARE(result.exitCode, 0);
    const QString &help = result.out;
    QVERIFY2(
        help.contains(QStringLiteral("Parabolix Studio %1").arg(QLatin1String(Version::number))),
        qPrintable(help));
    // The failure message is the missing text itself. The last entry is the example command, the
    // same one that the first row of exportWritesThePictureWithoutDisplay runs, so a change to the
    // example in the help belongs in that row too.
    for (const char *option : { "-h, --help", "-v, --version", "--installed-topics", "-platform",
             "--coefficients A,B,C", "--zoom FACTOR", "--show MARKS", "--export FILE", "--dpi N",
             "--coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg" })
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

void TestCommandLine::noDisplayNamesTheCommandStarted_data()
{
    QTest::addColumn<QString>("folder"); // where a link to the program is made
    QTest::addColumn<QString>("suggested"); // the command suggested, %1 the link's path

    QTest::newRow("build folder") << "build"
                                  << "xvfb-run -a %1";
    QTest::newRow("blank in the path") << "my build"
                                       << "xvfb-run -a '%1'";
    QTest::newRow("quote in the path") << "it's"
                                       << "xvfb-run -a '%1'";
}

// From a build folder the program is not on the PATH: the suggestion must work when pasted.
void TestCommandLine::noDisplayNamesTheCommandStarted()
{
    QFETCH(QString, folder);
    QFETCH(QString, suggested);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QDir(scratch.path()).mkdir(folder));
    const QString link = scratch.filePath(folder + QStringLiteral("/parabolix-studio"));
    // Starting the program through a link gives it a path with the blank or quote of the row,
    // without copying the binary; the suggestion must repeat that path and not the one the link
    // leads to.
    QVERIFY(QFile::link(QStringLiteral(PX_STUDIO_BINARY), link));

    const Run result = run({}, link);
    QCOMPARE(result.exitCode, 2);
    QString quoted = link;
    // Inside single quotes a shell has no escape, so a quote in the path closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'. The row without quotes in its
    // suggestion takes the path as it is.
    if (suggested.contains(QLatin1Char('\'')))
        quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    QVERIFY2(result.err.endsWith(QStringLiteral(" as: ") + suggested.arg(quoted) + '\n'),
        qPrintable(result.err));
}

void TestCommandLine::otherArgumentsAreLeftToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, empty: not set

    // With no display, only Qt's own -platform option can make the windows start; that they
    // keep running shows that the option came through to QApplication.
    QTest::newRow("-platform") << QStringList { "-platform", "offscreen" } << QString();
    // In this row and the next two the platform comes from the environment, so the window can
    // start and what is tested is that the arguments do not end the program. The same --bogus
    // without a platform ends with 2 in answersWithoutDisplay.
    QTest::newRow("none") << QStringList() << "offscreen";
    QTest::newRow("unknown option") << QStringList { "--bogus" } << "offscreen";
    QTest::newRow("argument") << QStringList { "pxhelp" } << "offscreen";
}

void TestCommandLine::otherArgumentsAreLeftToQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcess process;
    QProcessEnvironment environment = withoutDisplay();
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PX_STUDIO_BINARY), arguments);
    QVERIFY(process.waitForStarted());
    // Running out of time is the success here: false means that the program was still running
    // after 1.5 seconds. If it ended sooner, its standard error becomes the failure message.
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // The window would stay open for good, so the program is ended by force and waited for before
    // the QProcess is destroyed.
    process.kill();
    process.waitForFinished();
}

void TestCommandLine::exportWritesThePictureWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The name of the picture, which must also be the one file in the folder afterwards.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("start"); // how the file's format begins

    QTest::newRow("SVG, the worksheet command") << QStringList { "--coefficients", "1,-3,2",
        "--zoom", "2", "--show", "vertex,roots", "--export", "graph.svg" }
                                                << "graph.svg" << QByteArray("<?xml");
    // The = form lets a value begin with a minus sign without looking like an option of its own.
    QTest::newRow("PDF, options with =")
        << QStringList { "--coefficients=-0.5,0,4.5", "--zoom=0.5", "--export=graph.pdf" }
        << "graph.pdf" << QByteArray("%PDF-");
    // The ending chooses the format whatever its case, and the file keeps the name exactly as
    // typed. In the expected start, \x89 ends before the P because P is no hexadecimal digit,
    // which leaves four bytes to compare.
    QTest::newRow("PNG, every mark, a resolution, upper-case ending") << QStringList {
        "--show", "vertex,roots,intercept", "--dpi", "150", "--export", "GRAPH.PNG"
    } << "GRAPH.PNG" << QByteArray("\x89PNG");
    // Without coefficients, zoom or marks there is still a picture to write.
    QTest::newRow("the defaults") << QStringList { "--export", "graph.svg" } << "graph.svg"
                                  << QByteArray("<?xml");
}

// With no display at all the picture is written, and nothing else: the window never opens.
void TestCommandLine::exportWritesThePictureWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The relative file names of the rows land in the temporary folder because it is the program's
    // working directory.
    const Run result = run(arguments, QStringLiteral(PX_STUDIO_BINARY), folder.path());
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out, QString());
    // Comparing the whole list also catches a temporary file left beside the picture.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { file });
    QFile written(folder.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(start.size()) == start);
    // The right first bytes could come from a file cut short after its header; the size rules out
    // one that is nearly empty.
    QVERIFY(written.size() > 1000);
}

void TestCommandLine::wrongOptionsAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // all of standard error after "parabolix-studio: "

    // In this and the next four messages %1 is the value as it was typed, which arg() fills in for
    // each row.
    const QString coefficients
        = QStringLiteral("--coefficients takes the three numbers a,b,c, such as 1,-3,2, not '%1'");
    const QString zoom = QStringLiteral(
        "--zoom takes a power of two, such as 2 (twice as large) or 0.5 (half as large), not '%1'");
    const QString show
        = QStringLiteral("--show takes vertex, roots and intercept, separated by commas, not '%1'");
    const QString dpi = QStringLiteral("--dpi takes a whole number from 72 to 1200, not '%1'");
    const QString name
        = QStringLiteral("--export takes a file name ending in .svg, .pdf or .png, not '%1'");
    // Added to most rows so that the wrong value is the one fault in an otherwise complete export,
    // and so that the check for leftover files means something.
    const QStringList exporting { "--export", "graph.svg" };

    QTest::newRow("two coefficients")
        << QStringList { "--coefficients", "1,2" } + exporting << coefficients.arg("1,2");
    QTest::newRow("four coefficients")
        << QStringList { "--coefficients", "1,2,3,4" } + exporting << coefficients.arg("1,2,3,4");
    QTest::newRow("a word for a coefficient")
        << QStringList { "--coefficients", "1,x,3" } + exporting << coefficients.arg("1,x,3");
    // Written with decimal commas, 1 and 0,5 and 2 fall apart into four numbers, so the value is
    // refused instead of being read as other coefficients.
    QTest::newRow("a decimal comma")
        << QStringList { "--coefficients=1,0,5,2" } + exporting << coefficients.arg("1,0,5,2");
    // The whole part between two commas must be a number; reading just the 2 of 2abc would draw a
    // graph nobody asked for.
    QTest::newRow("a number with more behind it")
        << QStringList { "--coefficients", "1,2abc,3" } + exporting << coefficients.arg("1,2abc,3");
    QTest::newRow("zoom not a power of two")
        << QStringList { "--zoom", "3" } + exporting << zoom.arg("3");
    QTest::newRow("zoom zero") << QStringList { "--zoom", "0" } + exporting << zoom.arg("0");
    QTest::newRow("zoom negative") << QStringList { "--zoom", "-2" } + exporting << zoom.arg("-2");
    QTest::newRow("zoom beyond the window's")
        << QStringList { "--zoom", "1e40" } + exporting << zoom.arg("1e40");
    QTest::newRow("an unknown mark")
        << QStringList { "--show", "vertex,top" } + exporting << show.arg("vertex,top");
    // The trailing comma leaves an empty second name, which is refused like an unknown one.
    QTest::newRow("an empty mark")
        << QStringList { "--show", "roots," } + exporting << show.arg("roots,");
    QTest::newRow("resolution too low")
        << QStringList { "--dpi", "20" } + exporting << dpi.arg("20");
    QTest::newRow("resolution not whole")
        << QStringList { "--dpi", "150.5" } + exporting << dpi.arg("150.5");
    // 300 lies within the range, so the fault is the absence of --export and the message names no
    // value.
    QTest::newRow("resolution without a picture") << QStringList { "--dpi",
        "300" } << "--dpi is the resolution of a picture that --export writes";
    QTest::newRow("no kind of picture")
        << QStringList { "--export", "graph.jpg" } << name.arg("graph.jpg");
    QTest::newRow("no file name") << QStringList { "--export=" } << name.arg("");
    // The name has a proper ending and so passes the check on endings; wrongOptionsAreNamed makes
    // the folder before it runs the program.
    QTest::newRow("a folder of that name")
        << QStringList { "--export", "folder.svg" } << "cannot write 'folder.svg': it is a folder";
    QTest::newRow("no such folder") << QStringList { "--export",
        "missing/graph.svg" } << "cannot write 'missing/graph.svg': there is no folder missing";
    QTest::newRow("a value missing") << QStringList { "--export", "graph.svg", "--zoom" }
                                     << "--zoom needs a value; parabolix-studio --help lists the "
                                        "options";
    // An export is strict about options it does not know, while a start with the window leaves
    // them to Qt, as the --bogus row of otherArgumentsAreLeftToQt shows.
    QTest::newRow("an unknown option with --export")
        << QStringList { "--shwo", "vertex" } + exporting
        << "unknown option '--shwo'; with --export only the options of parabolix-studio --help "
           "are taken";
    // Both values are wrong, 3 being no power of two and 1 lying below 72, yet a single line is
    // expected, the one about the zoom.
    QTest::newRow("the first fault is told")
        << QStringList { "--zoom", "3", "--dpi", "1" } + exporting << zoom.arg("3");
    // Without --export and without a display the value is still what gets named, so it is checked
    // before the display is looked for. Both faults end with 2; the message tells them apart.
    QTest::newRow("a wrong value opening the window")
        << QStringList { "--coefficients", "1" } << coefficients.arg("1");
    // The typed %3 must come out unchanged. A further arg() on the finished message would take it
    // for a place marker and replace it.
    QTest::newRow("a % in the value")
        << QStringList { "--zoom", "%3" } + exporting << zoom.arg("%3");
}

// Exit status 2, one line naming the fault, and no file in the folder the program ran in.
void TestCommandLine::wrongOptionsAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.svg")));
    const Run result = run(arguments, QStringLiteral(PX_STUDIO_BINARY), folder.path());
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, QStringLiteral("parabolix-studio: ") + message + QLatin1Char('\n'));
    // Folders are listed as well as files, so a missing folder created by the program would show
    // up next to the one made above.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList { "folder.svg" });
}

// A file that cannot be written ends with status 1 and the reason, and an earlier file of the
// name is left as it was. The disk is full here by the shell's file size limit (ulimit -f):
// tests run as root, whom no permission stops.
void TestCommandLine::exportThatCannotBeWrittenSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("graph.png"));
    // A first export without the limit leaves the earlier file, whose bytes are kept for the
    // comparison at the end.
    QCOMPARE(run({ "--dpi", "96", "--export", picture }).exitCode, 0);
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    // The first argument after the script becomes $0, the program, and the others "$@", so no path
    // needs quoting. An ignored signal stays ignored across exec: without the trap, XFSZ would
    // kill the program at the limit, whereas now the write fails with "File too large". The limit
    // is two blocks, a few kilobytes at most, and 1200, the highest resolution taken, makes the
    // picture larger than that. Because exec replaces the shell, the exit status and standard
    // error are the program's own.
    process.start(QStringLiteral("sh"),
        { QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""),
            QStringLiteral(PX_STUDIO_BINARY), QStringLiteral("--coefficients"),
            QStringLiteral("1,-3,2"), QStringLiteral("--dpi"), QStringLiteral("1200"),
            QStringLiteral("--export"), picture });
    QVERIFY(process.waitForFinished(20000));
    // Status 1 stands for a write that failed; wrong options end with 2.
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Just the end is compared, so other lines may come before the message on standard error.
    QVERIFY2(err.endsWith(QStringLiteral("parabolix-studio: The graph could not be saved as %1 "
                                         "(File too large), and any earlier file of that name "
                                         "is unchanged.\n")
                              .arg(picture)),
        qPrintable(err));
    // Nothing half written may stay behind under another name either.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "graph.png" });
    // The file is opened again by its name, so a replacement put in its place would be read here
    // and differ from the bytes kept.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// The test itself runs without a GUI application, so it can start on a machine without a display
// too; QProcess needs no more than the core application.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
