// SPDX-License-Identifier: MIT
// The explorer window as a user meets it: its start-up state, its layout in pixels, the Tab
// order, and the coefficient controls, the graph and the zoom driven by real mouse clicks and
// key presses.

#include "explorer/explorerwindow.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"
#include "explorer/rootsfactors.h"
#include "tests/scrollbarparts.h"
#include "ui/colours.h"
#include "ui/label.h"
#include "ui/lineshape.h"
#include "ui/picturebox.h"
#include "ui/shape.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <vector>

namespace {

// Watches the explorer window's scroll bars and coefficient boxes while the window is built:
// the first event a control gets once it is complete connects to its change signal, ahead of
// the window's own handlers, so the log tells what the start-up does to them, in order. A
// scroll bar's change is logged with the positions of all three bars and what the window
// shows of the increment, the zoom and the forms at that moment.
class StartUpLog : public QObject {
public:
    QStringList log;

    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (m_watched.contains(watched))
            return false;
        if (auto *bar = qobject_cast<QScrollBar *>(watched)) {
            m_watched << watched;
            connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
                QWidget *window = bar->window();
                auto find = [window](const char *name) {
                    return window->findChild<QWidget *>(QString::fromLatin1(name));
                };
                auto position = [&find](const char *name) {
                    auto *other = qobject_cast<QScrollBar *>(find(name));
                    return other ? QString::number(other->value()) : QStringLiteral("missing");
                };
                auto *option = qobject_cast<QRadioButton *>(find("optMdm"));
                auto *plot = qobject_cast<PictureBox *>(find("picPlot"));
                auto *form = qobject_cast<QLabel *>(find("lblQ1"));
                log << QStringLiteral("%1 = %2: %3 %4 %5; step %6%7%8%9")
                           .arg(bar->objectName())
                           .arg(value)
                           .arg(position("sclA"), position("sclB"), position("sclC"))
                           .arg(bar->singleStep())
                           .arg(option && option->isChecked() ? "" : "; 1 not selected")
                           .arg(plot && plot->scaleRect() == QRectF(-100, -100, 200, 200)
                                   ? ""
                                   : "; zoomed")
                           .arg(form && !form->text().isEmpty() ? "" : "; no forms");
            });
        } else if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            m_watched << watched;
            connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) {
                log << box->objectName() + QStringLiteral(" shows \"") + text + u'"';
            });
        }
        return false;
    }

private:
    QSet<QObject *> m_watched;
};

QRect subControlRect(const QScrollBar *bar, QStyle::SubControl part)
{
    return scrollBarPart(bar, part);
}

// One click of the left mouse button in the middle of a part of the scroll bar.
void clickPart(QScrollBar *bar, QStyle::SubControl part)
{
    const QRect area = subControlRect(bar, part);
    QVERIFY2(!area.isEmpty(), "the part of the scroll bar has no room to click");
    QTest::mouseClick(bar, Qt::LeftButton, {}, area.center());
}

// Where a box draws its text cursor, as it tells an input method.
QRect cursorRect(const QLineEdit *box)
{
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// A plain line edit with the box's size, font, colours and alignment, showing a text from its
// start, or with the cursor at its end (where a line edit scrolls a long text to its end).
QImage plainLook(const QLineEdit *box, const QString &text, bool cursorAtEnd = false)
{
    QLineEdit plain;
    plain.setFrame(false);
    plain.setAlignment(box->alignment());
    plain.setFont(box->font());
    plain.setPalette(box->palette());
    plain.resize(box->size());
    plain.setText(text);
    plain.setCursorPosition(cursorAtEnd ? int(text.size()) : 0);
    return plain.grab().toImage();
}

// Whether a plain line edit of the box's kind shows the whole text: the view is the same
// whichever end the cursor stands at.
bool plainLineEditShowsWhole(const QLineEdit *box, const QString &text)
{
    return plainLook(box, text) == plainLook(box, text, true);
}

// The tooltip the box shows where the mouse rests on it; empty when it shows none.
QString toolTipOf(QWidget *box)
{
    QToolTip::hideText();
    const QPoint at = box->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

int curveAndAxesLines(double a, double b, double c, double scale)
{
    return int(PlotSampling::curve(a, b, c, scale).size() + PlotSampling::axes(scale).lines.size());
}

} // namespace

class TestExplorerWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void startUpRefreshesInOrder();
    void activationPutsFocusIntoA();
    void controlGeometry_data();
    void controlGeometry();
    void creditStaysClearOfTheTitle();
    void titlePanelIsDrawn();
    void tabOrder_data();
    void tabOrder();
    void focusPolicies();
    void stacking();
    void appearance_data();
    void appearance();
    void resizingMovesNothing();
    void scrollBarsLeaveRoomToClick_data();
    void scrollBarsLeaveRoomToClick();
    void arrowAndTroughClicks_data();
    void arrowAndTroughClicks();
    void dragReportsOnRelease();
    void clickingTheSelectedOptionChangesNothing();
    void typedValueWithEnter_data();
    void typedValueWithEnter();
    void wideValueShowsItsStart_data();
    void wideValueShowsItsStart();
    void valueThatFitsLooksAsBefore_data();
    void valueThatFitsLooksAsBefore();
    void nextRefreshReplacesTypedValues();
    void typingWithoutEnterChangesNothing();
    void enterInOneBoxLeavesTheOthers();
    void leavingABoxAppliesItsEdit_data();
    void leavingABoxAppliesItsEdit();
    void leavingWithoutAnEditChangesNothing();
    void leavingForAMenuOrAnotherWindowKeepsTheTyping();
    void graphDrawsTheSampling();
    void axisCaptionsShowTheGraphBeneath();
    void zoomInAndOut();
    void zoomLimitsDisableTheButtons();
    void zoomKeys_data();
    void zoomKeys();
    void closingEndsTheProgram();

private:
    template<class T> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QScrollBar *bar(const char *name) const { return control<QScrollBar>(name); }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    PictureBox *plot() const { return control<PictureBox>("picPlot"); }
    void checkRootsAndFactors() const;
    void type(QLineEdit *target, const QString &text, bool enter);

    std::unique_ptr<ExplorerWindow> m_window;
};

void TestExplorerWindow::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestExplorerWindow::cleanup()
{
    m_window.reset();
}

// The roots and factors on the screen belong to the coefficients in force.
void TestExplorerWindow::checkRootsAndFactors() const
{
    const RootsAndFactors expected
        = RootsAndFactors::compute(m_window->a(), m_window->b(), m_window->c());
    QCOMPARE(control<QLabel>("lblXP")->text(), expected.firstRoot);
    QCOMPARE(control<QLabel>("lblXN")->text(), expected.secondRoot);
    QCOMPARE(control<QLabel>("lblFctr")->text(), expected.factors);
}

