// SPDX-License-Identifier: MIT
// The help topics the package ships, one "pxhelp" for each language, read with the program's
// own reader: each is in the file's format (a subject field of 42 characters, the text on the
// same line, CR LF line ends), in code page 1252 as written, and the four hold the same topics.
// They are read where PX_TOPICS_ROOT points (the installed folder) or else in the sources.

#include "help/helptopics.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace HelpTopics;

class TestShippedTopics : public QObject {
    Q_OBJECT

private slots:
    void fileIsInTheFormat_data();
    void fileIsInTheFormat();
    void everyLanguageHasTheSameTopics();

private:
    static QString root();
    static QString pathOf(const QString &language);
};

QString TestShippedTopics::root()
{
    const QString installed = qEnvironmentVariable("PX_TOPICS_ROOT");
    return installed.isEmpty() ? QStringLiteral(PX_TOPICS_SOURCE_DIR) : installed;
}

QString TestShippedTopics::pathOf(const QString &language)
{
    return QDir(root()).filePath(language + QStringLiteral("/pxhelp"));
}

void TestShippedTopics::fileIsInTheFormat_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word"); // one its letters outside ASCII must decode to

    QTest::newRow("English") << "en" << QStringLiteral("a·x²");
    QTest::newRow("German") << "de" << QStringLiteral("Lösungen");
    QTest::newRow("French") << "fr" << QStringLiteral("l’équation");
    QTest::newRow("Spanish") << "es" << QStringLiteral("raíz");
}

void TestShippedTopics::fileIsInTheFormat()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFile file(pathOf(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();

    // CR LF after every line, the last one included, and no lone CR or LF.
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (const QByteArray &line : lines) {
        QVERIFY2(line.endsWith('\r'), line.left(60).constData());
        QVERIFY2(!line.chopped(1).contains('\r'), line.left(60).constData());
    }

    // Code page 1252, as chosen: not UTF-8, which the reader would take instead.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString asUtf8 = utf8(bytes);
    QVERIFY2(utf8.hasError(), "the file reads as UTF-8, not as code page 1252");

    const LoadResult loaded = load(file.fileName());
    QCOMPARE(loaded.problem, QString());
    QCOMPARE(loaded.entries.size(), lines.size());

    QSet<QString> subjects;
    QStringList decoded;
    for (const QByteArray &line : lines)
        decoded.append(fromWindows1252(line.chopped(1)));
    for (const QString &entry : std::as_const(decoded)) {
        QVERIFY2(loaded.entries.contains(entry), qPrintable(entry.left(42)));
        // Every character is one the text means: no replacement character, no control
        // character, none of the places code page 1252 leaves unassigned.
        for (const QChar ch : entry) {
            QVERIFY2(ch != QChar::ReplacementCharacter && ch.category() != QChar::Other_Control,
                qPrintable(entry.left(42)));
        }
        const Entry split = splitEntry(entry);
        // The subject stands alone in its field: at least one blank follows it, so that a
        // subject too long for the field cannot run into its text unnoticed.
        QVERIFY2(!split.subject.isEmpty() && !split.subject.startsWith(u' '), qPrintable(entry));
        QVERIFY2(split.subject.size() < subjectWidth, qPrintable(split.subject));
        QVERIFY2(
            !split.text.isEmpty() && !split.text.startsWith(u' ') && !split.text.endsWith(u' '),
            qPrintable(split.subject));
        const QString key = split.subject.toCaseFolded();
        QVERIFY2(!subjects.contains(key), qPrintable(split.subject));
        subjects.insert(key);
    }
    QVERIFY2(decoded.join(u'\n').contains(word), qPrintable(word));
}

// A teacher switching the program's language finds the same help, topic for topic.
void TestShippedTopics::everyLanguageHasTheSameTopics()
{
    const QList<QString> languages { "en", "de", "fr", "es" };
    QList<qsizetype> counts;
    for (const QString &language : languages)
        counts.append(load(pathOf(language)).entries.size());
    QVERIFY(counts.first() > 0);
    for (qsizetype i = 1; i < counts.size(); ++i)
        QVERIFY2(counts.at(i) == counts.first(), qPrintable(languages.at(i)));
}

QTEST_GUILESS_MAIN(TestShippedTopics)
#include "tst_shippedtopics.moc"
