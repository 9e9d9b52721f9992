// SPDX-License-Identifier: MIT
// The program as a screen reader meets it, read through Qt's accessibility interfaces (the
// ones AT-SPI serves to Orca): names, descriptions and values of the controls at start-up and
// after changes, in words where they hold mathematics, the events of those changes, the boxes'
// text as one run and the order of their focus and cursor, the press actions of the
// highlighted items, the keyboard's way to the scroll bars and through the boxes' arrow keys,
// what the announcer says after a change and around an explanation, and the help and about
// windows.

#include "about/aboutwindow.h"
#include "explorer/explorerwindow.h"
#include "explorer/graphsummary.h"
#include "explorer/spokenmath.h"
#include "help/helpwindow.h"
#include "tests/scrollbarparts.h"
#include "ui/announcer.h"
#include "version.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>

#ifdef PX_PLATFORM_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <memory>
#include <vector>

namespace {

// Without a screen reader the toolkit sends no accessibility events. Qt's own tests switch
// them on through the platform integration, as a screen reader's arrival would.
bool switchAccessibilityOn()
{
#ifdef PX_PLATFORM_ACCESSIBILITY
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    return QAccessible::isActive();
}

// The events the toolkit sends to a screen reader: the object's name, the event, the child.
struct Told {
    QString object;
    QAccessible::Event type;
    int child;
};
std::vector<Told> announced;

void recordEvent(QAccessibleEvent *event)
{
    if (event->object())
        announced.push_back({ event->object()->objectName(), event->type(), event->child() });
}

// The place of the first such event in the record, or -1.
qsizetype firstAnnounced(const char *name, QAccessible::Event type)
{
    for (std::size_t i = 0; i < announced.size(); ++i) {
        if (announced[i].object == QLatin1String(name) && announced[i].type == type)
            return qsizetype(i);
    }
    return -1;
}

bool wasAnnounced(const char *name, QAccessible::Event type)
{
    return firstAnnounced(name, type) >= 0;
}

QAccessibleInterface *accessible(QWidget *widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

void clickArrow(QScrollBar *bar, QStyle::SubControl arrow)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, arrow).center());
}

const char *const graphHint = ". Click or press Space for an explanation.";

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp_data();
    void startUp();
    void scrollBarValues();
    void picturesAreOneThingToRead();
    void highlightedItemsCanBePressed_data();
    void highlightedItemsCanBePressed();
    void changesAreReadAndAnnounced();
    void typedValueLeavesTheScrollBarsDescription();
    void keyboardStepsByTheIncrement_data();
    void keyboardStepsByTheIncrement();
    void spaceOnTheGraphExplains();
    void explanationIsToldToTheFocusedItem_data();
    void explanationIsToldToTheFocusedItem();
    void graphMarksTraceAndMenuAreTold();

    void boxesAreReadWhole();
    void boxIsNamedBeforeItsCursorMoves();
    void boxKeysStepItsBar_data();
    void boxKeysStepItsBar();
    void changesAreAnnouncedOnce_data();
    void changesAreAnnouncedOnce();
    void explanationsAreAnnounced_data();
    void explanationsAreAnnounced();
    void helpWindowIsReadable();
    void aboutWindowIsReadAsADialog();

private:
    Announcer *announcer() const { return m_window->findChild<Announcer *>(); }
    template<class T = QWidget> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QString read(const char *name, QAccessible::Text text) const
    {
        QAccessibleInterface *face = accessible(control(name));
        return face ? face->text(text) : QStringLiteral("<no interface>");
    }

    bool m_announcing = false;
    std::unique_ptr<ExplorerWindow> m_window;
};

void TestAccessibility::initTestCase()
{
    m_announcing = switchAccessibilityOn();
    if (m_announcing)
        QAccessible::installUpdateHandler(recordEvent);
}

void TestAccessibility::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    announced.clear();
}

void TestAccessibility::cleanup()
{
    m_window.reset();
}