void TestExplorerWindow::type(QLineEdit *target, const QString &text, bool enter)
{
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
    if (enter)
        QTest::keyClick(target, Qt::Key_Return);
}

void TestExplorerWindow::startUpState()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("px"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Parabolix Studio"));
    QCOMPARE(m_window->frameGeometry(), QRect(0, 0, 640, 453));
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());

    QCOMPARE(m_window->a(), 1.0);
    QCOMPARE(m_window->b(), 1.0);
    QCOMPARE(m_window->c(), 1.0);
    QCOMPARE(m_window->rangeScale(), 1.0);

    QVERIFY(control<QRadioButton>("optMdm")->isChecked());
    QVERIFY(!control<QRadioButton>("optSmll")->isChecked());
    QVERIFY(!control<QRadioButton>("optLrg")->isChecked());
    for (const char *name : { "sclA", "sclB", "sclC" }) {
        QScrollBar *scroll = bar(name);
        QVERIFY(scroll);
        QCOMPARE(scroll->value(), -10);
        QCOMPARE(scroll->minimum(), -999);
        QCOMPARE(scroll->maximum(), 999);
        QCOMPARE(scroll->singleStep(), 10);
        QCOMPARE(scroll->pageStep(), 5);
        QCOMPARE(scroll->orientation(), Qt::Vertical);
        QVERIFY(!scroll->hasTracking());
    }
    QCOMPARE(box("txtA")->text(), QStringLiteral(" 1"));
    QCOMPARE(box("txtB")->text(), QStringLiteral("+ 1"));
    QCOMPARE(box("txtC")->text(), QStringLiteral("+ 1"));

    const char16_t squared = u'\u00b2';
    QCOMPARE(control<QLabel>("lblX2")->text(), QStringLiteral("x ") + QChar(squared));
    const QString forms[] = {
        QStringLiteral(" y = a.x%1 + b.x + c").arg(QChar(squared)),
        QStringLiteral(" y = a.x%1 + b.x").arg(QChar(squared)),
        QStringLiteral(" y = a.x%1 + c").arg(QChar(squared)),
        QStringLiteral(" y = a.x%1").arg(QChar(squared)),
        QStringLiteral(" y = b.x + c"),
    };
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("lblQ%1").arg(i + 1);
        QCOMPARE(m_window->findChild<QLabel *>(name)->text(), forms[i]);
    }
    QCOMPARE(control<QLabel>("lblXP")->text(), QStringLiteral("x1 = -0.50 + 0.87i"));
    QCOMPARE(control<QLabel>("lblXN")->text(), QStringLiteral("x2 = -0.50 - 0.87i"));
    QCOMPARE(control<QLabel>("lblFctr")->text(),
        QStringLiteral("(x  + 0.50 - 0.87i)(x  + 0.50 + 0.87i)"));
    QCOMPARE(plot()->scaleRect(), QRectF(-100, -100, 200, 200));
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 1, 1, 1));
    QVERIFY(control<QPushButton>("btnZoomIn")->isEnabled());
    QVERIFY(control<QPushButton>("btnZoomOut")->isEnabled());
}

// The start-up selects the increment, sets the captions and the zoom first, then moves the
// scroll bars one after the other, each move refreshing all three boxes at once.
void TestExplorerWindow::startUpRefreshesInOrder()
{
    StartUpLog watch;
    qApp->installEventFilter(&watch);
    const ExplorerWindow window;
    qApp->removeEventFilter(&watch);

    const QStringList expected = {
        QStringLiteral("sclA = -10: -10 0 0; step 10"),
        QStringLiteral("txtA shows \" 1\""),
        QStringLiteral("txtB shows \"+ 0\""),
        QStringLiteral("txtC shows \"+ 0\""),
        QStringLiteral("sclB = -10: -10 -10 0; step 10"),
        QStringLiteral("txtB shows \"+ 1\""),
        QStringLiteral("sclC = -10: -10 -10 -10; step 10"),
        QStringLiteral("txtC shows \"+ 1\""),
    };
    QCOMPARE(watch.log, expected);
}

void TestExplorerWindow::activationPutsFocusIntoA()
{
    QLineEdit *a = box("txtA");
    QCOMPARE(QApplication::focusWidget(), a);

    // Work in the b box, go to another window of the program and come back.
    QTest::mouseClick(box("txtB"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box("txtB"));
    QWidget other;
    other.setGeometry(300, 300, 200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), a);
    QCOMPARE(a->text(), QStringLiteral(" 1"));
}

