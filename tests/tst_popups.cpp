// SPDX-License-Identifier: MIT
// The explanation pop-ups of the explorer window, driven by real mouse clicks and by the
// keyboard alone: where each item's text opens, what it shows, which clicks and keys hide it
// and which do not, and where the keyboard focus goes meanwhile.

#include "explorer/explorerwindow.h"
#include "tests/topwindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <memory>

class TestPopups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hiddenAtStartUp();
    void eachItemExplainsItself_data();
    void eachItemExplainsItself();
    void switchingItemsMovesTheSameBox();
    void theSameItemAgainShowsTheTextFromItsBeginning();
    void clicksThatHide_data();
    void clicksThatHide();
    void clicksThatDoNotHide_data();
    void clicksThatDoNotHide();
    void changesElsewhereLeaveThePopupAlone();
    void everyExplanationFromTheKeyboard();
    void escapeAndHidingReturnTheFocus_data();
    void escapeAndHidingReturnTheFocus();
    void focusMarkOnlyOnTheFocusedLabel();
    void anItemWithoutTheFormulaKeepsTheFocusInThePopup_data();
    void anItemWithoutTheFormulaKeepsTheFocusInThePopup();

private:
    template<typename T = QWidget> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    QPlainTextEdit *text() const { return control<QPlainTextEdit>("txtHelp"); }
    // A key pressed and released where the keyboard focus is; the focus must then be on a
    // control the user can see.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
        focus = QApplication::focusWidget();
        QVERIFY2(focus, "no control has the focus");
        QVERIFY2(focus->isVisible(), qPrintable(focus->objectName() + " has the focus, hidden"));
    }
    // Tab until the named control has the focus; false if a whole round does not reach it.
    bool tabTo(const char *name)
    {
        for (int i = 0; i < 40; ++i) {
            if (QApplication::focusWidget()->objectName() == QLatin1String(name))
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }
    QString focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }
    // Which of txtHelp, picshdw, picRoots, picshdw2 are shown.
    QString shown() const
    {
        QString out;
        for (const char *name : { "txtHelp", "picshdw", "picRoots", "picshdw2" })
            out += control(name)->isVisible() ? QChar(u'1') : QChar(u'0');
        return out;
    }

    std::unique_ptr<ExplorerWindow> m_window;
};

void TestPopups::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPopups::cleanup()
{
    m_window.reset();
}

void TestPopups::hiddenAtStartUp()
{
    QCOMPARE(shown(), QStringLiteral("0000"));
}

void TestPopups::eachItemExplainsItself_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<int>("topic");

    QTest::newRow("lblQuads") << "lblQuads" << QPoint(377, 16) << "1100"
                              << "Quadratic equations can take several forms,  depending" << 1;
    QTest::newRow("lblQ1") << "lblQ1" << QPoint(377, 60) << "1100"
                           << "The 'a,' 'b,' and 'c' coefficients are all non-zero" << 2;
    QTest::newRow("lblQ2") << "lblQ2" << QPoint(377, 90) << "1100"
                           << "For this quadratic type, c = 0." << 3;
    QTest::newRow("lblQ3") << "lblQ3" << QPoint(377, 120) << "1100"
                           << "In this form of the quadratic equation, the value of the 'b'" << 4;
    QTest::newRow("lblQ4") << "lblQ4" << QPoint(377, 150) << "1100"
                           << "This is the simplest of all the quadratic types." << 5;
    QTest::newRow("lblQ5") << "lblQ5" << QPoint(377, 180) << "1100"
                           << "This is not really a quadratic equation," << 6;
    QTest::newRow("Equation")
        << "Label4" << QPoint(201, 224) << "1100"
        << "This is the standard form of a quadratic equation (ax\u00b2 + bx + c)." << 7;
    QTest::newRow("Roots") << "Label2" << QPoint(377, 224) << "1111"
                           << "The roots of a quadratic equation are those values of x" << 8;
    QTest::newRow("Factors") << "lblFctrs" << QPoint(377, 207) << "1100"
                             << "The factors of a quadratic equation are the expressions" << 9;
    QTest::newRow("graph") << "picPlot" << QPoint(209, 8) << "1100"
                           << "This is the graph of the equation below." << 10;
}