// What a screen reader reads of each control when the window has opened. The controls keep
// their own object names; a label is named by its text.
void TestAccessibility::startUp_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");

    const int edit = QAccessible::EditableText;
    const int bar = QAccessible::ScrollBar;
    const int text = QAccessible::StaticText;
    const int picture = QAccessible::Graphic;
    QTest::newRow("a box") << "txtA" << edit << "coefficient a"
                           << ""
                           << " 1";
    QTest::newRow("b box") << "txtB" << edit << "coefficient b"
                           << ""
                           << "+ 1";
    QTest::newRow("c box") << "txtC" << edit << "coefficient c"
                           << ""
                           << "+ 1";
    QTest::newRow("a scroll bar") << "sclA" << bar << "coefficient a"
                                  << "a equals 1, step 1"
                                  << "1";
    QTest::newRow("b scroll bar") << "sclB" << bar << "coefficient b"
                                  << "b equals 1, step 1"
                                  << "1";
    QTest::newRow("c scroll bar") << "sclC" << bar << "coefficient c"
                                  << "c equals 1, step 1"
                                  << "1";
    // The results and the forms are named in words, which a screen reader says as they are.
    QTest::newRow("first root") << "lblXP" << text << "x1 equals minus 0.50 plus 0.87 i"
                                << "first root"
                                << "";
    QTest::newRow("second root") << "lblXN" << text << "x2 equals minus 0.50 minus 0.87 i"
                                 << "second root"
                                 << "";
    QTest::newRow("factors") << "lblFctr" << text
                             << "open bracket x plus 0.50 minus 0.87 i close bracket open bracket "
                                "x plus 0.50 plus 0.87 i close bracket"
                             << "factored form"
                             << "";
    QTest::newRow("graph") << "picPlot" << picture << "Graph"
                           << QStringLiteral("Graph of y equals x squared plus x plus 1, opens "
                                             "upward, vertex at open bracket minus 0.50, 0.75 "
                                             "close bracket, does not cross the x axis, visible "
                                             "range minus 10 to 10")
            + graphHint << "";
    QTest::newRow("title") << "picTitle" << picture << "Parabolix Studio"
                           << QStringLiteral("Version %1").arg(QLatin1String(Version::number))
                           << "";
    QTest::newRow("formula") << "picRoots" << picture
                             << "Quadratic formula: x equals minus b plus or minus the square "
                                "root of b squared minus 4ac, all over 2a"
                             << "Click or press Space to close the explanation."
                             << "";
    QTest::newRow("explanation") << "txtHelp" << edit << "Explanation"
                                 << ""
                                 << "";
    QTest::newRow("zoom in") << "btnZoomIn" << int(QAccessible::Button) << "Zoom in"
                             << ""
                             << "";
    QTest::newRow("zoom out") << "btnZoomOut" << int(QAccessible::Button) << "Zoom out"
                              << ""
                              << "";
    QTest::newRow("increment option") << "optSmll" << int(QAccessible::RadioButton) << "0.1"
                                      << ""
                                      << "";
    QTest::newRow("equation form") << "lblQ1" << text << "y equals a x squared plus b x plus c"
                                   << "Click or press Space for an explanation."
                                   << "";
    QTest::newRow("equation line's start") << "lblY" << text << "y equals"
                                           << ""
                                           << "";
    QTest::newRow("equation line's x squared") << "lblX2" << text << "x squared"
                                               << ""
                                               << "";
    QTest::newRow("plain caption") << "Label5" << text << "a"
                                   << ""
                                   << "";
}

void TestAccessibility::startUp()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);

    QWidget *widget = m_window->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    QAccessibleInterface *face = accessible(widget);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(face->text(QAccessible::Value), value);
}

// A scroll bar's value is its coefficient, so that "increase" makes the coefficient larger and
// setting a value through the screen reader moves the bar to it. Its smallest step is one
// position whatever the increment: a screen reader shows as many decimals as that step has, so
// a bar at 2.5 on the increment 1 or 10 is read as 2.5, not rounded to 2 or 3.
void TestAccessibility::scrollBarValues()
{
    for (const char *name : { "sclA", "sclB", "sclC" }) {
        QAccessibleValueInterface *value = accessible(control(name))->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 1.0);
        QCOMPARE(value->minimumValue().toDouble(), -99.9);
        QCOMPARE(value->maximumValue().toDouble(), 99.9);
        QCOMPARE(value->minimumStepSize().toDouble(), 0.1);
        QCOMPARE(read(name, QAccessible::Value), QStringLiteral("1"));
    }
    QAccessibleValueInterface *c = accessible(control("sclC"))->valueInterface();
    c->setCurrentValue(0.7);
    QCOMPARE(control<QScrollBar>("sclC")->value(), -7);
    QCOMPARE(m_window->c(), 0.7);
    QCOMPARE(c->currentValue().toDouble(), 0.7);

    auto *a = control<QScrollBar>("sclA");
    for (const char *option : { "optMdm", "optLrg" }) {
        QTest::mouseClick(control<QRadioButton>(option), Qt::LeftButton);
        a->setValue(-25);
        QAccessibleValueInterface *value = accessible(a)->valueInterface();
        QCOMPARE(value->currentValue().toDouble(), 2.5);
        QCOMPARE(value->minimumStepSize().toDouble(), 0.1);
        QCOMPARE(read("sclA", QAccessible::Value), QStringLiteral("2.5"));
    }
    QCOMPARE(read("sclA", QAccessible::Description), QStringLiteral("a equals 2.5, step 10"));
}

