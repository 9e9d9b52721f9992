#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Runs the built program as a user would from a shell, on a machine without a display: no
// DISPLAY, no WAYLAND_DISPLAY and no QT_QPA_PLATFORM. Anything that constructed the windows'
// application before answering would abort there instead of printing.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void helpListsOnlyTheProgramsOptions();
    void helpAllAddsQtsOptions();
    void qtOptionsReachTheWindows();
    void withoutArgumentsTheWindowsStart();

private:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    static QProcessEnvironment withoutDisplay();
    static Run run(const QStringList &arguments);
};

QProcessEnvironment TestCommandLine::withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

TestCommandLine::Run TestCommandLine::run(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(QStringLiteral(PX_STUDIO_BINARY), arguments);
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
    QTest::addColumn<QString>("out"); // the whole standard output, or a part of it for help
    QTest::addColumn<QString>("err"); // a part of standard error; empty: nothing at all

    const QString version = QStringLiteral("parabolix-studio 2.1\n");
    const QString usage = QStringLiteral("Usage: ");
    QTest::newRow("--version") << QStringList { "--version" } << 0 << version << QString();
    QTest::newRow("-v") << QStringList { "-v" } << 0 << version << QString();
    QTest::newRow("--help") << QStringList { "--help" } << 0 << usage << QString();
    QTest::newRow("-h") << QStringList { "-h" } << 0 << usage << QString();
    QTest::newRow("Qt option before --version")
        << QStringList { "-style", "fusion", "--version" } << 0 << version << QString();
    QTest::newRow("Qt option with = before -v")
        << QStringList { "-style=fusion", "-v" } << 0 << version << QString();
    QTest::newRow("unknown option")
        << QStringList { "--bogus" } << 1 << QString() << "Unknown option 'bogus'.";
    QTest::newRow("unknown single-dash option")
        << QStringList { "-x" } << 1 << QString() << "Unknown option 'x'.";
    QTest::newRow("letters are not bundled")
        << QStringList { "-hv" } << 1 << QString() << "Unknown option 'hv'.";
    QTest::newRow("argument") << QStringList { "pxhelp" } << 1 << QString()
                              << "Unexpected argument 'pxhelp'.";
    QTest::newRow("argument after --")
        << QStringList { "--", "-v" } << 1 << QString() << "Unexpected argument '-v'.";
    QTest::newRow("error wins over help")
        << QStringList { "--help", "--bogus" } << 1 << QString() << "Unknown option 'bogus'.";
    QTest::newRow("Qt option without its value")
        << QStringList { "-platform" } << 1 << QString() << "Missing value after '-platform'.";
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(result.err, QString());
        if (out.startsWith(QLatin1String("Usage: ")))
            QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        else
            QCOMPARE(result.out, out);
    } else {
        // A wrong command line is reported on standard error, with the usage after it.
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.startsWith(QStringLiteral("parabolix-studio: ") + err),
            qPrintable(result.err));
        QVERIFY2(result.err.contains(QLatin1String("\nUsage: ")), qPrintable(result.err));
        QVERIFY2(result.err.contains(QLatin1String("--version")), qPrintable(result.err));
    }
}

void TestCommandLine::helpListsOnlyTheProgramsOptions()
{
    const Run result = run({ QStringLiteral("--help") });
    QCOMPARE(result.exitCode, 0);
    const QString &help = result.out;
    QVERIFY2(help.contains(QLatin1String("Parabolix Studio 2.1")), qPrintable(help));
    for (const char *option : { "-h, --help", "--help-all", "-v, --version" })
        QVERIFY2(help.contains(QLatin1String(option)), option);
    for (const char *qtOption : { "--platform", "--style", "--reverse", "--display" })
        QVERIFY2(!help.contains(QLatin1String(qtOption)), qtOption);
}

void TestCommandLine::helpAllAddsQtsOptions()
{
    const Run result = run({ QStringLiteral("--help-all") });
    QCOMPARE(result.exitCode, 0);
    for (const char *option :
        { "-v, --version", "--platform <platformName[:options]>", "--style <style>", "--reverse" })
        QVERIFY2(result.out.contains(QLatin1String(option)), option);
}

void TestCommandLine::qtOptionsReachTheWindows()
{
    // With no display, only Qt's own -platform option can make the windows start; that they
    // keep running shows that the option came through to QApplication.
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(QStringLiteral(PX_STUDIO_BINARY),
        { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    process.kill();
    process.waitForFinished();
}

void TestCommandLine::withoutArgumentsTheWindowsStart()
{
    // Without arguments nothing is printed and the windows start (on the offscreen platform
    // here) and stay until they are closed.
    QProcess process;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PX_STUDIO_BINARY), QStringList());
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    process.kill();
    process.waitForFinished();
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