// Places in pixels of the interior (or of the control's container), from the designed twips.
void TestExplorerWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");

    const QString interior = QStringLiteral("interior");
    const struct {
        const char *name;
        const char *container;
        QRect geometry;
    } rows[] = {
        // Left column.
        { "picPlot", nullptr, { 8, 8, 201, 200 } },
        { "Shape1", nullptr, { 8, 216, 201, 185 } },
        { "Label4", nullptr, { 16, 224, 185, 17 } },
        { "lblY", nullptr, { 16, 248, 25, 17 } },
        { "txtA", nullptr, { 36, 250, 41, 21 } },
        { "lblX2", nullptr, { 80, 248, 25, 17 } },
        { "txtB", nullptr, { 100, 250, 41, 21 } },
        { "lblX", nullptr, { 144, 248, 17, 17 } },
        { "txtC", nullptr, { 156, 250, 41, 21 } },
        { "Label5", nullptr, { 40, 280, 17, 17 } },
        { "sclA", nullptr, { 56, 272, 25, 41 } },
        { "Label6", nullptr, { 104, 280, 17, 17 } },
        { "sclB", nullptr, { 120, 272, 25, 41 } },
        { "Label7", nullptr, { 160, 280, 17, 17 } },
        { "sclC", nullptr, { 176, 272, 25, 41 } },
        { "Frame1", nullptr, { 16, 320, 185, 41 } },
        { "optSmll", "Frame1", { 8, 16, 49, 17 } },
        { "optMdm", "Frame1", { 80, 16, 33, 17 } },
        { "optLrg", "Frame1", { 136, 16, 41, 13 } },
        { "btnZoomIn", nullptr, { 16, 368, 57, 25 } },
        { "lblZoom", nullptr, { 88, 376, 41, 17 } },
        { "btnZoomOut", nullptr, { 144, 368, 57, 25 } },
        // Inside the plot box.
        { "Label13", "picPlot", { 92, 0, 17, 23 } },
        { "Label8", "picPlot", { 92, 176, 17, 23 } },
        { "Label1", "picPlot", { 0, 92, 20, 17 } },
        { "Label14", "picPlot", { 177, 92, 23, 17 } },
        { "Line2", "picPlot", { 200, 0, 1, 201 } },
        { "Line1", "picPlot", { 0, 199, 201, 1 } },
        // Middle column.
        { "Shape5", nullptr, { 216, 8, 169, 201 } },
        { "lblQuads", nullptr, { 224, 16, 153, 35 } },
        { "lblQ1", nullptr, { 224, 60, 153, 21 } },
        { "lblQ2", nullptr, { 224, 90, 153, 21 } },
        { "lblQ3", nullptr, { 224, 120, 153, 21 } },
        { "lblQ4", nullptr, { 224, 150, 153, 21 } },
        { "lblQ5", nullptr, { 224, 180, 153, 21 } },
        { "Shape6", nullptr, { 216, 216, 169, 97 } },
        { "Label2", nullptr, { 224, 224, 153, 17 } },
        { "lblXP", nullptr, { 224, 248, 153, 25 } },
        { "lblXN", nullptr, { 224, 272, 153, 25 } },
        { "Shape2", nullptr, { 216, 320, 169, 81 } },
        { "lblFctrs", nullptr, { 224, 328, 153, 17 } },
        { "lblFctr", nullptr, { 224, 352, 153, 33 } },
        // Right column.
        { "Label16", nullptr, { 392, 8, 241, 305 } },
        { "lblIntro", nullptr, { 400, 16, 225, 161 } },
        { "Label17", nullptr, { 400, 184, 225, 121 } },
        { "picTitle", nullptr, { 392, 320, 241, 81 } },
        // The bevel lines, each covering the pixels from its start to its end.
        { "Line13", nullptr, { 8, 7, 202, 1 } },
        { "Line14", nullptr, { 7, 7, 1, 202 } },
        { "Line7", nullptr, { 8, 216, 201, 1 } },
        { "Line8", nullptr, { 8, 216, 1, 185 } },
        { "Line3", nullptr, { 216, 8, 169, 1 } },
        { "Line4", nullptr, { 216, 8, 1, 201 } },
        { "Line5", nullptr, { 216, 216, 169, 1 } },
        { "Line6", nullptr, { 216, 216, 1, 97 } },
        { "Line9", nullptr, { 216, 320, 169, 1 } },
        { "Line10", nullptr, { 216, 320, 1, 81 } },
        { "Line12", nullptr, { 392, 8, 241, 1 } },
        { "Line11", nullptr, { 392, 8, 1, 305 } },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << (row.container ? QString::fromLatin1(row.container) : interior)
                                << row.geometry;
    }
}

void TestExplorerWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);

    QWidget *widget = m_window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisibleTo(m_window.get()));
    if (container == QStringLiteral("interior"))
        QCOMPARE(widget->parentWidget(), m_window->centralWidget());
}

// The credit line is sized to its text, ends on the designed right edge and leaves the title
// words uncovered whatever font stands in for MS Serif.
void TestExplorerWindow::creditStaysClearOfTheTitle()
{
    auto *title = control<PictureBox>("picTitle");
    auto *credit = control<QLabel>("Label18");
    QVERIFY(credit);
    QCOMPARE(credit->parentWidget(), title);
    QVERIFY(!credit->text().isEmpty());
    QCOMPARE(credit->x() + credit->width(), 234);
    QCOMPARE(credit->y(), 20);
    QCOMPARE(credit->size(), credit->sizeHint());
    QVERIFY(credit->x() >= 0);

    const QFontMetrics metrics(title->font());
    const int titleRight = 10 + metrics.horizontalAdvance(ExplorerWindow::titleFirstWord());
    QVERIFY2(credit->x() > titleRight,
        qPrintable(QStringLiteral("credit from %1, title to %2").arg(credit->x()).arg(titleRight)));
}

void TestExplorerWindow::titlePanelIsDrawn()
{
    const QImage image
        = control<PictureBox>("picTitle")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    auto count = [&image](const QColor &colour, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return n;
    };
    const int middle = image.height() / 2;
    for (const QColor &colour : { Colours::darkBlue, Colours::midGrey, Colours::white }) {
        QVERIFY2(count(colour, 0, middle) > 10, qPrintable(colour.name()));
        QVERIFY2(count(colour, middle, image.height()) > 10, qPrintable(colour.name()));
    }
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), Colours::lavender);
}

// Tab runs through the controls in their designed order, passing over the scroll bars and the
// hidden pop-up controls. Of the option buttons only the selected one is a Tab stop, at its
// own place in the order, as the platform treats a group of option buttons.
void TestExplorerWindow::tabOrder_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("from the start") << ""
                                    << "optMdm";
    QTest::newRow("click on 0.1") << "click optSmll"
                                  << "optSmll";
    QTest::newRow("click on 10") << "click optLrg"
                                 << "optLrg";
    QTest::newRow("click on 1 again") << "click optMdm"
                                      << "optMdm";
    QTest::newRow("arrow key from 1 to 10") << "right"
                                            << "optLrg";
    QTest::newRow("arrow key from 1 to 0.1") << "left"
                                             << "optSmll";
    QTest::newRow("0.1 chosen by code") << "code optSmll"
                                        << "optSmll";
}

// The Tab key passes the controls in their order, the chosen increment being the option
// group's only stop, and then the highlighted labels in reading order; Shift+Tab goes back the
// same way. Keys alone, from where the focus is when the window opens, the a box.
void TestExplorerWindow::tabOrder()
{
    QFETCH(QString, change);
    QFETCH(QString, chosen);

    QLineEdit *a = box("txtA");
    QCOMPARE(QApplication::focusWidget(), a);
    if (change.startsWith(QLatin1String("click ")))
        QTest::mouseClick(control<QRadioButton>(qPrintable(change.mid(6))), Qt::LeftButton);
    else if (change.startsWith(QLatin1String("code ")))
        control<QRadioButton>(qPrintable(change.mid(5)))->click();
    else if (!change.isEmpty()) {
        // Back from the a box to the group's stop, then across the group.
        QTest::keyClick(a, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("optMdm"));
        QTest::keyClick(QApplication::focusWidget(),
            change == QLatin1String("right") ? Qt::Key_Right : Qt::Key_Left);
    }
    QVERIFY(control<QRadioButton>(qPrintable(chosen))->isChecked());
    if (QApplication::focusWidget() != a)
        QTest::mouseClick(a, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), a);

    QStringList cycle = { "picPlot", "txtC", "txtB", "btnZoomIn", "btnZoomOut" };
    if (chosen == QLatin1String("optLrg"))
        cycle << "txtA" << chosen;
    else
        cycle << chosen << "txtA";
    cycle << "picTitle"
          << "Label4"
          << "lblQuads"
          << "lblQ1"
          << "lblQ2"
          << "lblQ3"
          << "lblQ4"
          << "lblQ5"
          << "Label2"
          << "lblFctrs";
    const qsizetype start = cycle.indexOf(QStringLiteral("txtA"));

    for (const bool forward : { true, false }) {
        QStringList seen;
        QStringList expected;
        for (qsizetype i = 1; i <= 2 * cycle.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (forward)
                QTest::keyClick(focus, Qt::Key_Tab);
            else
                QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
            focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
            seen << focus->objectName();
            const qsizetype step = forward ? i : -i;
            expected << cycle.at(((start + step) % cycle.size() + cycle.size()) % cycle.size());
        }
        QCOMPARE(seen, expected);
    }
}