// The axis letters of the graph and the parts of the formula are not read one by one: the
// picture's name and description say what it shows.
void TestAccessibility::picturesAreOneThingToRead()
{
    for (const char *name : { "picPlot", "picRoots", "picTitle" }) {
        QVERIFY2(!control(name)->children().isEmpty(), name);
        QCOMPARE(accessible(control(name))->childCount(), 0);
    }
    // The caption labels themselves are still there for whoever asks them.
    QCOMPARE(read("Label13", QAccessible::Name), QStringLiteral("+y"));
}

void TestAccessibility::highlightedItemsCanBePressed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("formula");

    QTest::newRow("forms heading") << "lblQuads" << 1 << false;
    QTest::newRow("form 1") << "lblQ1" << 2 << false;
    QTest::newRow("form 2") << "lblQ2" << 3 << false;
    QTest::newRow("form 3") << "lblQ3" << 4 << false;
    QTest::newRow("form 4") << "lblQ4" << 5 << false;
    QTest::newRow("form 5") << "lblQ5" << 6 << false;
    QTest::newRow("Equation") << "Label4" << 7 << false;
    QTest::newRow("Roots") << "Label2" << 8 << true;
    QTest::newRow("Factors") << "lblFctrs" << 9 << false;
    QTest::newRow("graph") << "picPlot" << 10 << false;
}

