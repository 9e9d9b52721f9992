// SPDX-License-Identifier: MIT
// What the explorer window teaches, in each of its four languages: the statements a teacher
// checked are there and the false ones are gone, no line of the pop-up can break inside a
// formula, the French texts keep French typography's no-break spaces, and the Spanish ones,
// help topics included, keep to one variety.

#include "app/translations.h"
#include "explorer/explorerwindow.h"
#include "help/helptopics.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>

class TestExplanationTexts : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void teachesWhatIsTrue_data();
    void teachesWhatIsTrue();
    void noLineBreaksInsideAFormula_data();
    void noLineBreaksInsideAFormula();
    void frenchPunctuationKeepsItsSpace();
    void spanishInOneVariety();

private:
    static QString shown(const QString &where);
    static QStringList translationsOf(const QString &language);
};

namespace {

const QChar noBreakSpace(0x00a0);
const QChar wordJoiner(0x2060);

// The text as a reader sees it, for comparing with the phrases below.
QString asRead(QString text)
{
    return text.replace(noBreakSpace, u' ').remove(wordJoiner);
}

} // namespace

void TestExplanationTexts::cleanup()
{
    Translations::install(QLocale::c());
}

// "T8" is the eighth explanation, "form1" the first equation form, "a11y:picRoots" what a
// screen reader is told of the formula, "GraphSummary:..." a phrase of the graph's summary,
// anything else a control's caption.
QString TestExplanationTexts::shown(const QString &where)
{
    static const QRegularExpression explanation(QStringLiteral("^T(\\d+)$"));
    if (const auto match = explanation.match(where); match.hasMatch())
        return ExplorerWindow::explanation(match.captured(1).toInt());
    if (where.startsWith(QLatin1String("form")))
        return ExplorerWindow::equationForm(where.mid(4).toInt());
    if (where.startsWith(QLatin1String("a11y:")))
        return ExplorerWindow::accessibleText(where.mid(5).toLatin1().constData());
    if (where.startsWith(QLatin1String("GraphSummary:"))) {
        return QCoreApplication::translate("GraphSummary", where.mid(13).toUtf8().constData());
    }
    return ExplorerWindow::captionOf(where.toLatin1().constData());
}

// One row: the language is the row name's first word.
static void addRow(
    const char *name, const char *where, const QStringList &present, const QStringList &absent)
{
    QTest::newRow(name) << QString::fromLatin1(name, 2) << QString::fromLatin1(where) << present
                        << absent;
}

