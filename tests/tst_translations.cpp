// SPDX-License-Identifier: MIT
#include "about/aboutwindow.h"
#include "app/translations.h"
#include "explorer/explorerwindow.h"
#include "help/helpwindow.h"
#include "tests/explorerdriver.h"
#include "ui/framebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>
#include <utility>

// The program in German, French and Spanish: the translators' files are complete and agree
// with the sources, every compiled translation loads, the desktop's language is followed, the
// fixed layout holds every translated caption, and numbers keep their notation.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void translationFilesComplete_data();
    void translationFilesComplete();
    void translationFilesCoverTheSources();
    void everyCompiledTranslationLoads();

    void followsDesktopLanguage_data();
    void followsDesktopLanguage();
    void commandLineHelpInDesktopLanguage();

    void captionsFitTheirPlaces_data();
    void captionsFitTheirPlaces();

    void numbersKeepTheirNotation_data();
    void numbersKeepTheirNotation();
    void typedCommaFollowsTheLanguage_data();
    void typedCommaFollowsTheLanguage();
    void keypadDecimalKeyTypesAPoint();

private:
    struct Message {
        QString context;
        QString source;
        QString translation;
        QString type;
        bool hasTranslation = false;
    };
    struct TsFile {
        QString language;
        QList<Message> messages;
        QString error;
    };
    static TsFile readTs(const QString &fileName);
    static QStringList overflowing(QWidget *window);
    static QStringList shownAfterTyping(
        const QString &language, const QString &numberLocale, const QString &typed);
};

// The child mode (see main): the language the program would choose in this environment, one
// of its own texts and one of Qt's, one a line.
static int reportLanguage(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString language = Translations::install();
    const QString report = language + u'\n' + QCoreApplication::translate("ExplorerWindow", "Roots")
        + u'\n' + QCoreApplication::translate("QPlatformTheme", "Cancel") + u'\n';
    std::fputs(report.toUtf8().constData(), stdout);
    return 0;
}

void TestTranslations::cleanup()
{
    Translations::install(QLocale::c());
    QLocale::setDefault(QLocale::c());
}

TestTranslations::TsFile TestTranslations::readTs(const QString &fileName)
{
    TsFile ts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message { context, {}, {}, {}, false };
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.hasTranslation = true;
            message.translation = xml.readElementText();
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

void TestTranslations::translationFilesComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "de", "fr", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every message has a finished translation that keeps the source's placeholders, and nothing
// is left over from texts the program no longer has.
void TestTranslations::translationFilesComplete()
{
    QFETCH(QString, language);
    const TsFile ts
        = readTs(QStringLiteral(PX_TRANSLATIONS_DIR "/parabolix-studio_%1.ts").arg(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);
    QVERIFY(!ts.messages.isEmpty());

    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const Message &message : ts.messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" in ") + where));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
        QStringList sourceMarks, translationMarks;
        for (const auto &match : placeholder.globalMatch(message.source))
            sourceMarks << match.captured();
        for (const auto &match : placeholder.globalMatch(message.translation))
            translationMarks << match.captured();
        sourceMarks.sort();
        translationMarks.sort();
        QVERIFY2(sourceMarks == translationMarks, qPrintable(where));
    }
}

// A text added to the sources and not to the translators' files would stay English; lupdate
// reads the sources afresh and must find exactly the messages of the committed files.
void TestTranslations::translationFilesCoverTheSources()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral("fresh_de.ts"));
    QStringList arguments { QStringLiteral("-silent"), QStringLiteral("-locations"),
        QStringLiteral("none"), QStringLiteral("-I"), QStringLiteral(PX_SOURCE_DIR) };
    for (const char *folder : { "app", "explorer", "help", "about", "ui" })
        arguments << QStringLiteral(PX_SOURCE_DIR "/") + QLatin1String(folder);
    arguments << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(PX_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    const auto keys = [](const TsFile &ts) {
        QSet<QString> set;
        for (const Message &message : ts.messages)
            set << message.context + u'\x1f' + message.source;
        return set;
    };
    const QSet<QString> inSources = keys(readTs(fresh));
    QVERIFY(!inSources.isEmpty());
    for (const char *language : { "de", "fr", "es" }) {
        const QSet<QString> committed = keys(
            readTs(QStringLiteral(PX_TRANSLATIONS_DIR "/parabolix-studio_%1.ts").arg(language)));
        const QStringList missing = QSet<QString>(inSources).subtract(committed).values();
        const QStringList vanished = QSet<QString>(committed).subtract(inSources).values();
        QVERIFY2(missing.isEmpty(),
            qPrintable(QStringLiteral("%1 lacks: ").arg(language) + missing.join(u' ')));
        QVERIFY2(vanished.isEmpty(),
            qPrintable(QStringLiteral("%1 keeps: ").arg(language) + vanished.join(u' ')));
    }
}

