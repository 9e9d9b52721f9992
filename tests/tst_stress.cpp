// SPDX-License-Identifier: MIT
// A long run of random user actions on the explorer window, all real mouse clicks, key presses
// and menu choices: arrow and trough clicks on the scroll bars, the increments, numbers typed
// with and without Enter, the zoom to both of its limits, the ten highlighted items and the
// clicks that hide their explanation, the Tab key, Space, Enter and Escape on the items and the
// explanation, and the help and about windows opened and closed. After
// every action the window is compared with what the actions so far must have made of it.
//
// The run is repeatable: the seed is printed, PX_STRESS_SEED sets another and
// PX_STRESS_ACTIONS the length.

#include "about/aboutwindow.h"
#include "explorerdriver.h"
#include "help/helpwindow.h"
#include "tests/filedigest.h"
#include "tests/topwindows.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

constexpr quint32 defaultSeed = 20'240'601;
// The sanitizer build runs our code about five times slower; a quarter of the run visits every
// kind of action thousands of times, which is what its checks need.
#ifdef PX_SANITIZED
constexpr int defaultActions = 25'000;
#else
constexpr int defaultActions = 100'000;
#endif

// The ten highlighted items: whether the formula comes with the text, and whether the text
// opens above the item instead of beside it.
struct Item {
    const char *name;
    bool formula;
    bool above;
};
const Item items[] = {
    { "lblQuads", false, false },
    { "lblQ1", false, false },
    { "lblQ2", false, false },
    { "lblQ3", false, false },
    { "lblQ4", false, false },
    { "lblQ5", false, false },
    { "Label4", false, false },
    { "Label2", true, false },
    { "lblFctrs", false, true },
    { "picPlot", false, false },
};

// What the actions so far must have made of the window.
struct Model {
    int position[3] = { -10, -10, -10 };
    double coefficient[3] = { 1, 1, 1 };
    bool typedOnly[3] = {}; // the box holds typing that Enter or leaving the box has not shown
    bool left[3] = {}; // the keyboard went from the box to another control since noteLeaving
    QString typed[3];
    int smallStep = 10;
    double zoom = 1;
    QString popup = QStringLiteral("0000"); // txtHelp, picshdw, picRoots, picshdw2
    QPoint popupAt;
    bool help = false;
    bool about = false;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so each time a window is raised or sized by its hints; a long
// run would drown in it.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class TestStress : public QObject {
    Q_OBJECT

private slots:
    void randomUserActions();

private:
    QString act();
    QString scroll();
    QString selectIncrement();
    QString typeNumber(bool enter);
    QString enterAsShown();
    QString zoom(bool far);
    QString clickItem();
    QString hide();
    QString keyboard();
    QString openOrClose(bool help);

    QString randomNumber();
    void refreshFromScrollBars();
    void noteLeaving();
    void countAndCheck(const QString &what);
    QString mismatch() const;

    std::unique_ptr<ExplorerWindow> m_window;
    std::unique_ptr<ExplorerDriver> m_driver;
    Model m_model;
    QRandomGenerator m_random;
    int m_done = 0;
    int m_target = 0;
    std::deque<QString> m_recent;
    struct Share {
        int count = 0;
        qint64 nanoseconds = 0;
    };
    QMap<QString, Share> m_mix; // the actions begun, by kind
    QString m_failure;
};