// Each highlighted item says that a click explains it, and a screen reader's press action
// does what the click does.
void TestAccessibility::highlightedItemsCanBePressed()
{
    QFETCH(QString, item);
    QFETCH(int, topic);
    QFETCH(bool, formula);

    QAccessibleInterface *face = accessible(m_window->findChild<QWidget *>(item));
    QVERIFY(face);
    QVERIFY(face->text(QAccessible::Description).endsWith(QLatin1String("for an explanation.")));
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    auto *text = control<QPlainTextEdit>("txtHelp");
    QVERIFY(text->isVisible());
    QCOMPARE(text->document()->toRawText(), ExplorerWindow::explanation(topic));
    QCOMPARE(control("picRoots")->isVisible(), formula);

    // The formula's press hides it all again, as its click does.
    if (formula) {
        accessible(control("picRoots"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!text->isVisible());
        QVERIFY(!control("picRoots")->isVisible());
    }
}

// A change of a coefficient or of the zoom is read at once, and the toolkit announces it.
void TestAccessibility::changesAreReadAndAnnounced()
{
    clickArrow(control<QScrollBar>("sclB"), QStyle::SC_ScrollBarSubLine);
    QCOMPARE(read("sclB", QAccessible::Value), QStringLiteral("2"));
    QCOMPARE(read("sclB", QAccessible::Description), QStringLiteral("b equals 2, step 1"));
    QCOMPARE(read("txtB", QAccessible::Value), QStringLiteral("+ 2"));
    QCOMPARE(read("lblXP", QAccessible::Name), QStringLiteral("x1 equals minus 1.00 plus 0.00 i"));
    QCOMPARE(read("lblFctr", QAccessible::Name),
        QStringLiteral("open bracket x plus 1.00 minus 0.00 i close bracket open bracket x plus "
                       "1.00 plus 0.00 i close bracket"));
    QCOMPARE(read("picPlot", QAccessible::Description),
        QStringLiteral("Graph of y equals x squared plus 2 x plus 1, opens upward, vertex at open "
                       "bracket minus 1.00, 0.00 close bracket, touches the x axis at minus 1.00, "
                       "visible range minus 10 to 10")
            + graphHint);

    QTest::mouseClick(control<QPushButton>("btnZoomIn"), Qt::LeftButton);
    QCOMPARE(read("picPlot", QAccessible::Description),
        SpokenMath::words(GraphSummary::describe(1, 2, 1, 0.5)) + graphHint);
    QVERIFY(read("picPlot", QAccessible::Description).contains(QLatin1String("minus 5 to 5.")));

    QTest::mouseClick(control<QRadioButton>("optSmll"), Qt::LeftButton);
    QCOMPARE(read("sclA", QAccessible::Description), QStringLiteral("a equals 1, step 0.1"));
    QCOMPARE(read("sclC", QAccessible::Description), QStringLiteral("c equals 1, step 0.1"));

    if (!m_announcing)
        QSKIP("This platform cannot switch accessibility on without a screen reader");
    QVERIFY(wasAnnounced("sclB", QAccessible::ValueChanged));
    QVERIFY(wasAnnounced("sclB", QAccessible::DescriptionChanged));
    QVERIFY(wasAnnounced("lblXP", QAccessible::NameChanged));
    QVERIFY(wasAnnounced("lblFctr", QAccessible::NameChanged));
    QVERIFY(wasAnnounced("picPlot", QAccessible::DescriptionChanged));
    QVERIFY(wasAnnounced("sclA", QAccessible::DescriptionChanged));
}

// A typed value is in force for the graph, but the scroll bar tells what it itself sets.
void TestAccessibility::typedValueLeavesTheScrollBarsDescription()
{
    auto *box = control<QLineEdit>("txtA");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-3"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(read("txtA", QAccessible::Value), QStringLiteral("- 3"));
    QCOMPARE(read("sclA", QAccessible::Description), QStringLiteral("a equals 1, step 1"));
    QVERIFY(read("picPlot", QAccessible::Description)
                .startsWith(QStringLiteral(
                    "Graph of y equals minus 3 x squared plus x plus 1, opens downward")));
}

void TestAccessibility::keyboardStepsByTheIncrement_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("scrollBar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("description");

    QTest::newRow("1: up") << "optMdm"
                           << "sclB" << int(Qt::Key_Up) << 1 << -20 << "+ 2"
                           << "b equals 2, step 1";
    QTest::newRow("1: down twice") << "optMdm"
                                   << "sclB" << int(Qt::Key_Down) << 2 << 10 << "- 1"
                                   << "b equals minus 1, step 1";
    QTest::newRow("0.1: down three times") << "optSmll"
                                           << "sclC" << int(Qt::Key_Down) << 3 << -7 << "+ .7"
                                           << "c equals 0.7, step 0.1";
    QTest::newRow("10: up") << "optLrg"
                            << "sclA" << int(Qt::Key_Up) << 1 << -110 << " 11"
                            << "a equals 11, step 10";
    QTest::newRow("page up is the trough's step")
        << "optLrg"
        << "sclA" << int(Qt::Key_PageUp) << 1 << -15 << " 1.5"
        << "a equals 1.5, step 10";
    QTest::newRow("page down") << "optSmll"
                               << "sclC" << int(Qt::Key_PageDown) << 2 << 0 << "+ 0"
                               << "c equals 0, step 0.1";
}

// Once a scroll bar has the focus, the arrow keys step it as its arrows do, by the selected
// increment, and each step refreshes the window once.
void TestAccessibility::keyboardStepsByTheIncrement()
{
    QFETCH(QString, option);
    QFETCH(QString, scrollBar);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, position);
    QFETCH(QString, boxText);
    QFETCH(QString, description);

    QTest::mouseClick(m_window->findChild<QRadioButton *>(option), Qt::LeftButton);
    auto *bar = m_window->findChild<QScrollBar *>(scrollBar);
    bar->setFocus(Qt::MouseFocusReason);
    QVERIFY(bar->hasFocus());
    // Each step changes the coefficient, so each refresh writes its box anew.
    const QString letter = scrollBar.right(1);
    auto *box = m_window->findChild<QLineEdit *>(QStringLiteral("txt") + letter);
    QSignalSpy refreshes(box, &QLineEdit::textChanged);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(bar, Qt::Key(key));

    QCOMPARE(bar->value(), position);
    QCOMPARE(refreshes.count(), presses);
    QCOMPARE(box->text(), boxText);
    QCOMPARE(accessible(bar)->text(QAccessible::Description), description);
}