void TestPopups::eachItemExplainsItself()
{
    QFETCH(QString, item);
    QFETCH(QPoint, corner);
    QFETCH(QString, visible);
    QFETCH(QString, beginning);
    QFETCH(int, topic);

    click(item.toLatin1().constData());
    QCOMPARE(shown(), visible);
    QCOMPARE(text()->pos(), corner);
    QCOMPARE(text()->size(), QSize(249, 121));
    QCOMPARE(control("picshdw")->pos(), corner + QPoint(8, 8));
    QCOMPARE(control("picshdw")->size(), QSize(249, 121));
    QVERIFY2(text()->toPlainText().startsWith(beginning), qPrintable(text()->toPlainText()));
    // The raw text: the plain text gives the no-break spaces inside the formulas as blanks.
    QCOMPARE(text()->document()->toRawText(), ExplorerWindow::explanation(topic));
    QCOMPARE(text()->verticalScrollBar()->value(), 0);
    // The formula picture and its shadow never move.
    QCOMPARE(control("picRoots")->geometry(), QRect(392, 136, 201, 73));
    QCOMPARE(control("picshdw2")->geometry(), QRect(400, 144, 201, 73));
}

void TestPopups::switchingItemsMovesTheSameBox()
{
    QPlainTextEdit *box = text();
    click("Label2");
    QCOMPARE(shown(), QStringLiteral("1111"));
    click("lblQ1");
    QCOMPARE(shown(), QStringLiteral("1100"));
    QCOMPARE(text(), box);
    QCOMPARE(box->pos(), QPoint(377, 60));
    QCOMPARE(box->document()->toRawText(), ExplorerWindow::explanation(2));
    click("Label2");
    QCOMPARE(shown(), QStringLiteral("1111"));
    QCOMPARE(box->pos(), QPoint(377, 224));
    QCOMPARE(box->document()->toRawText(), ExplorerWindow::explanation(8));
}

void TestPopups::theSameItemAgainShowsTheTextFromItsBeginning()
{
    click("picPlot");
    QScrollBar *bar = text()->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the graph's explanation should need scrolling");
    bar->setValue(bar->maximum());
    click("picPlot");
    QCOMPARE(shown(), QStringLiteral("1100"));
    QCOMPARE(text()->pos(), QPoint(209, 8));
    QCOMPARE(bar->value(), 0);
}

void TestPopups::clicksThatHide_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("target");
    QTest::newRow("text of a plain explanation") << "lblQ3"
                                                 << "txtHelp";
    QTest::newRow("text hides the formula too") << "Label2"
                                                << "txtHelp";
    QTest::newRow("formula hides the text too") << "Label2"
                                                << "picRoots";
    QTest::newRow("a part of the formula") << "Label2"
                                           << "Label12";
}

void TestPopups::clicksThatHide()
{
    QFETCH(QString, first);
    QFETCH(QString, target);
    click(first.toLatin1().constData());
    QWidget *where = target == QLatin1String("txtHelp") ? text()->viewport()
                                                        : control(target.toLatin1().constData());
    QTest::mouseClick(where, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(shown(), QStringLiteral("0000"));
    // A click does not take the focus to a label: it is back in the a box, where it was.
    QCOMPARE(focusName(), QStringLiteral("txtA"));
    // The box keeps its place and text until the next show.
    QCOMPARE(text()->document()->toRawText(),
        ExplorerWindow::explanation(first == QLatin1String("lblQ3") ? 4 : 8));
}

void TestPopups::clicksThatDoNotHide_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("shadow of the text") << "picshdw" << QPoint(245, 117);
    QTest::newRow("shadow of the formula") << "picshdw2" << QPoint(198, 70);
    QTest::newRow("instruction") << "Label17" << QPoint(20, 31);
    QTest::newRow("introduction") << "lblIntro" << QPoint(20, 20);
    QTest::newRow("heading that is not highlighted") << "lblZoom" << QPoint(5, 5);
    QTest::newRow("root") << "lblXP" << QPoint(5, 5);
    QTest::newRow("factored form") << "lblFctr" << QPoint(5, 5);
    QTest::newRow("title panel") << "picTitle" << QPoint(5, 70);
    QTest::newRow("interior") << "interior" << QPoint(630, 420);
}

void TestPopups::clicksThatDoNotHide()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    click("Label2");
    // A click lands on whatever the user sees at that point of the window.
    QWidget *interior = m_window->centralWidget();
    QWidget *widget = control(target.toLatin1().constData());
    const QPoint inInterior = widget->mapTo(interior, at);
    QWidget *hit = interior->childAt(inInterior);
    QTest::mouseClick(hit ? hit : interior, Qt::LeftButton, {},
        (hit ? hit : interior)->mapFrom(interior, inInterior));
    QCOMPARE(shown(), QStringLiteral("1111"));
    QCOMPARE(text()->pos(), QPoint(377, 224));

    // Scrolling the text with its scroll bar does not hide it either.
    click("picPlot");
    QScrollBar *bar = text()->verticalScrollBar();
    const QPoint lowerArrow(bar->width() / 2, bar->height() - 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, lowerArrow);
    QVERIFY(bar->value() > 0);
    QCOMPARE(shown(), QStringLiteral("1100"));
}