void TestStress::randomUserActions()
{
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

    bool seeded = false;
    const quint32 seed = qEnvironmentVariable("PX_STRESS_SEED").toUInt(&seeded);
    m_random.seed(seeded ? seed : defaultSeed);
    const QString repeat = QStringLiteral("PX_STRESS_SEED=%1").arg(seeded ? seed : defaultSeed);
    bool counted = false;
    m_target = qEnvironmentVariable("PX_STRESS_ACTIONS").toInt(&counted);
    if (!counted)
        m_target = defaultActions;
    qInfo("%s, %d actions (PX_STRESS_ACTIONS)", qPrintable(repeat), m_target);

    // A few topics for the help window, which must never change them.
    const QString help = QStringLiteral("pxhelp");
    QFile::remove(help);
    {
        QFile file(help);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Roots").leftJustified(42, ' ') + "Where the graph meets y = 0.\r\n"
            + QByteArray("Axis").leftJustified(42, ' ') + "x = -b / 2a.\r\n");
    }
    const QByteArray helpBefore = fileDigest(help);

    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_driver = std::make_unique<ExplorerDriver>(*m_window);
    QCOMPARE(mismatch(), QString());
    const QMetaObject::Connection watchingFocus
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
              for (int i = 0; i < 3; ++i) {
                  if (old == m_driver->box(i) && now && now->window() == m_window.get())
                      m_model.left[i] = true;
              }
          });
    // Also when a check ends the run early: the window goes after the driver the watch uses.
    const auto stopWatching = qScopeGuard([&watchingFocus] { disconnect(watchingFocus); });

    // A pressed button or scroll bar repaints at once, and with it everything the last action
    // changed: that painting took three quarters of the time. The window therefore paints
    // every 512 actions, in whatever state the run has reached; all else (events, handlers,
    // the drawing into the graph's picture) runs for every action as it would on a desktop.
    m_window->setUpdatesEnabled(false);
    QElapsedTimer timer;
    timer.start();
    qint64 checking = 0;
    while (m_done < m_target && m_failure.isEmpty()) {
        const qint64 started = timer.nsecsElapsed();
        const QString action = act();
        const qint64 acted = timer.nsecsElapsed();
        const QString kind = action.section(u' ', 0, 0);
        ++m_mix[kind].count;
        m_mix[kind].nanoseconds += acted - started;
        countAndCheck(action);
        checking += timer.nsecsElapsed() - acted;
        // Repaints, activations and deletions wait for the event loop.
        if (m_done % 512 == 0) {
            m_window->setUpdatesEnabled(true);
            QCoreApplication::processEvents();
            m_window->setUpdatesEnabled(false);
        }
    }
    m_window->setUpdatesEnabled(true);
    const qint64 elapsed = timer.elapsed();
    if (!m_failure.isEmpty()) {
        const QStringList recent(m_recent.begin(), m_recent.end());
        QFAIL(qPrintable(QStringLiteral("%1, action %2: %3\nthe last actions:\n  %4")
                             .arg(repeat)
                             .arg(m_done)
                             .arg(m_failure, recent.join(QStringLiteral("\n  ")))));
    }
    qInfo("%d actions in %lld ms, %.1f us each, %lld ms of it checking", m_done, elapsed,
        1000.0 * elapsed / m_done, checking / 1'000'000);
    QStringList mix;
    for (auto it = m_mix.cbegin(); it != m_mix.cend(); ++it)
        mix << QStringLiteral("%1 %2 (%3 us)")
                   .arg(it.key())
                   .arg(it->count)
                   .arg(it->nanoseconds / 1000 / it->count);
    qInfo("begun: %s", qPrintable(mix.join(QStringLiteral(", "))));

    disconnect(watchingFocus);
    m_driver.reset();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(TopWindows::all<HelpWindow>().size(), 0);
    QCOMPARE(TopWindows::all<AboutWindow>().size(), 0);
    QCOMPARE(fileDigest(help), helpBefore);
}

// Counts one action, checks the window against the model and keeps the action for a report.
void TestStress::countAndCheck(const QString &what)
{
    ++m_done;
    m_recent.push_back(QString::number(m_done) + QStringLiteral(": ") + what);
    if (m_recent.size() > 12)
        m_recent.pop_front();
    if (m_failure.isEmpty())
        m_failure = mismatch();
}

// One action, by these shares in a thousand.
QString TestStress::act()
{
    const int pick = int(m_random.bounded(1000));
    if (pick < 50)
        return keyboard();
    if (pick < 360)
        return scroll();
    if (pick < 440)
        return selectIncrement();
    if (pick < 560)
        return typeNumber(true);
    if (pick < 590)
        return typeNumber(false);
    if (pick < 620)
        return enterAsShown();
    // Now and then all the way to a limit, some hundred clicks.
    if (pick < 720)
        return zoom(pick == 719);
    if (pick < 860)
        return clickItem();
    if (pick < 940)
        return hide();
    return openOrClose(pick < 970);
}

// Where the keyboard left a box that holds typing, the typing took effect as Enter makes it.
// While another window has the keyboard, the box keeps the typing and its value is in force;
// once the keyboard is on another control of the active window, the box shows the value.
// Called after what an action does to the window and before what it changes of the
// coefficients.
void TestStress::noteLeaving()
{
    const QWidget *focus = m_window->focusWidget();
    const bool away = QApplication::activeWindow() != m_window.get();
    for (int i = 0; i < 3; ++i) {
        // Also where the keyboard came back within the action, as from a hidden explanation.
        const bool left = m_model.left[i] || (!away && focus != m_driver->box(i));
        m_model.left[i] = false;
        if (!m_model.typedOnly[i])
            continue;
        if (away || left)
            m_model.coefficient[i] = NumberText::read(m_model.typed[i]);
        if (left)
            m_model.typedOnly[i] = false;
    }
}