// The graph holds the focus (it comes first in the Tab order): Space or Enter there is the
// keyboard's click and opens its explanation; on the formula picture it closes it again.
void TestAccessibility::spaceOnTheGraphExplains()
{
    auto *text = control<QPlainTextEdit>("txtHelp");
    QWidget *graph = control("picPlot");
    graph->setFocus(Qt::TabFocusReason);
    QVERIFY(graph->hasFocus());

    QTest::keyClick(graph, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!text->isVisible());
    QTest::keyClick(graph, Qt::Key_Space);
    QVERIFY(text->isVisible());
    QCOMPARE(text->document()->toRawText(), ExplorerWindow::explanation(10));
    QCOMPARE(text->pos(), QPoint(209, 8));

    QWidget *roots = control("Label2");
    accessible(roots)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QWidget *formula = control("picRoots");
    QVERIFY(formula->isVisible());
    formula->setFocus(Qt::TabFocusReason);
    QTest::keyClick(formula, Qt::Key_Return);
    QVERIFY(!text->isVisible());
    QVERIFY(!formula->isVisible());

    graph->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graph, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(text->isVisible());
}

void TestAccessibility::explanationIsToldToTheFocusedItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("topic");
    QTest::newRow("Roots") << "Label2" << 8;
    QTest::newRow("a form") << "lblQ4" << 5;
    QTest::newRow("graph") << "picPlot" << 10;
}

// A highlighted item is a focusable thing to press, named by its caption and described as
// opening an explanation. Opened from the keyboard, the explanation's text becomes the
// description of the focused item, which a screen reader speaks at once; hidden again, the
// item's own description comes back.
void TestAccessibility::explanationIsToldToTheFocusedItem()
{
    QFETCH(QString, item);
    QFETCH(int, topic);

    QWidget *widget = m_window->findChild<QWidget *>(item);
    QAccessibleInterface *face = accessible(widget);
    QVERIFY(face);
    QVERIFY(face->state().focusable);
    QVERIFY(!face->state().focused);
    const QString hint = face->text(QAccessible::Description);
    QVERIFY2(
        hint.endsWith(QLatin1String("Click or press Space for an explanation.")), qPrintable(hint));
    if (item != QLatin1String("picPlot"))
        QCOMPARE(face->text(QAccessible::Name),
            SpokenMath::words(qobject_cast<QLabel *>(widget)->text()));
    QVERIFY(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    for (int i = 0; i < 30 && QApplication::focusWidget() != widget; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget);
    QVERIFY(face->state().focused);
    announced.clear();
    QTest::keyClick(widget, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), widget);
    QCOMPARE(face->text(QAccessible::Description),
        SpokenMath::words(ExplorerWindow::explanation(topic)));
    if (m_announcing)
        QVERIFY(wasAnnounced(qPrintable(item), QAccessible::DescriptionChanged));

    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY(!control("txtHelp")->isVisible());
    QCOMPARE(face->text(QAccessible::Description), hint);
}

// What the graph's own menu switches on is read with the graph's summary; the trace moved by
// the keys becomes the focused graph's description, each position announced, until Escape;
// the menu's entries are read by their names with their check marks.
void TestAccessibility::graphMarksTraceAndMenuAreTold()
{
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("graphMenu"));
    QVERIFY(menu);
    QAccessibleInterface *menuFace = accessible(menu);
    QVERIFY(menuFace && menuFace->childCount() >= 3);
    QCOMPARE(
        menuFace->child(0)->text(QAccessible::Name), QStringLiteral("Vertex and axis of symmetry"));
    QVERIFY(menuFace->child(0)->state().checkable);
    QVERIFY(!menuFace->child(0)->state().checked);

    m_window->findChild<QAction *>(QStringLiteral("showVertex"))->trigger();
    m_window->findChild<QAction *>(QStringLiteral("showIntercept"))->trigger();
    QVERIFY(menuFace->child(0)->state().checked);
    // In words, as every text that holds mathematics reaches the screen reader.
    const QString marked = SpokenMath::words(GraphSummary::describe(1, 1, 1, 1))
        + QStringLiteral(". ")
        + SpokenMath::words(
            QStringLiteral("Marked: vertex (-0.50, 0.75), y = (x + 0.50)² + 0.75, axis of "
                           "symmetry x = -0.50; y-intercept (0.00, 1.00)."))
        + QString::fromLatin1(graphHint).mid(1);
    QCOMPARE(read("picPlot", QAccessible::Description), marked);

    QWidget *plot = control("picPlot");
    plot->setFocus(Qt::TabFocusReason);
    announced.clear();
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(read("picPlot", QAccessible::Description), QStringLiteral("Trace: (0.10, 1.11)"));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(
        read("picPlot", QAccessible::Description), QStringLiteral("Trace: vertex (-0.50, 0.75)"));
    if (m_announcing)
        QVERIFY(wasAnnounced("picPlot", QAccessible::DescriptionChanged));
    QTest::keyClick(plot, Qt::Key_Escape);
    QCOMPARE(read("picPlot", QAccessible::Description), marked);
}

