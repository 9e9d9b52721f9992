// SPDX-License-Identifier: MIT
// The mathematics a screen reader hears, in words: the window's own texts (forms, equation
// line, roots, factors, the graph's summary, the explanations' notation) turned into what a
// student hears, in each of the four languages.

#include "explorer/spokenmath.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Each test reads rows from its _data() partner. words() checks one text at a time, results() the
// joining of up to four texts into sentences, and inEveryLanguage() both again with a translation
// installed. The first two run without a translator, so they expect the English source texts.
class TestSpokenMath : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void results_data();
    void results();
    void inEveryLanguage_data();
    void inEveryLanguage();
};

// Plain literals given to a QString column are decoded as UTF-8, so characters such as ² and · can
// stand in them directly. Most rows pair a notation that is spoken with the exact blanks and
// punctuation expected around it.
void TestSpokenMath::words_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // The forms and the equation line.
    QTest::newRow("first form") << " y = a.x² + b.x + c"
                                << "y equals a x squared plus b x plus c";
    // The dot between b and x is a product and stays silent, whereas the dot in a number such as
    // 0.5 is kept.
    QTest::newRow("fifth form") << " y = b.x + c"
                                << "y equals b x plus c";
    QTest::newRow("equation line's start") << "y ="
                                           << "y equals";
    // A blank before the ² does not part it from its x.
    QTest::newRow("squared x between the boxes") << "x ²"
                                                 << "x squared";
    QTest::newRow("equation with a negative leader") << "y = -3x² + 0.5"
                                                     << "y equals minus 3 x squared plus 0.5";
    QTest::newRow("middle dots of the help topics") << "y = a·x² + b·x + c"
                                                    << "y equals a x squared plus b x plus c";

    // Roots and factors as the labels show them.
    QTest::newRow("complex root") << "x1 = -0.25 + 0.66i"
                                  << "x1 equals minus 0.25 plus 0.66 i";
    // Two blanks before the sign and one after it still give a single "minus" with single blanks
    // around it.
    QTest::newRow("pure imaginary second root") << "x2 =  - 1.41i"
                                                << "x2 equals minus 1.41 i";
    // Letters that form a word stay together; they are not spelled out as a product the way "bx"
    // is.
    QTest::newRow("root too large") << "x2 = too large"
                                    << "x2 equals too large";
    // The product of the 2 and the bracket has no sign and gets no word. The double blank after x
    // disappears.
    QTest::newRow("factors with a prefix")
        << "2(x  - 2.00)(x  + 2.00)"
        << "2 open bracket x minus 2.00 close bracket open bracket x plus 2.00 close bracket";
    QTest::newRow("negative prefix")
        << "-1(x  + 2.00)(x  - 2.00)"
        << "minus 1 open bracket x plus 2.00 close bracket open bracket x minus 2.00 close bracket";
    QTest::newRow("complex factors") << "(x  + 0.50 - 0.87i)(x  + 0.50 + 0.87i)"
                                     << "open bracket x plus 0.50 minus 0.87 i close bracket open "
                                        "bracket x plus 0.50 plus 0.87 i close bracket";
    // The plus sign of an exponent is dropped, so E+20 becomes "to the power 20"; a negative
    // exponent keeps its "minus", as in the row for 2.5E-17.
    QTest::newRow("prefix beyond plain notation") << "1E+20(x  - 1.00)"
                                                  << "1 times 10 to the power 20 open bracket x "
                                                     "minus 1.00 close bracket";

    // Coefficient texts of the boxes and the scroll bars.
    QTest::newRow("box without leading zero") << "- .7"
                                              << "minus .7";
    QTest::newRow("box with its plus sign") << "+ 12.3"
                                            << "plus 12.3";
    QTest::newRow("negative exponent") << "2.5E-17"
                                       << "2.5 times 10 to the power minus 17";
    // The semicolon becomes a comma, and the words around the numbers pass unchanged.
    QTest::newRow("scroll bar") << "b = -1; step 0.1"
                                << "b equals minus 1, step 0.1";

    // The graph's summary: the sentence's colon and semicolon become pauses.
    QTest::newRow("graph summary")
        << "Graph of y = -3x² + 0.5: opens downward, vertex at (0.00, 0.50), crosses the x axis "
           "at -0.41 and 0.41; visible range -10 to 10"
        << "Graph of y equals minus 3 x squared plus 0.5, opens downward, vertex at open bracket "
           "0.00, 0.50 close bracket, crosses the x axis at minus 0.41 and 0.41, visible range "
           "minus 10 to 10";

    // The notation inside the explanations' sentences; the words around it stay.
    QTest::newRow("standard form in brackets") << "equation (ax² + bx + c)."
                                               << "equation open bracket a x squared plus b x "
                                                  "plus c close bracket.";
    // "4ac." is split into "4 a c", while the dot at its end stays as the sentence's full stop and
    // is not taken for a product.
    QTest::newRow("discriminant") << "the value of b² - 4ac."
                                  << "the value of b squared minus 4 a c.";
    // Between parts of a formula the slash is read as "over": "bx/a" gives "b x over a".
    QTest::newRow("fractions") << "the form x² + bx/a + c/a."
                               << "the form x squared plus b x over a plus c over a.";
    QTest::newRow("fraction with a bracket") << "x = -b/(2a)"
                                             << "x equals minus b over open bracket 2 a close "
                                                "bracket";
    // The counterpart of the fraction rows: between two words the slash stays, even with a number
    // in front.
    QTest::newRow("slash between words") << "the caption \"1 Unit/Division\" says"
                                         << "the caption \"1 Unit/Division\" says";
    // An equals sign without blanks still gets them in speech: "a=1," becomes "a equals 1,".
    QTest::newRow("assignments in a sentence") << "a=1, b=1 and c=1."
                                               << "a equals 1, b equals 1 and c equals 1.";
    QTest::newRow("words beside numbers are words") << "set a = 1 and c = 2 or any"
                                                    << "set a equals 1 and c equals 2 or any";
    // A hyphen between letters becomes a blank, not "minus".
    QTest::newRow("hyphens join words") << "the x-axis, all non-zero"
                                        << "the x axis, all non zero";
    // Text in quotation marks keeps its letters, its comma and its marks.
    QTest::newRow("quoted letters and words") << "the 'a,' 'b' and 'Zoom' Control."
                                              << "the 'a,' 'b' and 'Zoom' Control.";
    QTest::newRow("plus or minus") << "x = -b ± 1"
                                   << "x equals minus b plus or minus 1";
    QTest::newRow("minus sign character")
        << QStringLiteral("x1 = \u22122.00") << "x1 equals minus 2.00";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestSpokenMath::words()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenMath::words(shown), spoken);
}