void TestExplorerWindow::focusPolicies()
{
    for (const char *name : { "sclA", "sclB", "sclC" }) {
        QScrollBar *scroll = bar(name);
        QCOMPARE(scroll->focusPolicy(), Qt::ClickFocus);
        // A click gives a scroll bar the focus.
        clickPart(scroll, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(QApplication::focusWidget(), scroll);
    }
    QCOMPARE(plot()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(control<PictureBox>("picTitle")->focusPolicy(), Qt::StrongFocus);
    // The highlighted labels are reached by the Tab key only: a click explains them without
    // marking them. No other label, shape, line or frame holds the focus.
    const QStringList highlighted = { "lblQuads", "lblQ1", "lblQ2", "lblQ3", "lblQ4", "lblQ5",
        "Label4", "Label2", "lblFctrs" };
    const QList<QWidget *> all = m_window->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (highlighted.contains(widget->objectName()))
            QVERIFY2(widget->focusPolicy() == Qt::TabFocus, qPrintable(widget->objectName()));
        else if (qobject_cast<QLabel *>(widget) || qobject_cast<Shape *>(widget)
            || qobject_cast<LineShape *>(widget) || qobject_cast<QGroupBox *>(widget))
            QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
    }
}

// Label16 lies lowest, then the panels, the bevel lines, the labels and the windowed
// controls, each group above the one before; the pop-up group lies above them all, the
// formula's shadow lowest and the text box highest.
void TestExplorerWindow::stacking()
{
    auto rank = [](QWidget *widget) {
        const QStringList popup { QStringLiteral("picshdw2"), QStringLiteral("picshdw"),
            QStringLiteral("picRoots"), QStringLiteral("txtHelp") };
        if (popup.contains(widget->objectName()))
            return 5 + int(popup.indexOf(widget->objectName()));
        if (widget->objectName() == QStringLiteral("Label16"))
            return 0;
        if (qobject_cast<Shape *>(widget))
            return 1;
        if (qobject_cast<LineShape *>(widget))
            return 2;
        if (qobject_cast<QLabel *>(widget))
            return 3;
        return 4;
    };
    const QList<QWidget *> stack
        = m_window->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(stack.size() > 40);
    QCOMPARE(stack.first()->objectName(), QStringLiteral("Label16"));
    for (qsizetype i = 1; i < stack.size(); ++i) {
        QVERIFY2(rank(stack[i - 1]) <= rank(stack[i]),
            qPrintable(
                stack[i - 1]->objectName() + QStringLiteral(" above ") + stack[i]->objectName()));
    }
    QCOMPARE(stack.last()->objectName(), QStringLiteral("txtHelp"));
}

// Colours where they show on the screen, in pixels of the interior.
void TestExplorerWindow::appearance_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("lavender between the columns") << QPoint(388, 100) << Colours::lavender;
    QTest::newRow("lavender below the panels") << QPoint(300, 410) << Colours::lavender;
    QTest::newRow("grey panel") << QPoint(12, 398) << Colours::lightGrey;
    QTest::newRow("white top edge of a panel") << QPoint(100, 216) << Colours::white;
    QTest::newRow("black border of a panel") << QPoint(208, 300) << Colours::windowText;
    QTest::newRow("black line above the plot") << QPoint(100, 7) << Colours::windowText;
    QTest::newRow("white line inside the plot") << QPoint(208, 100) << Colours::white;
    QTest::newRow("navy plot") << QPoint(158, 188) << Colours::navy;
    QTest::newRow("navy heading") << QPoint(18, 226) << Colours::navy;
    QTest::newRow("navy equation form") << QPoint(374, 78) << Colours::navy;
    QTest::newRow("grey behind an option button") << QPoint(72, 337) << Colours::lightGrey;
    QTest::newRow("grey coefficient box") << QPoint(38, 252) << Colours::lightGrey;
    QTest::newRow("grey behind the introduction") << QPoint(395, 300) << Colours::lightGrey;
    QTest::newRow("black border of Label16") << QPoint(632, 100) << Colours::windowText;
}

void TestExplorerWindow::appearance()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    const QImage shot = m_window->centralWidget()->grab().toImage();
    QCOMPARE(shot.pixelColor(at * shot.devicePixelRatio()), colour);
}

void TestExplorerWindow::resizingMovesNothing()
{
    const QRect plotPlace = plot()->geometry();
    const QRect titlePlace = control<QWidget>("picTitle")->geometry();
    m_window->resize(900, 700);
    QTRY_COMPARE(m_window->size(), QSize(900, 700));
    QCOMPARE(plot()->geometry(), plotPlace);
    QCOMPARE(control<QWidget>("picTitle")->geometry(), titlePlace);
    const QImage shot = m_window->centralWidget()->grab().toImage();
    QCOMPARE(shot.pixelColor(QPoint(850, 650) * shot.devicePixelRatio()), Colours::lavender);
}

// At 25 × 41 pixels both arrows stay clickable, and so does the trough: on both sides of the
// thumb round the middle, and on the free side near the ends.
void TestExplorerWindow::scrollBarsLeaveRoomToClick_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("above"); // the least height of the trough above the thumb
    QTest::addColumn<int>("below");
    QTest::newRow("start") << -10 << 5 << 5;
    QTest::newRow("middle") << 0 << 5 << 5;
    QTest::newRow("50") << -500 << 2 << 8;
    QTest::newRow("top") << -999 << 0 << 10;
    QTest::newRow("bottom") << 999 << 10 << 0;
}