// A box is read whole: its text is one run of attributes and one line at every offset, which
// is where Orca 43 lost the last character of Qt's own line edit (" 10" heard as " 1"). Each
// character is found at its place, and a screen reader can edit the text.
void TestAccessibility::boxesAreReadWhole()
{
    auto *box = control<QLineEdit>("txtB");
    QAccessibleInterface *face = accessible(box);
    QVERIFY(face->state().editable);
    QVERIFY(face->state().selectableText);
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    const QString shown = box->text();
    QCOMPARE(shown, QStringLiteral("+ 1"));
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), shown);
    int start = -1;
    int end = -1;
    for (int offset = 0; offset <= 3; ++offset) {
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), shown);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
    QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("1"));

    QRect before;
    for (int offset = 0; offset < 3; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(character.width() > 0, qPrintable(QString::number(offset)));
        QVERIFY(box->rect().contains(box->mapFromGlobal(character.center())));
        if (offset > 0)
            QCOMPARE(character.left(), before.left() + before.width());
        QCOMPARE(text->offsetAtPoint(QPoint(character.left() + 1, character.center().y())), offset);
        before = character;
    }
    QCOMPARE(text->characterRect(3), QRect());

    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
    text->setSelection(0, 2, 3);
    QCOMPARE(box->selectedText(), QStringLiteral("1"));

    QAccessibleEditableTextInterface *editable = face->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(2, 3, QStringLiteral("7"));
    QCOMPARE(box->text(), QStringLiteral("+ 7"));
    editable->insertText(3, QStringLiteral("5"));
    QCOMPARE(box->text(), QStringLiteral("+ 75"));
    editable->deleteText(2, 3);
    QCOMPARE(box->text(), QStringLiteral("+ 5"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("+ 5"));
}

// Coming back to a box it left at the start of its text, the cursor returns to the end, but
// only after the focus is told: a screen reader that hears of the cursor first takes the box
// for focused already and never says its name.
void TestAccessibility::boxIsNamedBeforeItsCursorMoves()
{
    if (!m_announcing)
        QSKIP("This platform cannot switch accessibility on without a screen reader");
    auto *box = control<QLineEdit>("txtA");
    control("picPlot")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(box->cursorPosition(), 0);
    announced.clear();
    box->setFocus(Qt::ActiveWindowFocusReason);
    QTRY_COMPARE(box->cursorPosition(), int(box->text().size()));
    const qsizetype focus = firstAnnounced("txtA", QAccessible::Focus);
    const qsizetype cursor = firstAnnounced("txtA", QAccessible::TextCaretMoved);
    QVERIFY(focus >= 0);
    QVERIFY(cursor >= 0);
    QVERIFY(focus < cursor);
}

void TestAccessibility::boxKeysStepItsBar_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("boxText");

    const int none = Qt::NoModifier;
    QTest::newRow("1: Up is the upper arrow")
        << "optMdm"
        << "txtB" << -10 << int(Qt::Key_Up) << none << 1 << -20 << "+ 2";
    QTest::newRow("1: Down twice")
        << "optMdm"
        << "txtB" << -10 << int(Qt::Key_Down) << none << 2 << 10 << "- 1";
    QTest::newRow("0.1: Down three times")
        << "optSmll"
        << "txtC" << -10 << int(Qt::Key_Down) << none << 3 << -7 << "+ .7";
    QTest::newRow("10: Page Up is a click in the trough")
        << "optLrg"
        << "txtA" << -10 << int(Qt::Key_PageUp) << none << 1 << -15 << " 1.5";
    QTest::newRow("0.1: Page Down twice")
        << "optSmll"
        << "txtC" << -10 << int(Qt::Key_PageDown) << none << 2 << 0 << "+ 0";
    QTest::newRow("10: the top stops at 99.9")
        << "optLrg"
        << "txtA" << -990 << int(Qt::Key_Up) << none << 2 << -999 << " 99.9";
    QTest::newRow("the number pad's Up")
        << "optMdm"
        << "txtA" << -10 << int(Qt::Key_Up) << int(Qt::KeypadModifier) << 1 << -20 << " 2";
}