void TestPopups::changesElsewhereLeaveThePopupAlone()
{
    click("lblFctrs");
    const QString before = text()->toPlainText();
    QTest::mouseClick(control("btnZoomIn"), Qt::LeftButton);
    QTest::mouseClick(control("optLrg"), Qt::LeftButton);
    QScrollBar *sclB = control<QScrollBar>("sclB");
    sclB->triggerAction(QScrollBar::SliderSingleStepSub);
    // The student clicks into the c box and types at the end of its text.
    click("txtC");
    QTest::keyClick(control("txtC"), Qt::Key_End);
    QTest::keyClicks(control("txtC"), "7");
    QTest::keyClick(control("txtC"), Qt::Key_Return);
    QCOMPARE(m_window->c(), 17.0);
    QCOMPARE(shown(), QStringLiteral("1100"));
    QCOMPARE(text()->pos(), QPoint(377, 207));
    QCOMPARE(text()->toPlainText(), before);
}

// From the start, with keys alone: the Tab key reaches each of the ten items, Space or Enter
// opens its explanation where a click does, the item keeps the focus, and Escape hides the
// explanation again. One whole round of the Tab key explains every item once.
void TestPopups::everyExplanationFromTheKeyboard()
{
    const struct {
        const char *item;
        int topic;
        QPoint corner;
        const char *visible;
    } items[] = {
        { "lblQuads", 1, { 377, 16 }, "1100" },
        { "lblQ1", 2, { 377, 60 }, "1100" },
        { "lblQ2", 3, { 377, 90 }, "1100" },
        { "lblQ3", 4, { 377, 120 }, "1100" },
        { "lblQ4", 5, { 377, 150 }, "1100" },
        { "lblQ5", 6, { 377, 180 }, "1100" },
        { "Label4", 7, { 201, 224 }, "1100" },
        { "Label2", 8, { 377, 224 }, "1111" },
        { "lblFctrs", 9, { 377, 207 }, "1100" },
        { "picPlot", 10, { 209, 8 }, "1100" },
    };
    const Qt::Key openers[] = { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter };

    QCOMPARE(focusName(), QStringLiteral("txtA"));
    QStringList explained;
    for (int i = 0; i < 30 && explained.size() < 10; ++i) {
        press(Qt::Key_Tab);
        const QString focus = focusName();
        for (const auto &item : items) {
            if (focus != QLatin1String(item.item))
                continue;
            const Qt::Key key = openers[explained.size() % 3];
            press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(shown(), QLatin1String(item.visible));
            QCOMPARE(text()->pos(), item.corner);
            QCOMPARE(text()->document()->toRawText(), ExplorerWindow::explanation(item.topic));
            QCOMPARE(focusName(), focus);
            press(Qt::Key_Escape);
            QCOMPARE(shown(), QStringLiteral("0000"));
            QCOMPARE(focusName(), focus);
            explained << focus;
        }
    }
    QCOMPARE(explained.size(), 10);
    // Escape with nothing open changes nothing.
    press(Qt::Key_Escape);
    QCOMPARE(shown(), QStringLiteral("0000"));
    QCOMPARE(focusName(), explained.last());
}

void TestPopups::escapeAndHidingReturnTheFocus_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("closer");
    QTest::newRow("Escape in the text") << "lblQ3"
                                        << "txtHelp"
                                        << "escape";
    QTest::newRow("Escape on the formula") << "Label2"
                                           << "picRoots"
                                           << "escape";
    QTest::newRow("Space on the formula") << "Label2"
                                          << "picRoots"
                                          << "space";
    QTest::newRow("Escape in the shadow") << "picPlot"
                                          << "picshdw"
                                          << "escape";
    QTest::newRow("Escape in another box") << "lblFctrs"
                                           << "txtB"
                                           << "escape";
    QTest::newRow("a click in the text") << "lblQ1"
                                         << "txtHelp"
                                         << "click";
}

