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

private:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    static QProcessEnvironment withoutDisplay();
    static Run run(const QStringList &arguments, const QString &program = PX_STUDIO_BINARY);
};

QProcessEnvironment TestCommandLine::withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

TestCommandLine::Run TestCommandLine::run(const QStringList &arguments, const QString &program)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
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
    QTest::newRow("Qt option before --version")
        << QStringList { "-style", "fusion", "--version" } << 0 << version << QString();
    QTest::newRow("first answer wins")
        << QStringList { "-v", "--help" } << 0 << version << QString();
    QTest::newRow("no arguments") << QStringList() << 2 << QString() << noDisplay;
    QTest::newRow("unknown option") << QStringList { "--bogus" } << 2 << QString() << noDisplay;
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
    if (out.startsWith(QLatin1String("Usage: ")))
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
    else
        QCOMPARE(result.out, out);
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
    for (const char *option : { "-h, --help", "-v, --version", "--installed-topics", "-platform" })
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
    QVERIFY(QFile::link(QStringLiteral(PX_STUDIO_BINARY), link));

    const Run result = run({}, link);
    QCOMPARE(result.exitCode, 2);
    QString quoted = link;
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
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    process.kill();
    process.waitForFinished();
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
