// SPDX-License-Identifier: MIT
// The application as the program makes it at every start: in the style the user chose with
// Qt's -style option or QT_STYLE_OVERRIDE, and in Fusion otherwise.

#include "app/startup.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStyle>
#include <QTest>

#include <cstdio>

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void styleIsTheUsersChoice_data();
    void styleIsTheUsersChoice();
};

// The child mode (see main): the application made from the rest of the command line, and the
// name of its style.
static int reportStyle(int argc, char **argv)
{
    const std::unique_ptr<QApplication> application = StartUp::createApplication(argc, argv);
    std::printf("%s\n", qPrintable(QApplication::style()->name()));
    return 0;
}

void TestStartUp::styleIsTheUsersChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("override"); // QT_STYLE_OVERRIDE; empty: not set
    QTest::addColumn<QString>("style");

    QTest::newRow("no choice") << QStringList() << QString() << "fusion";
    QTest::newRow("-style windows")
        << QStringList { "-style", "windows" } << QString() << "windows";
    QTest::newRow("-style=windows") << QStringList { "-style=windows" } << QString() << "windows";
    QTest::newRow("QT_STYLE_OVERRIDE") << QStringList() << "Windows"
                                       << "windows";
    QTest::newRow("-style over QT_STYLE_OVERRIDE")
        << QStringList { "-style", "fusion" } << "windows"
        << "fusion";
    QTest::newRow("other arguments around it") << QStringList { "--installed-topics", "-style",
        "windows", "pxhelp" } << QString() << "windows";
    QTest::newRow("unknown style: Fusion")
        << QStringList { "-style", "nosuchstyle" } << QString() << "fusion";
}

// Run in a process of its own each: an application is made once per process. The child exits
// normally, which the sanitizer build needs to see that the style left unused is not leaked.
void TestStartUp::styleIsTheUsersChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, override);
    QFETCH(QString, style);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (override.isEmpty())
        environment.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
    else
        environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), override);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
        QStringList { QStringLiteral("--report-style") } + arguments);
    QVERIFY(child.waitForFinished(20000));
    const QByteArray errors = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, errors.constData());
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), style);
}

// Started with --report-style, the test program is the child of styleIsTheUsersChoice; the
// arguments after it are the command line of the application it makes.
int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--report-style") == 0) {
        argv[1] = argv[0];
        int childArgc = argc - 1;
        return reportStyle(childArgc, argv + 1);
    }
    QCoreApplication application(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