// With an explanation open, its controls join the Tab order; wherever the keyboard takes the
// focus, hiding the explanation gives it back to the item that opened it, never leaving it on
// a hidden control.
void TestPopups::escapeAndHidingReturnTheFocus()
{
    QFETCH(QString, opener);
    QFETCH(QString, into);
    QFETCH(QString, closer);

    QVERIFY(tabTo(qPrintable(opener)));
    press(Qt::Key_Space);
    QVERIFY(text()->isVisible());
    QVERIFY2(tabTo(qPrintable(into)), qPrintable(into));
    QVERIFY(text()->isVisible());
    if (closer == QLatin1String("escape"))
        press(Qt::Key_Escape);
    else if (closer == QLatin1String("space"))
        press(Qt::Key_Space);
    else
        QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(shown(), QStringLiteral("0000"));
    QCOMPARE(focusName(), opener);

    // The keyboard goes on from there, past the hidden controls.
    for (int i = 0; i < 30; ++i)
        press(Qt::Key_Tab);
}

// A focused highlighted label shows a dotted frame inside its edge, in its text colour; its
// caption stays as it was, no other label shows one, and a print leaves it out.
void TestPopups::focusMarkOnlyOnTheFocusedLabel()
{
    const char *const labels[] = { "Label4", "lblQuads", "lblQ1", "lblQ2", "lblQ3", "lblQ4",
        "lblQ5", "Label2", "lblFctrs" };
    QList<QImage> plain;
    for (const char *name : labels)
        plain << control(name)->grab().toImage();

    const QRgb white = qRgb(255, 255, 255);
    for (int i = 0; i < 9; ++i) {
        QWidget *label = control(labels[i]);
        QVERIFY(tabTo(labels[i]));
        const QImage marked = label->grab().toImage();
        const QImage &before = plain.at(i);
        int markPixels = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const bool edge
                    = x == 0 || y == 0 || x == before.width() - 1 || y == before.height() - 1;
                const QRgb was = before.pixel(x, y);
                const QRgb is = marked.pixel(x, y);
                if (!edge) {
                    QVERIFY2(was == is,
                        qPrintable(QStringLiteral("%1 at %2, %3")
                                       .arg(QLatin1String(labels[i]))
                                       .arg(x)
                                       .arg(y)));
                } else if (was != is) {
                    QCOMPARE(is, white);
                    ++markPixels;
                }
            }
        }
        // Dotted: one pixel in three along the edge.
        const int edgePixels = 2 * (before.width() + before.height()) - 4;
        QVERIFY2(markPixels >= edgePixels / 4,
            qPrintable(QStringLiteral("%1: %2 of %3")
                           .arg(QLatin1String(labels[i]))
                           .arg(markPixels)
                           .arg(edgePixels)));
        // The printed page shows the window's content, not where the keyboard is.
        QPicture page;
        QPainter recorder(&page);
        label->render(&recorder);
        recorder.end();
        QImage printed(before.size(), before.format());
        printed.fill(Qt::black);
        QPainter player(&printed);
        player.drawPicture(0, 0, page);
        player.end();
        QCOMPARE(printed, before);
        // Every other label, the one focused before among them, shows no mark.
        for (int other = 0; other < 9; ++other) {
            if (other != i)
                QCOMPARE(control(labels[other])->grab().toImage(), plain.at(other));
        }
    }
}

void TestPopups::anItemWithoutTheFormulaKeepsTheFocusInThePopup_data()
{
    QTest::addColumn<bool>("aboutOpen");
    QTest::newRow("the window active") << false;
    QTest::newRow("the about window active") << true;
}

// The focus on the formula, another item explained with a click: the formula hides, and the
// focus goes to the explanation's text, in this window also while another one is active.
// Escape then gives it back to the item that opened the first explanation.
void TestPopups::anItemWithoutTheFormulaKeepsTheFocusInThePopup()
{
    QFETCH(bool, aboutOpen);

    QVERIFY(tabTo("Label2"));
    press(Qt::Key_Space);
    QVERIFY(tabTo("picRoots"));
    QWidget *about = nullptr;
    if (aboutOpen) {
        m_window->findChild<QAction *>(QStringLiteral("mnAbout"))->trigger();
        about = TopWindows::shownNamed("about");
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
    }
    click("lblQ3");
    QCOMPARE(shown(), QStringLiteral("1100"));
    QWidget *focus = m_window->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("txtHelp"));

    // Coming back from the about window puts the focus into box a, whatever it was.
    if (about)
        return;
    QCOMPARE(focusName(), QStringLiteral("txtHelp"));
    press(Qt::Key_Escape);
    QCOMPARE(shown(), QStringLiteral("0000"));
    QCOMPARE(focusName(), QStringLiteral("Label2"));
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