// Each translation compiled into the program loads, says which language it is and has Qt's
// own translation of that language beside it.
void TestTranslations::everyCompiledTranslationLoads()
{
    const QStringList compiled = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    QCOMPARE(compiled,
        QStringList({ QStringLiteral("parabolix-studio_de.qm"),
            QStringLiteral("parabolix-studio_es.qm"), QStringLiteral("parabolix-studio_fr.qm") }));
    for (const QString &name : compiled) {
        QTranslator own;
        QVERIFY2(own.load(name, QStringLiteral(":/i18n")), qPrintable(name));
        QVERIFY(!own.isEmpty());
        QVERIFY2(name.endsWith(QStringLiteral("_%1.qm").arg(own.language())), qPrintable(name));
        QVERIFY(own.translate("ExplorerWindow", "Roots") != QLatin1String("Roots"));
        QTranslator qt;
        QVERIFY2(qt.load(QStringLiteral("qtbase_") + own.language(),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
            qPrintable(own.language()));
    }
}

void TestTranslations::followsDesktopLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("roots");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("LANGUAGE") << QStringList { QStringLiteral("LANGUAGE=de") }
                              << QStringLiteral("de") << QStringLiteral("Lösungen")
                              << QStringLiteral("Abbrechen");
    QTest::newRow("LC_ALL") << QStringList { QStringLiteral("LC_ALL=fr_FR.UTF-8") }
                            << QStringLiteral("fr") << QStringLiteral("Racines")
                            << QStringLiteral("Annuler");
    QTest::newRow("LC_MESSAGES") << QStringList { QStringLiteral("LC_MESSAGES=es_ES.UTF-8") }
                                 << QStringLiteral("es") << QStringLiteral("Raíces")
                                 << QStringLiteral("Cancelar");
    QTest::newRow("LANG with a region")
        << QStringList { QStringLiteral("LANG=de_AT.UTF-8") } << QStringLiteral("de")
        << QStringLiteral("Lösungen") << QStringLiteral("Abbrechen");
    QTest::newRow("first spoken of a list")
        << QStringList { QStringLiteral("LANGUAGE=it:es:fr"), QStringLiteral("LANG=it_IT.UTF-8") }
        << QStringLiteral("es") << QStringLiteral("Raíces") << QStringLiteral("Cancelar");
    QTest::newRow("English before a translation")
        << QStringList { QStringLiteral("LANGUAGE=en_GB:de"), QStringLiteral("LANG=de_DE.UTF-8") }
        << QStringLiteral("en") << QStringLiteral("Roots") << QStringLiteral("Cancel");
    QTest::newRow("unspoken language")
        << QStringList { QStringLiteral("LANG=it_IT.UTF-8") } << QStringLiteral("en")
        << QStringLiteral("Roots") << QStringLiteral("Cancel");
    QTest::newRow("C locale") << QStringList { QStringLiteral("LANG=C.UTF-8") }
                              << QStringLiteral("en") << QStringLiteral("Roots")
                              << QStringLiteral("Cancel");
}

// The language as the desktop sets it, read by a fresh process: the toolkit reads the
// environment once.
void TestTranslations::followsDesktopLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, roots);
    QFETCH(QString, cancel);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--report-language") });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList report = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QCOMPARE(report.value(0), language);
    QCOMPARE(report.value(1), roots);
    QCOMPARE(report.value(2), cancel);
}