void TestExplanationTexts::teachesWhatIsTrue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // English, the program's own texts.
    addRow("en factors", "T9",
        { "a(x − x1)(x − x2)",
            "(x − x1)(x − x2) that, when multiplied together, give x² + (b/a)x + c/a",
            "they give the quadratic equation ax² + bx + c" },
        { "(x + x1)", "bx/a" });
    addRow("en graph", "T10",
        { "real roots of the equation are where the graph crosses or touches the x-axis",
            "dependent variable", "independent variable" },
        { "does not cross", "dependant", "independant" });
    addRow("en roots", "T8",
        { "an imaginary part and may also have a real part", "multiplied by 'i', with i² = −1",
            "x2 = −0.50 − 0.87i" },
        { "as well as real parts", "square root of -1", "√" });
    addRow("en double root", "T5",
        { "there is always a double root at 0", "the value of 'a'.  Note", "symmetrical" },
        { "always 0, 0", "symettrical" });
    addRow("en straight line", "T6", { "y = b·x + c, where b is the slope and c the y-intercept" },
        { "m.x" });
    addRow("en spoken formula", "a11y:picRoots", { "minus 4ac, all over 2a" }, {});

    // German: a Nullstelle is a real x-value on the axis; complex roots are Lösungen.
    addRow("de roots heading", "Label2", { "Lösungen" }, { "Nullstellen" });
    addRow("de first root", "a11y:lblXP", { "erste Lösung" }, { "Nullstelle" });
    addRow("de complex roots", "T2", { "Die Lösungen sind dann komplex" }, { "Nullstellen" });
    addRow("de pure imaginary", "T4", { "so sind die Lösungen rein imaginär" },
        { "Nullstellen rein imaginär" });
    addRow("de roots", "T8",
        { "mal i, der Zahl mit i² = −1", "alle gleich 1", "x2 = −0.50 − 0.87i" },
        { "Nullstellen", "Wurzel aus", "√" });
    addRow("de graph", "T10",
        { "die x-Achse schneidet oder berührt", "komplexe Lösungen",
            "wird der Graph neu gezeichnet" },
        { "Schneidet der Graph die x-Achse nicht" });
    addRow("de factors", "T9",
        { "a(x − x1)(x − x2)", "(x − x1)(x − x2) ergibt die Normalform x² + (b/a)x + c/a" },
        { "(x + x1)", "bx/a" });
    addRow("de double root", "T5", { "x = 0 ist immer doppelte Nullstelle", "(0 | 0)" },
        { "0 und 0", "(0, 0)" });
    addRow("de straight line", "T6",
        { "y = b·x + c wiederholen: b ist die Steigung, c der y-Achsenabschnitt" }, { "m.x" });
    addRow("de decimal comma", "T7", { "0.5 und 0,5 bedeuten beide ein Halb", "„Größer“" },
        { "Hinein" });
    addRow("de zoom in", "btnZoomIn", { "Größer" }, {});
    addRow("de zoom out", "btnZoomOut", { "Kleiner" }, {});
    addRow("de hint", "Label17", { "ein Klick auf einen anderen hervorgehobenen Text" },
        { "ein anderes Feld" });
    addRow("de spoken formula", "a11y:picRoots", { "das Ganze geteilt durch 2a" }, {});
    addRow("de form", "form1", { "y = a·x² + b·x + c" }, { "a.x" });

    // French: a root is a number, the abscissa of a point.
    addRow("fr graph", "T10",
        { "les abscisses des points où la courbe coupe ou touche l’axe des abscisses" },
        { "sont les points où", "ne coupe pas" });
    addRow("fr factors", "T9",
        { "La forme factorisée du trinôme est a(x − x1)(x − x2)",
            "(x − x1)(x − x2) vaut x² + (b/a)x + c/a" },
        { "(x + x1)", "bx/a" });
    addRow("fr roots", "T8",
        { "multiplié par i, le nombre tel que i² = −1",
            "une partie imaginaire et éventuellement aussi une partie réelle",
            "x2 = −0.50 − 0.87i" },
        { "racine carrée de -1", "en plus de la partie réelle", "√" });
    addRow("fr double root", "T5", { "0 est toujours racine double", "(0 ; 0)" },
        { "0 et 0", "(0, 0)" });
    addRow("fr straight line", "T6", { "y = mx + p (ici m = b et p = c)" }, { "m.x" });
    addRow("fr decimal comma", "T7",
        { "0.5 et 0,5 valent tous deux un demi",
            "« Avant » et « Arrière », de part et d’autre de « Zoom »" },
        { "du « Zoom »" });
    addRow("fr hint", "Label17",
        { "un clic sur un autre texte en surbrillance ouvre son explication" },
        { "un clic ailleurs" });
    addRow("fr far out", "GraphSummary:meets the x axis too far out to name",
        { "en un point trop éloigné pour être indiqué" }, {});
    addRow("fr form", "form1", { "y = a·x² + b·x + c" }, { "a.x" });

    // Spanish, in the variety of "ecuación cuadrática".
    addRow("es graph", "T10",
        { "valores de x donde la gráfica corta o toca el eje x", "las raíces son complejas" },
        { "Si la gráfica no corta el eje x" });
    addRow("es factors", "T9",
        { "La forma factorizada es a(x − x1)(x − x2)", "(x − x1)(x − x2) da x² + (b/a)x + c/a" },
        { "(x + x1)", "bx/a" });
    addRow("es roots", "T8",
        { "multiplicado por i, el número tal que i² = −1", "x2 = −0.50 − 0.87i" },
        { "raíz cuadrada de -1", "además de parte real", "√" });
    addRow("es double root", "T5", { "x = 0 es siempre raíz doble", "Haga b = 0" },
        { "0 y 0", "Ponga" });
    addRow("es c = 0", "T3", { "Haga c = 0 en la ecuación y cambie el valor de b" },
        { "Ponga c a 0", "pruebe a" });
    addRow("es straight line", "T6",
        { "y = b·x + c: b es la pendiente y c la ordenada en el origen" }, { "m.x" });
    addRow("es decimal comma", "T7", { "0.5 y 0,5 valen" }, {});
    addRow("es factors heading", "lblFctrs", { "Factorización" }, {});
    addRow("es step", "a11y:scrollBarState", { "incremento %3" }, { "paso" });
    addRow("es spoken formula", "a11y:picRoots", { "todo ello entre 2a" }, {});
    addRow("es form", "form1", { "y = a·x² + b·x + c" }, { "a.x" });
}

