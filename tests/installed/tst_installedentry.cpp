// SPDX-License-Identifier: MIT
// The program as the desktop menu starts it: the installed desktop entry's Exec line, run from
// a prefix the tests installed to, on the offscreen platform, in an empty folder that stands for
// the home folder. The probe plug-in (topicsprobe.cpp), loaded into the program, opens the help
// window and writes down what it lists; the list must be the installed topics of the desktop's
// language, whole, every subject readable in the list, and no "pxhelp" may appear in the folder
// the program was started in.

#include "help/helptopics.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestInstalledEntry : public QObject {
    Q_OBJECT

private slots:
    void menuEntryFindsTheTopics_data();
    void menuEntryFindsTheTopics();
    void withoutInstalledTopicsTheCurrentFolderServes();

private:
    struct Run {
        int exitCode = -1;
        QString errors;
        QJsonObject found;
    };
    // Runs the Exec line of the desktop entry under prefix in folder.
    static Run runEntry(const QString &prefix, const QString &folder, const QString &language);
    static QStringList execLine(const QString &prefix);
    static QString topicsOf(const QString &prefix)
    {
        return prefix + "/share/parabolix-studio/topics";
    }
    // A prefix of its own with the program and the topics of the given languages only.
    static bool partialPrefix(const QString &prefix, const QStringList &languages);
};

QStringList TestInstalledEntry::execLine(const QString &prefix)
{
    QFile entry(prefix + QStringLiteral("/share/applications/" PX_APP_ID ".desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            // No field codes and no quoting in this entry: blanks part the words.
            return line.sliced(5).split(u' ', Qt::SkipEmptyParts);
    }
    return {};
}

TestInstalledEntry::Run TestInstalledEntry::runEntry(
    const QString &prefix, const QString &folder, const QString &language)
{
    Run result;
    QStringList words = execLine(prefix);
    if (words.isEmpty())
        return result;
    // The desktop looks the program up on the PATH, where the prefix's bin folder comes first.
    const QString program
        = QStandardPaths::findExecutable(words.takeFirst(), { prefix + QStringLiteral("/bin") });
    if (program.isEmpty())
        return result;

    QTemporaryDir scratch;
    const QString output = scratch.filePath(QStringLiteral("probe.json"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
        prefix + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(PX_PROBE_PLUGIN_DIR));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("pxtopicsprobe"));
    environment.insert(QStringLiteral("PX_PROBE_OUTPUT"), output);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, words);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    QFile written(output);
    if (written.open(QIODevice::ReadOnly))
        result.found = QJsonDocument::fromJson(written.readAll()).object();
    return result;
}

bool TestInstalledEntry::partialPrefix(const QString &prefix, const QStringList &languages)
{
    const QString installed = QStringLiteral(PX_INSTALL_PREFIX);
    bool copied = QDir().mkpath(prefix + QStringLiteral("/bin"))
        && QDir().mkpath(prefix + QStringLiteral("/share/applications"))
        && QFile::copy(installed + QStringLiteral("/bin/parabolix-studio"),
            prefix + QStringLiteral("/bin/parabolix-studio"))
        && QFile::copy(installed + QStringLiteral("/share/applications/" PX_APP_ID ".desktop"),
            prefix + QStringLiteral("/share/applications/" PX_APP_ID ".desktop"));
    for (const QString &language : languages) {
        const QString folder = topicsOf(prefix) + u'/' + language;
        copied = copied && QDir().mkpath(folder)
            && QFile::copy(topicsOf(installed) + u'/' + language + QStringLiteral("/pxhelp"),
                folder + QStringLiteral("/pxhelp"));
    }
    return copied;
}

void TestInstalledEntry::menuEntryFindsTheTopics_data()
{
    QTest::addColumn<QString>("language"); // the desktop's LANGUAGE
    QTest::addColumn<QStringList>("installed"); // the topics in the prefix; empty: all
    QTest::addColumn<QString>("topics"); // whose topics the help window lists
    QTest::addColumn<QString>("firstSubject");

    QTest::newRow("German") << "de" << QStringList() << "de" << QStringLiteral("Auf einen Blick");
    QTest::newRow("French") << "fr" << QStringList() << "fr" << QStringLiteral("Aperçu");
    QTest::newRow("Spanish") << "es" << QStringList() << "es" << QStringLiteral("A primera vista");
    QTest::newRow("English") << "" << QStringList() << "en" << QStringLiteral("A first look");
    QTest::newRow("Austrian, then French")
        << "de_AT:fr" << QStringList() << "de" << QStringLiteral("Auf einen Blick");
    QTest::newRow("a language the program does not speak")
        << "it" << QStringList() << "en" << QStringLiteral("A first look");
    QTest::newRow("German topics not installed")
        << "de" << QStringList { "en", "fr" } << "en" << QStringLiteral("A first look");
}

void TestInstalledEntry::menuEntryFindsTheTopics()
{
    QFETCH(QString, language);
    QFETCH(QStringList, installed);
    QFETCH(QString, topics);
    QFETCH(QString, firstSubject);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString prefix = QStringLiteral(PX_INSTALL_PREFIX);
    if (!installed.isEmpty()) {
        prefix = scratch.filePath(QStringLiteral("prefix"));
        QVERIFY(partialPrefix(prefix, installed));
    }
    const QString home = scratch.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));

    const Run run = runEntry(prefix, home, language);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(!QFile::exists(home + QStringLiteral("/pxhelp")), "a pxhelp was left in the home");

    const QString folder = topicsOf(prefix) + u'/' + topics;
    QCOMPARE(
        QDir(run.found.value("folder").toString()).canonicalPath(), QDir(folder).canonicalPath());
    const HelpTopics::LoadResult expected = HelpTopics::load(folder + QStringLiteral("/pxhelp"));
    const QJsonArray rows = run.found.value("rows").toArray();
    QCOMPARE(rows.size(), expected.entries.size());
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().toObject().value("subject").toString(), firstSubject);
    const int rowPixels = run.found.value("rowPixels").toInt();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const HelpTopics::Entry entry = HelpTopics::splitEntry(expected.entries.at(i));
        const QString subject = row.value("subject").toString();
        QCOMPARE(subject, entry.subject);
        // The text box gives its text back with ordinary blanks for the non-breaking ones.
        QCOMPARE(row.value("text").toString(), QString(entry.text).replace(QChar::Nbsp, u' '));
        // The list shows a row from its first character and clips it at its edge.
        QVERIFY2(row.value("subjectPixels").toInt() <= rowPixels, qPrintable(subject));
    }
}

// Where no topics are installed at all, the program keeps to its rule: it reads "pxhelp" in
// the folder it was started in, and says on standard error where it looked.
void TestInstalledEntry::withoutInstalledTopicsTheCurrentFolderServes()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString prefix = scratch.filePath(QStringLiteral("prefix"));
    QVERIFY(partialPrefix(prefix, {}));
    const QString folder = scratch.filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    QFile own(folder + QStringLiteral("/pxhelp"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write(
        QByteArray("Our own topic").leftJustified(HelpTopics::subjectWidth, ' ') + "Text\r\n");
    own.close();

    const Run run = runEntry(prefix, folder, QStringLiteral("de"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains(topicsOf(prefix) + QStringLiteral("/de")), qPrintable(run.errors));
    QCOMPARE(
        QDir(run.found.value("folder").toString()).canonicalPath(), QDir(folder).canonicalPath());
    const QJsonArray rows = run.found.value("rows").toArray();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().toObject().value("subject").toString(), QStringLiteral("Our own topic"));
}

QTEST_GUILESS_MAIN(TestInstalledEntry)
#include "tst_installedentry.moc"