// The program itself: its own description and Qt's words around it in the desktop's language.
void TestTranslations::commandLineHelpInDesktopLanguage()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PX_STUDIO_BINARY), { QStringLiteral("--help") });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("explorer l’équation du second degré")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Options\u00a0:")), qPrintable(out));
}

// Every caption against its place, with the metrics of its own font: single-line captions
// by their width, word-wrapped ones by the height of the wrapped text.
QStringList TestTranslations::overflowing(QWidget *window)
{
    QStringList faults;
    const auto fault = [&faults](const QWidget *widget, const QString &text) {
        faults << widget->objectName() + QStringLiteral(" \"") + text + u'"';
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
            if (needed.height() > room.height() || needed.width() > room.width())
                fault(label, text);
        } else if (metrics.horizontalAdvance(text) > room.width()) {
            fault(label, text);
        }
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        const QFontMetrics metrics(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (metrics.horizontalAdvance(button->text()) + 2 * margin > button->width())
            fault(button, button->text());
    }
    for (const QRadioButton *option : window->findChildren<QRadioButton *>()) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        const QRect room
            = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        if (QFontMetrics(option->font()).horizontalAdvance(option->text()) > room.width())
            fault(option, option->text());
    }
    // The frame's caption breaks its top line six pixels from the left, with two pixels of air
    // on each side.
    for (const FrameBox *frame : window->findChildren<FrameBox *>()) {
        if (6 + QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 4 + 6
            > frame->width())
            fault(frame, frame->title());
    }
    // A menu bar title that does not fit would move into the bar's overflow menu.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            if (bar->actionGeometry(action).right() >= bar->width())
                fault(bar, action->text());
        }
    }
    return faults;
}

void TestTranslations::captionsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "fr", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::captionsFitTheirPlaces()
{
    QFETCH(QString, language);
    QCOMPARE(Translations::install(QLocale(language)), language);

    ExplorerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults = overflowing(&window);

    // The caption printed in the graph's top-left corner ends a blank before the "+y" beside it.
    const PictureBox *plot = window.findChild<PictureBox *>(QStringLiteral("picPlot"));
    const QLabel *plusY = window.findChild<QLabel *>(QStringLiteral("Label13"));
    QVERIFY(plot && plusY);
    if (QFontMetrics(plot->font()).horizontalAdvance(ExplorerWindow::unitCaption() + u' ')
        > plusY->x())
        faults << QStringLiteral("picPlot \"") + ExplorerWindow::unitCaption() + u'"';

    // The words that stand for roots and factors too large to write. Each root is judged on
    // its own: a = -1E-300, b = -1E+150 put the first root beyond any double, a = 1E-300,
    // b = 1E+150 the second.
    ExplorerDriver driver(window);
    const struct {
        const char *a, *b, *label, *words;
    } tooLarge[] = { { "-1E-300", "-1E+150", "lblXP", "x1 = too large" },
        { "1E-300", "1E+150", "lblXN", "x2 = too large" } };
    for (const auto &t : tooLarge) {
        for (const auto &[index, value] : { std::pair { 0, t.a }, std::pair { 1, t.b } }) {
            QLineEdit *box = driver.box(index);
            box->setFocus();
            box->setText(QString::fromLatin1(value));
            QTest::keyClick(box, Qt::Key_Return);
        }
        const QLabel *root = window.findChild<QLabel *>(QString::fromLatin1(t.label));
        QCOMPARE(root->text(), QCoreApplication::translate("RootsAndFactors", t.words));
        const QLabel *factors = window.findChild<QLabel *>(QStringLiteral("lblFctr"));
        QCOMPARE(
            factors->text(), QCoreApplication::translate("RootsAndFactors", "Too large to factor"));
        faults << overflowing(&window);
    }

    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    faults << overflowing(&help);
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    faults << overflowing(&about);

    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The window in a desktop's language, set up as the program starts it, and the locale's number
// format set as well: what it shows after the text is typed into the b box with Enter (the
// three boxes, the roots, the factors and b itself).
QStringList TestTranslations::shownAfterTyping(
    const QString &language, const QString &numberLocale, const QString &typed)
{
    QLocale::setDefault(QLocale(numberLocale));
    const QString inForce = Translations::install(QLocale(language));
    ExplorerWindow window;
    window.setTypedDecimalMark(Translations::decimalMark(inForce));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QStringList();
    ExplorerDriver driver(window);
    QLineEdit *b = driver.box(1);
    b->setFocus();
    b->setText(typed);
    QTest::keyClick(b, Qt::Key_Return);
    QStringList texts;
    for (const char *name : { "txtA", "txtB", "txtC" })
        texts << window.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    for (const char *name : { "lblXP", "lblXN", "lblFctr" })
        texts << window.findChild<QLabel *>(QString::fromLatin1(name))->text();
    texts << QString::number(window.b(), 'g', 17);
    return texts;
}

void TestTranslations::numbersKeepTheirNotation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("decimal point") << QStringLiteral("0.5");
    QTest::newRow("negative") << QStringLiteral("-2.25");
    QTest::newRow("exponent") << QStringLiteral("1e3");
}