// In a coefficient box Up and Down step the coefficient as its bar's arrows do, by the
// increment, and Page Up and Page Down as a click in its trough. The bar is the master: a value
// typed and not applied is replaced by what the bar says; the focus stays in the box.
void TestAccessibility::boxKeysStepItsBar()
{
    QFETCH(QString, option);
    QFETCH(QString, box);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    QFETCH(int, position);
    QFETCH(QString, boxText);

    QTest::mouseClick(m_window->findChild<QRadioButton *>(option), Qt::LeftButton);
    auto *bar = m_window->findChild<QScrollBar *>(QStringLiteral("scl") + box.right(1));
    bar->setValue(from);
    auto *edit = m_window->findChild<QLineEdit *>(box);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("7"));
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(bar->value(), position);
    QCOMPARE(edit->text(), boxText);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestAccessibility::changesAreAnnouncedOnce_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("Enter in a box") << 0
                                    << "y equals 2 x squared plus x plus 1. x1 equals minus 0.25 "
                                       "plus 0.66 i. x2 equals minus 0.25 minus 0.66 i. factors 2 "
                                       "open bracket x plus 0.25 minus 0.66 i close bracket open "
                                       "bracket x plus 0.25 plus 0.66 i close bracket.";
    QTest::newRow("Up held in a box") << 1
                                      << "y equals 6 x squared plus x plus 1. x1 equals minus "
                                         "0.08 plus 0.40 i. x2 equals minus 0.08 minus 0.40 i. "
                                         "factors 6 open bracket x plus 0.08 minus 0.40 i close "
                                         "bracket open bracket x plus 0.08 plus 0.40 i close "
                                         "bracket.";
    QTest::newRow("Up at the top of the bar") << 2
                                              << "y equals 99.9 x squared plus x plus 1. x1 "
                                                 "equals minus 0.01 plus 0.10 i. x2 equals minus "
                                                 "0.01 minus 0.10 i. factors 99.9 open bracket x "
                                                 "plus 0.01 minus 0.10 i close bracket open "
                                                 "bracket x plus 0.01 plus 0.10 i close bracket.";
    QTest::newRow("a scroll bar's arrow") << 3
                                          << "y equals x squared plus 2 x plus 1. x1 equals "
                                             "minus 1.00 plus 0.00 i. x2 equals minus 1.00 minus "
                                             "0.00 i. factors open bracket x plus 1.00 minus 0.00 "
                                             "i close bracket open bracket x plus 1.00 plus 0.00 "
                                             "i close bracket.";
    QTest::newRow("zoom in") << 4
                             << "visible range minus 5 to 5. y equals x squared plus x plus 1. x1 "
                                "equals minus 0.50 plus 0.87 i. x2 equals minus 0.50 minus 0.87 "
                                "i. factors open bracket x plus 0.50 minus 0.87 i close bracket "
                                "open bracket x plus 0.50 plus 0.87 i close bracket.";
}

// After every change of a coefficient or of the zoom the equation, roots and factors are
// announced in words, once, however quickly the changes come, and the focus stays where it is.
// The announcement is a notification shown anew with the text as its name, which Orca speaks.
// The start-up announces nothing.
void TestAccessibility::changesAreAnnouncedOnce()
{
    QFETCH(int, change);
    QFETCH(QString, spoken);

    Announcer *told = announcer();
    QVERIFY(told);
    QSignalSpy said(told, &Announcer::announced);
    QTest::qWait(2 * Announcer::settleMilliseconds);
    QCOMPARE(said.count(), 0);

    auto *box = control<QLineEdit>("txtA");
    box->setFocus(Qt::TabFocusReason);
    announced.clear();
    switch (change) {
    case 0:
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case 1:
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box, Qt::Key_Up);
        break;
    case 2:
        control<QScrollBar>("sclA")->setValue(-999);
        said.clear();
        QTest::keyClick(box, Qt::Key_Up);
        break;
    case 3:
        clickArrow(control<QScrollBar>("sclB"), QStyle::SC_ScrollBarSubLine);
        box->setFocus(Qt::TabFocusReason);
        break;
    case 4:
        QTest::keySequence(box, QKeySequence::ZoomIn);
        break;
    }
    QTRY_COMPARE(said.count(), 1);
    QTest::qWait(2 * Announcer::settleMilliseconds);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.first().first().toString(), spoken);
    QCOMPARE(QApplication::focusWidget(), box);

    QAccessibleInterface *face = accessible(told);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), spoken);
    QVERIFY(told->isVisible());
    QVERIFY(told->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (m_announcing)
        QVERIFY(wasAnnounced("announcer", QAccessible::ObjectShow));
}