void TestExplanationTexts::teachesWhatIsTrue()
{
    QFETCH(QString, language);
    QFETCH(QString, where);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    QCOMPARE(Translations::install(QLocale(language)), language);
    const QString text = asRead(shown(where));
    QVERIFY2(!text.isEmpty(), qPrintable(where));
    for (const QString &phrase : present)
        QVERIFY2(text.contains(phrase), qPrintable(phrase + QStringLiteral(" in: ") + text));
    for (const QString &phrase : absent)
        QVERIFY2(!text.contains(phrase), qPrintable(phrase + QStringLiteral(" in: ") + text));
}

void TestExplanationTexts::noLineBreaksInsideAFormula_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "fr", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The pop-up wraps its text where the toolkit's line breaking allows. Around every relation,
// operator and sign of a formula (= + − ± · | and the fraction's /, and a hyphen-minus written
// as a sign), and between two factors ")(", no line may break: "x2 = −0.50 − 0.87i" stays on
// one line.
void TestExplanationTexts::noLineBreaksInsideAFormula()
{
    QFETCH(QString, language);
    QCOMPARE(Translations::install(QLocale(language)), language);

    const auto isBlank = [](QChar c) { return c == u' ' || c == noBreakSpace || c == wordJoiner; };
    static const QString joints = QStringLiteral("=+−±·/|)");
    for (int topic = 1; topic <= 10; ++topic) {
        const QString text = ExplorerWindow::explanation(topic);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text.at(at);
            const bool sign = c == u'-' && at > 0 && isBlank(text.at(at - 1));
            if (!joints.contains(c) && !sign)
                continue;
            qsizetype before = at, after = at + 1;
            while (before > 0 && isBlank(text.at(before - 1)))
                --before;
            while (after < text.size() && isBlank(text.at(after)))
                ++after;
            // A closing bracket joins only the factor that follows it.
            if (c == u')' && (after == text.size() || text.at(after) != u'('))
                continue;
            if (before == 0 || after == text.size())
                continue;
            for (qsizetype position = before; position <= after; ++position) {
                breaks.setPosition(position);
                const bool breakable
                    = breaks.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity);
                QVERIFY2(!breakable,
                    qPrintable(QStringLiteral("T%1 breaks in \"%2\"")
                                   .arg(topic)
                                   .arg(asRead(text.mid(before - 1, after - before + 2)))));
            }
        }
    }
}

// Every French text, the command line's and the messages' too: a no-break space before ; : ! ?
// and inside « », never an ordinary one, so that no line begins with the mark.
void TestExplanationTexts::frenchPunctuationKeepsItsSpace()
{
    static const QRegularExpression ordinarySpace(QStringLiteral(" [;:!?»]|« "));
    const QStringList texts = translationsOf(QStringLiteral("fr"));
    QVERIFY(!texts.isEmpty());
    for (const QString &text : texts) {
        const QRegularExpressionMatch fault = ordinarySpace.match(text);
        QVERIFY2(!fault.hasMatch(),
            qPrintable(u'"' + fault.captured() + QStringLiteral("\" in: ") + text));
    }
}

// The Spanish of the window and of the help topics is the variety of "ecuación cuadrática",
// so none of the phrasings only Spain uses: "ponga c a 0", "pruebe a cambiar", "informó de
// un error", "ordenador".
void TestExplanationTexts::spanishInOneVariety()
{
    QStringList texts = translationsOf(QStringLiteral("es"));
    const HelpTopics::LoadResult topics
        = HelpTopics::load(QStringLiteral(PX_SOURCE_DIR "/help/topics/es/pxhelp"));
    QCOMPARE(topics.problem, QString());
    QVERIFY(!texts.isEmpty() && !topics.entries.isEmpty());
    texts << topics.entries;

    const QRegularExpression spainOnly(
        QStringLiteral(
            "\\b(?:ponga \\S+(?: y \\S+)? a (?:0|cero)|pruebe a \\w+r|informó de|ordenador)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &text : std::as_const(texts)) {
        const QRegularExpressionMatch fault = spainOnly.match(text);
        QVERIFY2(!fault.hasMatch(),
            qPrintable(u'"' + fault.captured() + QStringLiteral("\" in: ") + text.left(200)));
    }
}

// The translations of a translators' file, as they are shipped.
QStringList TestExplanationTexts::translationsOf(const QString &language)
{
    QFile file(QStringLiteral(PX_SOURCE_DIR "/translations/parabolix-studio_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation")
            texts << xml.readElementText();
    }
    return xml.hasError() ? QStringList() : texts;
}

QTEST_GUILESS_MAIN(TestExplanationTexts)
#include "tst_explanationtexts.moc"