// Every row needs all four strings, empty where a part is absent, because results() indexes them
// without checking the count.
void TestSpokenMath::results_data()
{
    QTest::addColumn<QStringList>("shown"); // equation, first root, second root, factors
    QTest::addColumn<QString>("spoken");

    // Each part ends in a full stop and is separated by a blank. Only the factors get a leading
    // word; the equation and the roots name themselves by y, x1 and x2.
    QTest::newRow("start")
        << QStringList { "y = x² + x + 1", "x1 = -0.50 + 0.87i", "x2 = -0.50 - 0.87i",
               "(x  + 0.50 - 0.87i)(x  + 0.50 + 0.87i)" }
        << "y equals x squared plus x plus 1. x1 equals minus 0.50 plus 0.87 i. x2 equals minus "
           "0.50 minus 0.87 i. factors open bracket x plus 0.50 minus 0.87 i close bracket open "
           "bracket x plus 0.50 plus 0.87 i close bracket.";
    // Empty parts vanish completely, with no stray full stop and no "factors" without anything
    // after it.
    QTest::newRow("straight line: one root, no factors") << QStringList { "y = 2x + 4",
        "x1 = -2.00", "", "" } << "y equals 2 x plus 4. x1 equals minus 2.00.";
    QTest::newRow("constant: the equation alone")
        << QStringList { "y = 5", "", "", "" } << "y equals 5.";
}

void TestSpokenMath::results()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenMath::results(shown[0], shown[1], shown[2], shown[3]), spoken);
}

// The three expected texts cover different phrases: the form has the square and "equals", the root
// has "minus", and the factors have the brackets and the leading word.
void TestSpokenMath::inEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("factors");

    QTest::newRow("English") << "en"
                             << "y equals a x squared plus b x plus c"
                             << "x1 equals minus 0.25 plus 0.66 i"
                             << "factors 2 open bracket x minus 1.00 close bracket.";
    QTest::newRow("German") << "de"
                            << "y gleich a x Quadrat plus b x plus c"
                            << "x1 gleich minus 0.25 plus 0.66 i"
                            << "Faktoren 2 Klammer auf x minus 1.00 Klammer zu.";
    QTest::newRow("French") << "fr"
                            << "y égale a x au carré plus b x plus c"
                            << "x1 égale moins 0.25 plus 0.66 i"
                            << "facteurs 2 parenthèse ouvrante x moins 1.00 parenthèse fermante.";
    // In "igual a a x" the first "a" belongs to the phrase for "equals" and the second is the
    // coefficient, so the doubling is intended.
    QTest::newRow("Spanish") << "es"
                             << "y igual a a x al cuadrado más b x más c"
                             << "x1 igual a menos 0.25 más 0.66 i"
                             << "factores 2 abre paréntesis x menos 1.00 cierra paréntesis.";
}

// The words come from the program's compiled translations; the numbers keep their notation.
void TestSpokenMath::inEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(QString, root);
    QFETCH(QString, factors);

    QTranslator translator;
    // English is the language of the source texts and needs no translation file.
    if (language != QLatin1String("en")) {
        // load() tries the name with the suffix .qm added, in the resources built into the
        // program.
        QVERIFY(translator.load(
            QStringLiteral("parabolix-studio_") + language, QStringLiteral(":/i18n")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    QCOMPARE(SpokenMath::words(u" y = a.x² + b.x + c"), form);
    QCOMPARE(SpokenMath::words(u"x1 = -0.25 + 0.66i"), root);
    // With the first three parts empty, the result is the factors' sentence alone.
    QCOMPARE(SpokenMath::results({}, {}, {}, QStringLiteral("2(x  - 1.00)")), factors);
    // Keeps one row's language out of the next. For English nothing was installed and the call has
    // no effect; when a comparison fails, the test returns earlier and the translator's destructor
    // removes it.
    QCoreApplication::removeTranslator(&translator);
}

// Installing a translator needs an application object, and the QCoreApplication made here is
// enough.
QTEST_GUILESS_MAIN(TestSpokenMath)
#include "tst_spokenmath.moc"