void TestAccessibility::explanationsAreAnnounced_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("closed");

    QTest::newRow("Space on a heading")
        << "Label4" << 7 << true << "Explanation closed. Focus on Equation.";
    QTest::newRow("Enter on the graph")
        << "picPlot" << 10 << true << "Explanation closed. Focus on Graph.";
    QTest::newRow("Space on a form")
        << "lblQ4" << 5 << true << "Explanation closed. Focus on y equals a x squared.";
    QTest::newRow("a click, the focus in box a")
        << "Label2" << 8 << false << "Explanation closed. Focus on coefficient a.";
}

// An explanation is read whole when it opens, by a key or a click, and Escape tells where the
// focus is, which is where it was, so that nothing else would say it.
void TestAccessibility::explanationsAreAnnounced()
{
    QFETCH(QString, item);
    QFETCH(int, topic);
    QFETCH(bool, byKey);
    QFETCH(QString, closed);

    QWidget *widget = m_window->findChild<QWidget *>(item);
    QSignalSpy said(announcer(), &Announcer::announced);
    control("txtA")->setFocus(Qt::OtherFocusReason);
    if (byKey) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, item == QLatin1String("picPlot") ? Qt::Key_Return : Qt::Key_Space);
    } else {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    QVERIFY(control("txtHelp")->isVisible());
    QTRY_COMPARE(said.count(), 1);
    QCOMPARE(
        said.takeFirst().first().toString(), SpokenMath::words(ExplorerWindow::explanation(topic)));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!control("txtHelp")->isVisible());
    QTRY_COMPARE(said.count(), 1);
    QCOMPARE(said.first().first().toString(), closed);
}

// The help window's list and text are named, the instruction beside the list is its label, a
// row is read with its topic in words, an empty list says that it is, and the first Down,
// which selects the row the list starts on, tells the screen reader of that row.
void TestAccessibility::helpWindowIsReadable()
{
    const auto write = [](const QByteArray &content) {
        QFile file(QStringLiteral("pxhelp"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(content) == content.size();
    };
    QVERIFY(write(QByteArray("Axis").leftJustified(42, ' ') + "Where x = -b/(2a).\r\n"
        + QByteArray("Roots").leftJustified(42, ' ') + "Where y = 0.\r\n"));
    m_window.reset();
    std::unique_ptr<HelpWindow> help = std::make_unique<HelpWindow>();
    help->show();
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help.get()));

    auto *list = help->findChild<QListView *>(QStringLiteral("lstHelp"));
    QAccessibleInterface *listFace = accessible(list);
    QCOMPARE(listFace->text(QAccessible::Name), QStringLiteral("Help subjects"));
    QCOMPARE(listFace->text(QAccessible::Description), QString());
    QCOMPARE(accessible(help->findChild<QWidget *>(QStringLiteral("txtHelpText")))
                 ->text(QAccessible::Name),
        QStringLiteral("Topic"));
    auto *instruction = help->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(instruction->buddy(), list);
    const auto labelled = accessible(instruction)->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), list);

    QCOMPARE(listFace->childCount(), 2);
    QCOMPARE(listFace->child(0)->text(QAccessible::Name),
        QStringLiteral("Axis. Where x equals minus b over open bracket 2 a close bracket."));
    QCOMPARE(
        listFace->child(1)->text(QAccessible::Name), QStringLiteral("Roots. Where y equals 0."));

    QCOMPARE(QApplication::focusWidget(), list);
    if (m_announcing) {
        announced.clear();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 0);
        const qsizetype focus = firstAnnounced("lstHelp", QAccessible::Focus);
        QVERIFY(focus >= 0);
        QCOMPARE(announced[std::size_t(focus)].child, 0);
    }
    help.reset();

    QVERIFY(write({}));
    help = std::make_unique<HelpWindow>();
    QCOMPARE(accessible(help->findChild<QListView *>(QStringLiteral("lstHelp")))
                 ->text(QAccessible::Description),
        QStringLiteral("There are no topics."));
}

// The about window is a dialog to a screen reader, which reads a dialog's text when it opens.
void TestAccessibility::aboutWindowIsReadAsADialog()
{
    AboutWindow about;
    QAccessibleInterface *face = accessible(&about);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("About Parabolix Studio"));
    QCOMPARE(
        accessible(about.findChild<QWidget *>(QStringLiteral("Label1")))->text(QAccessible::Name),
        QStringLiteral("Parabolix Studio Version %1").arg(QLatin1String(Version::number)));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