void TestExplorerWindow::scrollBarsLeaveRoomToClick()
{
    QFETCH(int, position);
    QFETCH(int, above);
    QFETCH(int, below);
    QScrollBar *scroll = bar("sclA");
    scroll->setValue(position);
    for (auto part :
        { QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider,
            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage }) {
        const QRect area = subControlRect(scroll, part);
        QVERIFY(area.isEmpty() || scroll->rect().contains(area));
        QVERIFY(area.isEmpty() || area.width() == scroll->width());
    }
    QVERIFY(subControlRect(scroll, QStyle::SC_ScrollBarSubLine).height() >= 8);
    QVERIFY(subControlRect(scroll, QStyle::SC_ScrollBarAddLine).height() >= 8);
    QVERIFY(subControlRect(scroll, QStyle::SC_ScrollBarSlider).height() >= 5);
    QVERIFY(subControlRect(scroll, QStyle::SC_ScrollBarSubPage).height() >= above);
    QVERIFY(subControlRect(scroll, QStyle::SC_ScrollBarAddPage).height() >= below);
}

void TestExplorerWindow::arrowAndTroughClicks_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("smallStep");
    QTest::addColumn<QString>("scrollBar");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<QString>("text");

    const int up = QStyle::SC_ScrollBarSubLine;
    const int down = QStyle::SC_ScrollBarAddLine;
    const int above = QStyle::SC_ScrollBarSubPage;
    const int below = QStyle::SC_ScrollBarAddPage;
    QTest::newRow("1: arrow up on b")
        << "optMdm" << 10 << "sclB" << -10 << up << 1 << -20 << 2.0 << "+ 2";
    QTest::newRow("1: trough below the thumb of b")
        << "optMdm" << 10 << "sclB" << -10 << below << 1 << -5 << 0.5 << "+ .5";
    QTest::newRow("1: arrow up from 1.5 keeps the half")
        << "optMdm" << 10 << "sclB" << -15 << up << 1 << -25 << 2.5 << "+ 2.5";
    QTest::newRow("1: arrow down on a to a negative value")
        << "optMdm" << 10 << "sclA" << -10 << down << 2 << 10 << -1.0 << "- 1";
    QTest::newRow("0.1: three arrows down on c")
        << "optSmll" << 1 << "sclC" << -10 << down << 3 << -7 << 0.7 << "+ .7";
    QTest::newRow("0.1: trough above the thumb of a")
        << "optSmll" << 1 << "sclA" << -10 << above << 1 << -15 << 1.5 << " 1.5";
    QTest::newRow("10: arrow up from 99 stops at 99.9")
        << "optLrg" << 100 << "sclA" << -990 << up << 1 << -999 << 99.9 << " 99.9";
    QTest::newRow("10: arrow down on c")
        << "optLrg" << 100 << "sclC" << -10 << down << 1 << 90 << -9.0 << "- 9";
    QTest::newRow("10: trough below the thumb of c")
        << "optLrg" << 100 << "sclC" << -10 << below << 1 << -5 << 0.5 << "+ .5";
}

void TestExplorerWindow::arrowAndTroughClicks()
{
    QFETCH(QString, option);
    QFETCH(int, smallStep);
    QFETCH(QString, scrollBar);
    QFETCH(int, from);
    QFETCH(int, part);
    QFETCH(int, clicks);
    QFETCH(int, to);
    QFETCH(double, coefficient);
    QFETCH(QString, text);

    auto *choice = m_window->findChild<QRadioButton *>(option);
    QTest::mouseClick(choice, Qt::LeftButton);
    QVERIFY(choice->isChecked());
    for (const char *name : { "optSmll", "optMdm", "optLrg" }) {
        if (option != QLatin1String(name))
            QVERIFY(!control<QRadioButton>(name)->isChecked());
    }
    for (const char *name : { "sclA", "sclB", "sclC" }) {
        QCOMPARE(bar(name)->singleStep(), smallStep);
        QCOMPARE(bar(name)->pageStep(), 5);
    }

    QScrollBar *scroll = m_window->findChild<QScrollBar *>(scrollBar);
    scroll->setValue(from);
    for (int i = 0; i < clicks; ++i)
        clickPart(scroll, QStyle::SubControl(part));
    QCOMPARE(scroll->value(), to);

    const QChar letter = scrollBar.back();
    const double value = letter == u'A' ? m_window->a()
        : letter == u'B'                ? m_window->b()
                                        : m_window->c();
    // Exactly the double of the decimal number, not a product that misses it by a bit.
    QVERIFY2(value == coefficient, qPrintable(QString::number(value, 'g', 17)));
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("txt") + letter)->text(), text);
    checkRootsAndFactors();
    QCOMPARE(
        plot()->lineCount(), curveAndAxesLines(m_window->a(), m_window->b(), m_window->c(), 1));
}

// Dragging the thumb refreshes nothing until the thumb is released, and then once.
void TestExplorerWindow::dragReportsOnRelease()
{
    QScrollBar *scroll = bar("sclA");
    const QPoint grip = subControlRect(scroll, QStyle::SC_ScrollBarSlider).center();
    // A refresh writes the a box; the dragged value changes its text.
    QSignalSpy refreshes(box("txtA"), &QLineEdit::textChanged);
    QTest::mousePress(scroll, Qt::LeftButton, {}, grip);
    QTest::mouseMove(scroll, grip + QPoint(0, 3));
    QVERIFY(scroll->sliderPosition() > -10);
    QCOMPARE(scroll->value(), -10);
    QCOMPARE(refreshes.count(), 0);
    QCOMPARE(m_window->a(), 1.0);
    QTest::mouseRelease(scroll, Qt::LeftButton, {}, grip + QPoint(0, 3));
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(scroll->value(), scroll->sliderPosition());
    QVERIFY(m_window->a() < 1);
    QCOMPARE(m_window->a(), -scroll->value() / 10.0);
}

void TestExplorerWindow::clickingTheSelectedOptionChangesNothing()
{
    QTest::mouseClick(control<QRadioButton>("optMdm"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>("optMdm")->isChecked());
    for (const char *name : { "sclA", "sclB", "sclC" }) {
        QCOMPARE(bar(name)->singleStep(), 10);
        QCOMPARE(bar(name)->value(), -10);
    }
    QCOMPARE(m_window->a(), 1.0);
}

void TestExplorerWindow::typedValueWithEnter_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("-3 in a") << "txtA"
                             << "-3" << -3.0 << "- 3";
    QTest::newRow("abc in b") << "txtB"
                              << "abc" << 0.0 << "+ 0";
    QTest::newRow("empty b") << "txtB"
                             << "" << 0.0 << "+ 0";
    QTest::newRow("1000 in c, beyond the scroll bar") << "txtC"
                                                      << "1000" << 1000.0 << "+ 1000";
    QTest::newRow("12abc in a") << "txtA"
                                << "12abc" << 12.0 << " 12";
    QTest::newRow("blanks and a sign in c") << "txtC"
                                            << " - .7" << -0.7 << "- .7";
    QTest::newRow("1.2.3 in b") << "txtB"
                                << "1.2.3" << 1.2 << "+ 1.2";
}