void TestStress::refreshFromScrollBars()
{
    for (int i = 0; i < 3; ++i) {
        m_model.coefficient[i] = NumberText::coefficientFromPosition(m_model.position[i]);
        m_model.typedOnly[i] = false;
    }
}

// An arrow or a side of the trough; a side without room (the thumb at that end) takes the
// arrow instead.
QString TestStress::scroll()
{
    const int index = int(m_random.bounded(3));
    const bool up = m_random.bounded(2) == 0;
    bool trough = m_random.bounded(2) == 0;
    QScrollBar *bar = m_driver->bar(index);
    const int before = bar->value();
    const auto part = trough ? (up ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage)
                             : (up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
    if (!ExplorerDriver::clickPart(bar, part)) {
        trough = false;
        if (!ExplorerDriver::clickPart(
                bar, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine))
            return QStringLiteral("scroll: no room on %1").arg(bar->objectName());
    }
    noteLeaving();
    const int step = trough ? 5 : m_model.smallStep;
    const int expected = std::clamp(before + (up ? -step : step), -999, 999);
    m_model.position[index] = expected;
    if (expected != before)
        refreshFromScrollBars();
    return QStringLiteral("scroll %1 %2 %3 from %4")
        .arg(trough ? QStringLiteral("trough") : QStringLiteral("arrow"),
            up ? QStringLiteral("up") : QStringLiteral("down"), bar->objectName())
        .arg(before);
}

QString TestStress::selectIncrement()
{
    const char *const names[] = { "optSmll", "optMdm", "optLrg" };
    const int steps[] = { 1, 10, 100 };
    const int index = int(m_random.bounded(3));
    QTest::mouseClick(m_driver->find<QRadioButton>(names[index]), Qt::LeftButton);
    noteLeaving();
    m_model.smallStep = steps[index];
    return QStringLiteral("increment %1").arg(QString::fromLatin1(names[index]));
}

// Mostly ordinary numbers, sometimes the extremes, sometimes what a careless hand types.
QString TestStress::randomNumber()
{
    const int kind = int(m_random.bounded(20));
    if (kind == 0) {
        const QString extremes[] = { QStringLiteral("1e309"), QStringLiteral("-1e309"),
            QStringLiteral("-1e-400"), QStringLiteral("5e-324"), QStringLiteral("1.5e154"),
            QStringLiteral("-2e-300"), QString(400, u'9') };
        return extremes[m_random.bounded(int(std::size(extremes)))];
    }
    if (kind < 4) {
        static const QString pool = QStringLiteral("0123456789..--++eE  xa,");
        QString junk;
        const int length = int(m_random.bounded(12));
        for (int i = 0; i < length; ++i)
            junk += pool.at(m_random.bounded(int(pool.size())));
        return junk;
    }
    QString number = m_random.bounded(3) == 0 ? QStringLiteral("-") : QString();
    number += QString::number(m_random.bounded(1000));
    if (m_random.bounded(2) == 0)
        number += u'.' + QString::number(m_random.bounded(1000));
    return number;
}

QString TestStress::typeNumber(bool enter)
{
    if (!m_driver->activate())
        return QStringLiteral("type: the explorer window could not be activated");
    const int index = int(m_random.bounded(3));
    const QString text = randomNumber();
    noteLeaving();
    ExplorerDriver::clickAndSelectAll(m_driver->box(index));
    noteLeaving();
    ExplorerDriver::typeText(text);
    if (enter) {
        ExplorerDriver::keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
        m_model.coefficient[index] = NumberText::read(text);
        m_model.typedOnly[index] = false;
    } else {
        m_model.typed[index] = text;
        m_model.typedOnly[index] = true;
    }
    return QStringLiteral("type \"%1\"%2 into %3")
        .arg(text, enter ? QStringLiteral(" and Enter") : QString(),
            m_driver->box(index)->objectName());
}

// Enter in a box without typing: what it shows becomes its coefficient.
QString TestStress::enterAsShown()
{
    if (!m_driver->activate())
        return QStringLiteral("enter: the explorer window could not be activated");
    const int index = int(m_random.bounded(3));
    QLineEdit *box = m_driver->box(index);
    noteLeaving();
    QTest::mouseClick(box, Qt::LeftButton);
    noteLeaving();
    const QString shown = box->text();
    ExplorerDriver::keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
    m_model.coefficient[index] = NumberText::read(shown);
    m_model.typedOnly[index] = false;
    return QStringLiteral("enter \"%1\" in %2").arg(shown, box->objectName());
}

// One click on a zoom button, or (far) clicks until the button gives out at its limit, each
// click checked on its own.
QString TestStress::zoom(bool far)
{
    const bool in = m_random.bounded(2) == 0;
    auto *button = m_driver->find<QPushButton>(in ? "btnZoomIn" : "btnZoomOut");
    const QString what = in ? QStringLiteral("zoom in") : QStringLiteral("zoom out");
    int clicks = 0;
    do {
        if (clicks > 0)
            countAndCheck(what);
        const bool enabled = button->isEnabled();
        QTest::mouseClick(button, Qt::LeftButton);
        noteLeaving();
        if (enabled)
            m_model.zoom *= in ? 0.5 : 2;
        ++clicks;
    } while (
        far && button->isEnabled() && clicks < 250 && m_failure.isEmpty() && m_done + 1 < m_target);
    return far ? QStringLiteral("zoom far %1, %2 clicks").arg(in ? "in" : "out").arg(clicks) : what;
}

// The middle of an item, where the user sees it: an open explanation may lie over it and take
// the click instead.
QString TestStress::clickItem()
{
    const Item &item = items[m_random.bounded(int(std::size(items)))];
    QWidget *control = m_driver->find<QWidget>(item.name);
    QWidget *hit = m_driver->clickWhereSeen(control);
    noteLeaving();
    if (hit == control) {
        const QRect place = control->geometry();
        const int height = m_driver->popupText()->height();
        m_model.popup = item.formula ? QStringLiteral("1111") : QStringLiteral("1100");
        m_model.popupAt
            = QPoint(place.right() + 1, item.above ? place.top() - height : place.top());
    } else if (hit == m_driver->popupText()->viewport() || hit == m_driver->formula()
        || m_driver->formula()->isAncestorOf(hit)) {
        m_model.popup = QStringLiteral("0000");
    }
    if (hit == control)
        return QStringLiteral("click %1").arg(QString::fromLatin1(item.name));
    return QStringLiteral("covered %1, the click went to %2")
        .arg(QString::fromLatin1(item.name), hit->objectName());
}

// A click in the text, on the formula or on the text's shadow, whichever is shown; only the
// shadow leaves the explanation open.
QString TestStress::hide()
{
    if (m_model.popup == QLatin1String("0000"))
        return clickItem();
    const int target = int(m_random.bounded(m_model.popup == QLatin1String("1111") ? 3 : 2));
    QWidget *hit = nullptr;
    if (target == 0) {
        QWidget *shadow = m_driver->find<QWidget>("picshdw");
        // The strip of the shadow below the text box.
        hit = m_driver->clickWhereSeen(shadow, QPoint(shadow->width() / 2, shadow->height() - 3));
    } else {
        QWidget *control = target == 1 ? m_driver->popupText()->viewport() : m_driver->formula();
        hit = m_driver->clickWhereSeen(control);
        m_model.popup = QStringLiteral("0000");
    }
    noteLeaving();
    return QStringLiteral("hide click on %1").arg(hit->objectName());
}

// A key where the focus is: Tab or Shift+Tab, Space or Enter on a highlighted item or on the
// formula, or Escape, which hides an explanation wherever the focus is.
QString TestStress::keyboard()
{
    if (!m_driver->activate())
        return QStringLiteral("keys: the explorer window could not be activated");
    noteLeaving();
    QWidget *focus = QApplication::focusWidget();
    const Item *focused = nullptr;
    for (const Item &item : items) {
        if (focus && focus->objectName() == QLatin1String(item.name))
            focused = &item;
    }
    const int pick = int(m_random.bounded(8));
    const bool onFormula = focus == m_driver->formula();
    if (pick < 3 && (focused || onFormula)) {
        const Qt::Key key = pick == 0 ? Qt::Key_Space : Qt::Key_Return;
        ExplorerDriver::keyClick(key);
        noteLeaving();
        if (onFormula) {
            m_model.popup = QStringLiteral("0000");
        } else {
            const QRect place = focus->geometry();
            const int height = m_driver->popupText()->height();
            m_model.popup = focused->formula ? QStringLiteral("1111") : QStringLiteral("1100");
            m_model.popupAt
                = QPoint(place.right() + 1, focused->above ? place.top() - height : place.top());
        }
        return QStringLiteral("%1 on %2").arg(pick == 0 ? "Space" : "Enter", focus->objectName());
    }
    if (pick == 3) {
        // Hiding the explanation gives the keyboard back to where it was when it opened.
        ExplorerDriver::keyClick(Qt::Key_Escape);
        noteLeaving();
        m_model.popup = QStringLiteral("0000");
        return QStringLiteral("Escape on %1").arg(focus ? focus->objectName() : QString());
    }
    if (pick < 6) {
        ExplorerDriver::keyClick(Qt::Key_Backtab, Qt::ShiftModifier);
        noteLeaving();
        return QStringLiteral("Shift+Tab from %1").arg(focus ? focus->objectName() : QString());
    }
    ExplorerDriver::keyClick(Qt::Key_Tab);
    noteLeaving();
    return QStringLiteral("Tab from %1").arg(focus ? focus->objectName() : QString());
}

// "Search" or "About Parabolix Studio" from the menu, or the window's own "Close".
QString TestStress::openOrClose(bool help)
{
    bool &open = help ? m_model.help : m_model.about;
    QString what;
    if (!open || m_random.bounded(2) == 0) {
        m_window->findChild<QAction *>(help ? "mnSearch" : "mnAbout")->trigger();
        open = true;
        what = help ? QStringLiteral("open help") : QStringLiteral("open about");
    } else {
        QWidget *window = help ? static_cast<QWidget *>(TopWindows::all<HelpWindow>().value(0))
                               : TopWindows::all<AboutWindow>().value(0);
        if (!window)
            return QStringLiteral("close: no window to close");
        window->findChild<QAction *>(help ? "mnClose" : "mnCloseAbout")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open = false;
        what = help ? QStringLiteral("close help") : QStringLiteral("close about");
    }
    QCoreApplication::processEvents();
    noteLeaving();
    return what;
}

QString TestStress::mismatch() const
{
    const ExplorerDriver &d = *m_driver;
    for (int i = 0; i < 3; ++i) {
        QScrollBar *bar = d.bar(i);
        if (bar->value() != m_model.position[i])
            return QStringLiteral("%1 stands at %2, not %3")
                .arg(bar->objectName())
                .arg(bar->value())
                .arg(m_model.position[i]);
        if (bar->singleStep() != m_model.smallStep)
            return QStringLiteral("%1 steps by %2, not %3")
                .arg(bar->objectName())
                .arg(bar->singleStep())
                .arg(m_model.smallStep);
        if (d.coefficient(i) != m_model.coefficient[i])
            return QStringLiteral("coefficient %1 is %2, not %3")
                .arg(i)
                .arg(d.coefficient(i), 0, 'g', 17)
                .arg(m_model.coefficient[i], 0, 'g', 17);
        const QString shown = d.box(i)->text();
        const QString expected = m_model.typedOnly[i] ? m_model.typed[i] : d.expectedBoxText(i);
        if (shown != expected)
            return QStringLiteral("%1 shows \"%2\", not \"%3\"")
                .arg(d.box(i)->objectName(), shown, expected);
    }
    if (m_window->rangeScale() != m_model.zoom)
        return QStringLiteral("the zoom is %1, not %2")
            .arg(m_window->rangeScale())
            .arg(m_model.zoom);
    const bool inAvailable = m_model.zoom * 0.5 >= PlotSampling::minScale;
    const bool outAvailable = m_model.zoom * 2 <= PlotSampling::maxScale;
    if (d.find<QPushButton>("btnZoomIn")->isEnabled() != inAvailable
        || d.find<QPushButton>("btnZoomOut")->isEnabled() != outAvailable)
        return QStringLiteral("a zoom button is available at the wrong zoom %1").arg(m_model.zoom);

    if (const QString broken = d.brokenChain(); !broken.isEmpty())
        return broken;
    if (const QString broken = d.brokenPopup(); !broken.isEmpty())
        return broken;
    if (const QString broken = d.brokenFocus(); !broken.isEmpty())
        return broken;
    if (d.popupState() != m_model.popup)
        return QStringLiteral("the pop-up group is %1, not %2").arg(d.popupState(), m_model.popup);
    if (m_model.popup != QLatin1String("0000") && d.popupText()->pos() != m_model.popupAt)
        return QStringLiteral("the explanation stands at %1, %2, not %3, %4")
            .arg(d.popupText()->x())
            .arg(d.popupText()->y())
            .arg(m_model.popupAt.x())
            .arg(m_model.popupAt.y());

    const int help = TopWindows::all<HelpWindow>().size();
    const int about = TopWindows::all<AboutWindow>().size();
    if (help != int(m_model.help) || about != int(m_model.about))
        return QStringLiteral("%1 help and %2 about windows exist, not %3 and %4")
            .arg(help)
            .arg(about)
            .arg(int(m_model.help))
            .arg(int(m_model.about));
    return {};
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