// A number typed with a point means the same and every number reads the same whatever the
// language and the locale: the boxes, the roots and the factors in German equal those in
// English.
void TestTranslations::numbersKeepTheirNotation()
{
    QFETCH(QString, typed);
    const QStringList english
        = shownAfterTyping(QStringLiteral("en_US"), QStringLiteral("en_US"), typed);
    QVERIFY(!english.isEmpty());
    for (const char *language : { "de_DE", "fr_FR", "es_ES" }) {
        const QString name = QString::fromLatin1(language);
        QCOMPARE(shownAfterTyping(name, name, typed), english);
    }
}

void TestTranslations::typedCommaFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // of the desktop, and of its number format
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meaning"); // the same typed in English

    QTest::newRow("German 0,5") << "de_DE"
                                << "0,5"
                                << "0.5";
    QTest::newRow("French -2,25") << "fr_FR"
                                  << "-2,25"
                                  << "-2.25";
    QTest::newRow("Spanish 0,5") << "es_ES"
                                 << "0,5"
                                 << "0.5";
    QTest::newRow("German with blanks and exponent") << "de_DE"
                                                     << "- 1,5e2"
                                                     << "-150";
    QTest::newRow("German: the point first, the comma ends it") << "de_DE"
                                                                << "1.000,5"
                                                                << "1";
    QTest::newRow("German: one decimal mark") << "de_DE"
                                              << "1,5,5"
                                              << "1.5";
    QTest::newRow("English: the comma ends the number") << "en_US"
                                                        << "0,5"
                                                        << "0";
    QTest::newRow("English on German numbers: the texts decide") << "en_US@de_DE"
                                                                 << "0,5"
                                                                 << "0";
}

// Where the program speaks German, French or Spanish a comma typed into a box is the decimal
// point, as a user of those languages writes it; the box then shows the value in the
// program's own notation, and everything else reads as for the value typed with a point.
void TestTranslations::typedCommaFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, meaning);
    const QString texts = language.section(u'@', 0, 0);
    const QString numbers = language.contains(u'@') ? language.section(u'@', 1) : texts;
    const QStringList shown = shownAfterTyping(texts, numbers, typed);
    QVERIFY(!shown.isEmpty());
    QVERIFY2(!shown[1].contains(u','), qPrintable(shown[1]));
    const QString english = QStringLiteral("en_US");
    QCOMPARE(shown, shownAfterTyping(english, english, meaning));
}

// On a German, French or Spanish keyboard layout the number pad's decimal key gives a comma;
// in a coefficient box it is the decimal point the box reads.
void TestTranslations::keypadDecimalKeyTypesAPoint()
{
    ExplorerWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit *b = ExplorerDriver(window).box(1);
    b->setFocus();
    b->clear();
    QTest::keyClick(b, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(b, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(b, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(b->text(), QStringLiteral("1.5"));
    // The comma key of the main block stays a comma.
    QTest::keyClick(b, Qt::Key_Comma);
    QCOMPARE(b->text(), QStringLiteral("1.5,"));
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.b(), 1.5);
}

// Started with --report-language, the test program is the child of followsDesktopLanguage.
int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--report-language") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return reportLanguage(argc, argv);
    }
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