void TestExplorerWindow::typedValueWithEnter()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);

    QLineEdit *target = m_window->findChild<QLineEdit *>(boxName);
    type(target, typed, true);

    const QChar letter = boxName.back();
    const double a = letter == u'A' ? value : 1.0;
    const double b = letter == u'B' ? value : 1.0;
    const double c = letter == u'C' ? value : 1.0;
    QCOMPARE(m_window->a(), a);
    QCOMPARE(m_window->b(), b);
    QCOMPARE(m_window->c(), c);
    QCOMPARE(target->text(), shown);
    for (const char *name : { "sclA", "sclB", "sclC" })
        QCOMPARE(bar(name)->value(), -10);
    checkRootsAndFactors();
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(a, b, c, 1));
}

void TestExplorerWindow::wideValueShowsItsStart_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("-1234.5678 in a") << "txtA"
                                     << "-1234.5678"
                                     << "- 1234.5678"
                                     << "txtB";
    QTest::newRow("-1e308 in a") << "txtA"
                                 << "-1e308"
                                 << "- 1E+308"
                                 << "txtC";
    QTest::newRow("-987654321 in c") << "txtC"
                                     << "-987654321"
                                     << "- 987654321"
                                     << "txtA";
    // Cut without a sign, these read as other numbers: "+ 1E-20", "+ 10000", "+ 123.4".
    QTest::newRow("1e-200 in b") << "txtB"
                                 << "1e-200"
                                 << "+ 1E-200"
                                 << "txtA";
    QTest::newRow("100000000 in c") << "txtC"
                                    << "100000000"
                                    << "+ 100000000"
                                    << "txtB";
    QTest::newRow("5e-324 in b") << "txtB"
                                 << "5e-324"
                                 << "+ 4.94065645841247E-324"
                                 << "txtC";
    QTest::newRow("123.45 in b") << "txtB"
                                 << "123.45"
                                 << "+ 123.45"
                                 << "txtA";
}

// A typed value wider than its box: while the student edits the box it scrolls as any line
// edit does; once the focus is elsewhere the box shows the start of its text, sign first, cut
// with an ellipsis, also when the text is written again meanwhile. The tooltip and a screen
// reader give the whole text.
void TestExplorerWindow::wideValueShowsItsStart()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, elsewhere);

    QLineEdit *target = box(qPrintable(boxName));
    type(target, typed, true);
    QCOMPARE(target->text(), shown);
    QVERIFY2(target->fontMetrics().horizontalAdvance(shown) > target->width(),
        "the text fits into the box, so nothing is hidden");
    // Still in the box: its cursor stands after the last digit, in view.
    QVERIFY(target->hasFocus());
    target->grab();
    QVERIFY(cursorRect(target).right() > target->width() / 2);
    QCOMPARE(toolTipOf(target), shown);

    QTest::mouseClick(box(qPrintable(elsewhere)), Qt::LeftButton);
    QVERIFY(!target->hasFocus());
    QCOMPARE(target->cursorPosition(), 0);
    const QImage seen = target->grab().toImage();

    // The look: the box shows what a plain line edit shows of the longest start of the text
    // that fits with an ellipsis after it, the sign and the first digit at least.
    const QString ellipsis(QChar(0x2026));
    const auto cutAt
        = [&shown, &ellipsis](qsizetype length) { return shown.left(length) + ellipsis; };
    qsizetype kept = shown.size() - 1;
    while (kept > 0 && plainLook(target, cutAt(kept)) != seen)
        --kept;
    QVERIFY2(kept >= 3, "the box shows no start of its text with an ellipsis");
    QVERIFY(plainLineEditShowsWhole(target, cutAt(kept)));
    QVERIFY2(
        !plainLineEditShowsWhole(target, cutAt(kept + 1)), "the text is cut shorter than need be");
    QCOMPARE(toolTipOf(target), shown);

    // Written again while another box has the focus, it shows its start at once.
    target->setText(shown + QStringLiteral("9"));
    QCOMPARE(target->cursorPosition(), 0);
    QCOMPARE(target->grab().toImage(), seen);

    // Back in the box, the student edits the whole text again, the cursor at its end.
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(target->cursorPosition(), int(target->text().size()));
    QVERIFY(target->grab().toImage() != seen);

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(target);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Value), shown + QStringLiteral("9"));
    QCOMPARE(toolTipOf(target), shown + QStringLiteral("9"));
}

void TestExplorerWindow::valueThatFitsLooksAsBefore_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("a") << "txtA"
                       << " "
                       << "txtC";
    QTest::newRow("b") << "txtB"
                       << "+ "
                       << "txtA";
    QTest::newRow("c, negative") << "txtC"
                                 << "- "
                                 << "txtA";
}

// Out of edit, a value that fits shows as a plain line edit shows it, pixel for pixel and
// without a tooltip, up to the widest that fits; the next digit makes the box cut it.
void TestExplorerWindow::valueThatFitsLooksAsBefore()
{
    QFETCH(QString, boxName);
    QFETCH(QString, sign);
    QFETCH(QString, elsewhere);
    QLineEdit *target = box(qPrintable(boxName));
    box(qPrintable(elsewhere))->setFocus();
    QVERIFY(!target->hasFocus());

    QString digits;
    int fitting = 0;
    for (int digit = 1; digit <= 20; ++digit) {
        digits += QChar(u'0' + digit % 10);
        const QString text = sign + digits;
        target->setText(text);
        if (!plainLineEditShowsWhole(target, text)) {
            QVERIFY2(target->grab().toImage() != plainLook(target, text), qPrintable(text));
            QCOMPARE(toolTipOf(target), text);
            break;
        }
        ++fitting;
        QVERIFY2(target->grab().toImage() == plainLook(target, text), qPrintable(text));
        QCOMPARE(toolTipOf(target), QString());
    }
    QVERIFY2(fitting >= 3 && fitting < 20, qPrintable(QString::number(fitting)));
}

// The scroll bars are the master: the next refresh puts every box back to its scroll bar.
void TestExplorerWindow::nextRefreshReplacesTypedValues()
{
    type(box("txtA"), QStringLiteral("-3"), true);
    QCOMPARE(m_window->a(), -3.0);
    clickPart(bar("sclB"), QStyle::SC_ScrollBarSubLine);
    QCOMPARE(m_window->a(), 1.0);
    QCOMPARE(m_window->b(), 2.0);
    QCOMPARE(box("txtA")->text(), QStringLiteral(" 1"));
    QCOMPARE(box("txtB")->text(), QStringLiteral("+ 2"));
    checkRootsAndFactors();
}

void TestExplorerWindow::typingWithoutEnterChangesNothing()
{
    const QString roots = control<QLabel>("lblXP")->text();
    type(box("txtB"), QStringLiteral("5"), false);
    QCOMPARE(box("txtB")->text(), QStringLiteral("5"));
    QCOMPARE(m_window->b(), 1.0);
    QCOMPARE(control<QLabel>("lblXP")->text(), roots);

    clickPart(bar("sclC"), QStyle::SC_ScrollBarAddLine);
    QCOMPARE(box("txtB")->text(), QStringLiteral("+ 1"));
    QCOMPARE(box("txtC")->text(), QStringLiteral("+ 0"));
    QCOMPARE(m_window->b(), 1.0);
    QCOMPARE(m_window->c(), 0.0);
}

// Enter in a box applies its own text alone; what was typed into another box took effect
// when the keyboard left it.
void TestExplorerWindow::enterInOneBoxLeavesTheOthers()
{
    type(box("txtC"), QStringLiteral("7"), false);
    QTest::mouseClick(box("txtA"), Qt::LeftButton);
    QCOMPARE(m_window->c(), 7.0);
    QCOMPARE(box("txtC")->text(), QStringLiteral("+ 7"));
    QTest::keyClick(box("txtA"), Qt::Key_Return);
    QCOMPARE(m_window->a(), 1.0);
    QCOMPARE(m_window->c(), 7.0);
    QCOMPARE(box("txtA")->text(), QStringLiteral(" 1"));
    QCOMPARE(box("txtC")->text(), QStringLiteral("+ 7"));
    checkRootsAndFactors();
}

void TestExplorerWindow::leavingABoxAppliesItsEdit_data()
{
    QTest::addColumn<QString>("to"); // where the keyboard goes: a key, or the control clicked
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Shift+Tab";
    QTest::newRow("click into another box") << "txtC";
    QTest::newRow("click on the graph") << "picPlot";
    QTest::newRow("click on an increment") << "optLrg";
    QTest::newRow("click on a zoom button") << "btnZoomIn";
}

// Typed and left without Enter, the value takes effect as with Enter: the box shows it as a
// coefficient, and the graph, the roots and the factors belong to it. The scroll bars stay.
void TestExplorerWindow::leavingABoxAppliesItsEdit()
{
    QFETCH(QString, to);
    QLineEdit *b = box("txtB");
    type(b, QStringLiteral("-3"), false);
    QCOMPARE(m_window->b(), 1.0);
    if (to == QLatin1String("Tab"))
        QTest::keyClick(b, Qt::Key_Tab);
    else if (to == QLatin1String("Shift+Tab"))
        QTest::keyClick(b, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(control<QWidget>(qPrintable(to)), Qt::LeftButton);
    QVERIFY(!b->hasFocus());

    QCOMPARE(m_window->b(), -3.0);
    QCOMPARE(b->text(), QStringLiteral("- 3"));
    QCOMPARE(m_window->a(), 1.0);
    QCOMPARE(m_window->c(), 1.0);
    for (const char *name : { "sclA", "sclB", "sclC" })
        QCOMPARE(bar(name)->value(), -10);
    checkRootsAndFactors();
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, -3, 1, m_window->rangeScale()));
}

// Only an edit is applied: a box entered and left as it was keeps the value in force, also
// where that has more digits than the box shows.
void TestExplorerWindow::leavingWithoutAnEditChangesNothing()
{
    QLineEdit *b = box("txtB");
    type(b, QStringLiteral("0.1234567890123456789"), true);
    const double typed = m_window->b();
    QCOMPARE(b->text(), QStringLiteral("+ .123456789012346"));
    QVERIFY(NumberText::read(b->text()) != typed);
    const QString roots = control<QLabel>("lblXP")->text();

    QTest::keyClick(b, Qt::Key_Tab);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::keyClick(b, Qt::Key_End);
    QTest::mouseClick(box("txtA"), Qt::LeftButton);
    QVERIFY2(m_window->b() == typed, qPrintable(QString::number(m_window->b(), 'g', 17)));
    QCOMPARE(b->text(), QStringLiteral("+ .123456789012346"));
    QCOMPARE(control<QLabel>("lblXP")->text(), roots);
}

// A menu or another window takes the keyboard for a while: the value typed is in force
// meanwhile (for the graph, the roots and the factors, and so for a printed page), but the box
// keeps the typing as it is, for the student to go on with it. Leaving the box for good
// applies it as Enter does.
void TestExplorerWindow::leavingForAMenuOrAnotherWindowKeepsTheTyping()
{
    QLineEdit *b = box("txtB");
    type(b, QStringLiteral("-3"), false);

    QMenu *fileMenu = control<QMenu>("mnfile");
    QVERIFY(fileMenu);
    fileMenu->popup(m_window->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(fileMenu->isVisible());
    QCOMPARE(m_window->b(), -3.0);
    QCOMPARE(b->text(), QStringLiteral("-3"));
    checkRootsAndFactors();
    fileMenu->close();
    QTRY_VERIFY(b->hasFocus());
    QTest::keyClicks(b, QStringLiteral("5"));
    QCOMPARE(b->text(), QStringLiteral("-35"));

    m_window->findChild<QAction *>(QStringLiteral("mnAbout"))->trigger();
    QWidget *about = nullptr;
    QTRY_VERIFY((about = QApplication::activeWindow()) && about != m_window.get());
    QCOMPARE(m_window->b(), -35.0);
    QCOMPARE(b->text(), QStringLiteral("-35"));
    QCOMPARE(m_window->focusWidget(), b);
    checkRootsAndFactors();

    // Back from the about window the keyboard goes to the a box, and so leaves b.
    about->close();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(box("txtA")->hasFocus());
    QCOMPARE(m_window->b(), -35.0);
    QCOMPARE(b->text(), QStringLiteral("- 35"));
    checkRootsAndFactors();
}

// The box shows what the sampling gives for the coefficients in force, the caption included.
void TestExplorerWindow::graphDrawsTheSampling()
{
    type(box("txtA"), QStringLiteral("0"), true);
    type(box("txtB"), QStringLiteral("0"), true);
    type(box("txtC"), QStringLiteral("20"), true);
    // The curve lies entirely outside: axes, ticks and the caption only.
    QCOMPARE(plot()->lineCount(), int(PlotSampling::axes(1).lines.size()));
    QVERIFY(PlotSampling::curve(0, 0, 20, 1).empty());

    type(box("txtC"), QStringLiteral("9.9"), true);
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(0, 0, 9.9, 1));
    QVERIFY(!PlotSampling::curve(0, 0, 9.9, 1).empty());

    // The caption stands in the top-left corner: white pixels there on the navy box.
    const QImage image = plot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int white = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 30; x < 80; ++x)
            white += image.pixelColor(x, y) == Colours::white ? 1 : 0;
    }
    QVERIFY(white > 5);
}

// The axis captions hide nothing of the graph: each pixel the drawing lights stays lit with
// the captions over it. The axes run beneath all four captions, and a steep curve beneath "+y".
void TestExplorerWindow::axisCaptionsShowTheGraphBeneath()
{
    type(box("txtA"), QStringLiteral("5"), true);
    const char *const captions[] = { "Label13", "Label8", "Label1", "Label14" };
    const auto shot
        = [this] { return plot()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage withCaptions = shot();
    for (const char *name : captions)
        control<QLabel>(name)->hide();
    const QImage drawing = shot();
    for (const char *name : captions)
        control<QLabel>(name)->show();

    const qreal ratio = withCaptions.devicePixelRatio();
    for (const char *name : captions) {
        const QRect place = control<QLabel>(name)->geometry();
        const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
        int beneath = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (drawing.pixelColor(x, y) != Colours::white)
                    continue;
                ++beneath;
                QVERIFY2(withCaptions.pixelColor(x, y) == Colours::white,
                    qPrintable(QStringLiteral("%1 hides the drawing at %2, %3")
                                   .arg(QLatin1String(name))
                                   .arg(x)
                                   .arg(y)));
            }
        }
        QVERIFY2(beneath > 0, name);
    }
    QVERIFY(withCaptions != drawing); // the captions themselves show
}

void TestExplorerWindow::zoomInAndOut()
{
    auto *zoomIn = control<QPushButton>("btnZoomIn");
    auto *zoomOut = control<QPushButton>("btnZoomOut");
    const QString factors = control<QLabel>("lblFctr")->text();

    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(m_window->rangeScale(), 0.5);
    QCOMPARE(plot()->scaleRect(), QRectF(-50, -50, 100, 100));
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 1, 1, 0.5));
    QCOMPARE(control<QLabel>("lblFctr")->text(), factors);

    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QCOMPARE(m_window->rangeScale(), 2.0);
    QCOMPARE(plot()->scaleRect(), QRectF(-200, -200, 400, 400));
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 1, 1, 2));

    // Coefficient changes keep the zoom.
    clickPart(bar("sclB"), QStyle::SC_ScrollBarSubLine);
    QCOMPARE(m_window->rangeScale(), 2.0);
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 2, 1, 2));

    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(m_window->rangeScale(), 1.0);
    QCOMPARE(plot()->scaleRect(), QRectF(-100, -100, 200, 200));
}

void TestExplorerWindow::zoomLimitsDisableTheButtons()
{
    auto *zoomIn = control<QPushButton>("btnZoomIn");
    auto *zoomOut = control<QPushButton>("btnZoomOut");

    int clicks = 0;
    while (zoomIn->isEnabled() && clicks < 1000) {
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        ++clicks;
    }
    QCOMPARE(m_window->rangeScale(), PlotSampling::minScale);
    QVERIFY(zoomOut->isEnabled());
    QCOMPARE(plot()->scaleRect().width(), 200 * PlotSampling::minScale);
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 1, 1, PlotSampling::minScale));
    // A click on the unavailable button does nothing.
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(m_window->rangeScale(), PlotSampling::minScale);

    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QVERIFY(zoomIn->isEnabled());
    while (zoomOut->isEnabled() && clicks < 1000) {
        QTest::mouseClick(zoomOut, Qt::LeftButton);
        ++clicks;
    }
    QCOMPARE(m_window->rangeScale(), PlotSampling::maxScale);
    QVERIFY(zoomIn->isEnabled());
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 1, 1, PlotSampling::maxScale));
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QVERIFY(zoomOut->isEnabled());
}

void TestExplorerWindow::zoomKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("inKey");
    QTest::addColumn<int>("inModifiers");
    const int ctrl = int(Qt::ControlModifier);
    const int keypad = int(Qt::ControlModifier | Qt::KeypadModifier);
    QTest::newRow("in the a box") << "txtA" << int(Qt::Key_Plus) << ctrl;
    QTest::newRow("keypad, on the graph") << "picPlot" << int(Qt::Key_Plus) << keypad;
    QTest::newRow("on a highlighted label") << "Label4" << int(Qt::Key_Plus) << ctrl;
    QTest::newRow("on a zoom button") << "btnZoomOut" << int(Qt::Key_Plus) << ctrl;
}

// The desktop's zoom keys, Ctrl and + and Ctrl and -, zoom as the buttons do, wherever the
// focus is in the window, and not beyond the limits where the buttons are unavailable.
void TestExplorerWindow::zoomKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, inKey);
    QFETCH(int, inModifiers);

    QWidget *target = control<QWidget>(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    auto key = [target](int code, int modifiers) {
        QTest::keyClick(target, Qt::Key(code), Qt::KeyboardModifiers(modifiers));
    };
    const int zoomOutModifiers = inModifiers;

    key(inKey, inModifiers);
    QCOMPARE(m_window->rangeScale(), 0.5);
    QCOMPARE(plot()->scaleRect(), QRectF(-50, -50, 100, 100));
    key(Qt::Key_Minus, zoomOutModifiers);
    key(Qt::Key_Minus, zoomOutModifiers);
    QCOMPARE(m_window->rangeScale(), 2.0);
    QCOMPARE(plot()->lineCount(), curveAndAxesLines(1, 1, 1, 2));
    // The keys type nothing and leave the focus where it is.
    QCOMPARE(box("txtA")->text(), QStringLiteral(" 1"));
    QCOMPARE(QApplication::focusWidget(), target);

    for (int i = 0; i < 1000 && control<QPushButton>("btnZoomIn")->isEnabled(); ++i)
        key(inKey, inModifiers);
    QCOMPARE(m_window->rangeScale(), PlotSampling::minScale);
    key(inKey, inModifiers);
    QCOMPARE(m_window->rangeScale(), PlotSampling::minScale);
}

// The program ends with the explorer window: closing it ends the event loop.
void TestExplorerWindow::closingEndsTheProgram()
{
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, m_window.get(), &QWidget::close);
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, qApp, &QCoreApplication::quit);
    fallback.start(5000);
    QApplication::exec();
    QVERIFY2(fallback.isActive(), "the event loop kept running after the window closed");
    QVERIFY(!m_window->isVisible());
    QCOMPARE(lastClosed.count(), 1);
}

QTEST_MAIN(TestExplorerWindow)
#include "tst_explorerwindow.moc"
