// SPDX-License-Identifier: MIT
// Every window reads the same on a light and on a dark desktop: each text of the explorer, help
// and about windows and of the explorer's menus stands out from what it is painted on by at
// least 4.5:1 (relative luminance, as WCAG measures it), and so do the marks of a state: the
// chosen increment, the selected subject, the keyboard focus and an unavailable menu title.
// Everything is measured in grabs of what the windows paint, under a desktop palette the test
// sets before any window exists.

#include "about/aboutwindow.h"
#include "explorer/explorerwindow.h"
#include "help/helpwindow.h"
#include "ui/picturebox.h"

#include "tests/topwindows.h"
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

// Two desktops: Fusion's own light palette, and a dark one as Breeze Dark has it (light text on
// near-black, a light blue selection).
QPalette desktopPalette(const QString &name)
{
    if (name == QLatin1String("light"))
        return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))
            ->standardPalette();
    if (name != QLatin1String("dark"))
        qFatal("no desktop %s", qPrintable(name));
    QPalette dark;
    const QColor window(49, 54, 59), text(239, 240, 241), base(35, 38, 41);
    const QColor disabledText(99, 104, 109);
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool disabled = group == QPalette::Disabled;
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, disabled ? disabledText : text);
        dark.setColor(group, QPalette::PlaceholderText, disabledText);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        dark.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Light, QColor(64, 70, 76));
        dark.setColor(group, QPalette::Midlight, QColor(57, 62, 68));
        dark.setColor(group, QPalette::Mid, QColor(39, 43, 47));
        dark.setColor(group, QPalette::Dark, QColor(24, 27, 29));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        dark.setColor(group, QPalette::HighlightedText, QColor(252, 252, 252));
        dark.setColor(group, QPalette::Link, QColor(41, 128, 185));
        dark.setColor(group, QPalette::LinkVisited, QColor(127, 140, 141));
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
    }
    return dark;
}

double luminance(QRgb pixel)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
        + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb one, QRgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString hex(QRgb pixel)
{
    return QColor(pixel).name();
}

// Why two colours cannot be told apart, standing less than least apart in contrast; empty
// where they can.
QString tooAlike(QRgb one, QRgb other, double least)
{
    const double apart = contrast(one, other);
    if (apart >= least)
        return {};
    return QStringLiteral("%1 against %2: %3").arg(hex(one), hex(other)).arg(apart);
}

// What an area of a grab shows: its background, the colour most of its pixels have, and its ink,
// the pixel that stands out from the background the most (the middle of a stroke of a letter,
// where the letter's colour is whole).
struct Reading {
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 1;
};

Reading read(const QImage &shot, const QRect &area)
{
    const QRect inside = area & shot.rect();
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    }
    Reading reading;
    int most = 0;
    for (const auto &[pixel, count] : counts) {
        if (count > most) {
            most = count;
            reading.background = pixel;
        }
    }
    reading.ink = reading.background;
    for (const auto &entry : counts) {
        const double ratio = contrast(entry.first, reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.ink = entry.first;
        }
    }
    return reading;
}

// A place where a window shows a text, in the pixels of the window's grab.
struct TextArea {
    QString name;
    QRect area;
};

QRect inWindow(const QWidget *widget, const QRect &rect, const QWidget *window)
{
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

// Where each visible control of the window shows its text: a label's contents, a box's line,
// a button's caption, a frame's title, each entry of a menu bar or menu, each row of a list,
// the page of a text box that holds a text, the drawing of a picture box.
QList<TextArea> textAreas(QWidget *window)
{
    QList<TextArea> areas;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->size().isEmpty())
            continue;
        const QString name = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        auto add = [&](const QString &what, const QWidget *owner, const QRect &rect) {
            areas.append({ what, inWindow(owner, rect, window) });
        };
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty())
                add(name, label, label->contentsRect());
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            add(name, box, box->rect());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            add(name, button,
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
        } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = option->text();
            add(name, option,
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option));
        } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
            add(name, frame, QRect(0, 0, frame->width(), frame->fontMetrics().height()));
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->isVisible())
                    add(name + u'/' + action->text(), bar, bar->actionGeometry(action));
            }
        } else if (auto *list = qobject_cast<QListView *>(widget)) {
            const QRect viewport = list->viewport()->rect();
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QRect rect = list->visualRect(list->model()->index(row, 0)) & viewport;
                if (!rect.isEmpty())
                    add(QStringLiteral("%1 row %2").arg(name).arg(row), list->viewport(), rect);
            }
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget)) {
            if (!text->toPlainText().isEmpty())
                add(name, text->viewport(), text->viewport()->rect());
        } else if (qobject_cast<PictureBox *>(widget)) {
            if (name == QLatin1String("picPlot") || name == QLatin1String("picTitle"))
                add(name, widget, widget->rect());
        }
    }
    return areas;
}

QString unreadable(const QImage &shot, const QList<TextArea> &areas)
{
    QStringList faults;
    for (const TextArea &text : areas) {
        const Reading reading = read(shot, text.area);
        if (reading.ratio < 4.5) {
            faults << QStringLiteral("%1: %2 on %3 (%4:1)")
                          .arg(text.name, hex(reading.ink), hex(reading.background))
                          .arg(reading.ratio, 0, 'f', 2);
        }
    }
    return faults.join(QStringLiteral("; "));
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How far a mark stands out: the strongest contrast between a pixel with the mark and the same
// pixel without it, and how many pixels it changes.
struct Mark {
    double ratio = 1;
    int pixels = 0;
};

Mark markBetween(const QImage &without, const QImage &with, const QRect &area)
{
    Mark mark;
    const QRect inside = area & with.rect() & without.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb before = without.pixel(x, y);
            const QRgb after = with.pixel(x, y);
            if (before == after)
                continue;
            ++mark.pixels;
            mark.ratio = std::max(mark.ratio, contrast(before, after));
        }
    }
    return mark;
}

const QString topicsFile = QStringLiteral("pxhelp");

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void chosenIncrementStandsOut_data() { desktops(); }
    void chosenIncrementStandsOut();
    void selectedSubjectStandsOut_data() { desktops(); }
    void selectedSubjectStandsOut();
    void unavailableTitleIsReadableAndTold_data() { desktops(); }
    void unavailableTitleIsReadableAndTold();
    void keyboardFocusIsShown_data();
    void keyboardFocusIsShown();
    void focusFrameIsNotPrinted_data();
    void focusFrameIsNotPrinted();
    void aChangeOfTheDesktopsPaletteChangesNothing_data();
    void aChangeOfTheDesktopsPaletteChangesNothing();

private:
    static void desktops();
    void useDesktop();
    ExplorerWindow *openExplorer();
    HelpWindow *openHelp();
    template<typename T = QWidget> T *control(QWidget *window, const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    bool tabTo(QWidget *window, const char *name);

    std::unique_ptr<ExplorerWindow> m_explorer;
    QPointer<HelpWindow> m_help;
    QPointer<AboutWindow> m_about;
};

void TestPalettes::initTestCase()
{
    // The program's own style, which main() sets.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A text cursor that stays on, so that grabs taken one after the other compare what the
    // palette paints.
    QApplication::setCursorFlashTime(0);
    QFile::remove(topicsFile);
    QVERIFY(QFile::copy(QStringLiteral(PX_TOPICS_SOURCE_DIR "/en/pxhelp"), topicsFile));
}

void TestPalettes::init()
{
    useDesktop();
}

void TestPalettes::cleanup()
{
    delete m_help;
    delete m_about;
    m_explorer.reset();
}

void TestPalettes::desktops()
{
    QTest::addColumn<QString>("desktop");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

// The desktop's palette, named by the first word of every row's tag, set before the windows
// are built, as the platform sets it.
void TestPalettes::useDesktop()
{
    if (!QTest::currentDataTag())
        return;
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QApplication::setPalette(desktopPalette(tag.section(u' ', 0, 0)));
}

ExplorerWindow *TestPalettes::openExplorer()
{
    m_explorer = std::make_unique<ExplorerWindow>();
    m_explorer->show();
    if (!QTest::qWaitForWindowActive(m_explorer.get()))
        return nullptr;
    return m_explorer.get();
}

HelpWindow *TestPalettes::openHelp()
{
    TopWindows::open(m_help);
    if (!QTest::qWaitForWindowActive(m_help))
        return nullptr;
    return m_help;
}

bool TestPalettes::tabTo(QWidget *window, const char *name)
{
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->objectName() == QLatin1String(name))
            return true;
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return false;
}

// Each row: a desktop and what stands on the screen.
void TestPalettes::everyTextIsReadable_data()
{
    QTest::addColumn<QString>("scene");
    for (const char *desktop : { "light", "dark" }) {
        for (const char *scene : { "explorer", "explorer zoomed in fully", "explanation",
                 "explorer menus", "help", "help subject", "about" }) {
            QTest::addRow("%s %s", desktop, scene) << QString::fromLatin1(scene);
        }
    }
}

void TestPalettes::everyTextIsReadable()
{
    QFETCH(QString, scene);
    if (scene == QLatin1String("about")) {
        TopWindows::open(m_about);
        QVERIFY(QTest::qWaitForWindowActive(m_about));
        QCOMPARE(unreadable(grabbed(m_about), textAreas(m_about)), QString());
        return;
    }
    if (scene.startsWith(QLatin1String("help"))) {
        HelpWindow *help = openHelp();
        QVERIFY(help);
        auto *list = control<QListView>(help, "lstHelp");
        QVERIFY(list->model()->rowCount() > 3);
        if (scene == QLatin1String("help subject")) {
            list->setCurrentIndex(list->model()->index(1, 0));
            QVERIFY(!control<QPlainTextEdit>(help, "txtHelpText")->toPlainText().isEmpty());
        }
        QCOMPARE(unreadable(grabbed(help), textAreas(help)), QString());
        return;
    }

    ExplorerWindow *explorer = openExplorer();
    QVERIFY(explorer);
    if (scene == QLatin1String("explanation")) {
        // The roots' explanation, with the formula's picture beside it, over the texts of the
        // right column: its own texts are measured.
        QTest::mouseClick(control(explorer, "Label2"), Qt::LeftButton);
        QVERIFY(control(explorer, "txtHelp")->isVisible());
        QList<TextArea> popup;
        for (const TextArea &text : textAreas(explorer)) {
            for (const char *part : { "txtHelp", "Label9", "Label10", "Label11", "Label12" }) {
                if (text.name == QLatin1String(part))
                    popup << text;
            }
        }
        QCOMPARE(popup.size(), 5); // the text and the formula's four parts
        QCOMPARE(unreadable(grabbed(explorer), popup), QString());
    } else if (scene == QLatin1String("explorer menus")) {
        for (QAction *title : explorer->menuBar()->actions()) {
            QMenu *menu = title->menu();
            QVERIFY(menu);
            menu->popup(explorer->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QList<TextArea> entries;
            for (QAction *entry : menu->actions()) {
                if (!entry->isSeparator())
                    entries.append(
                        { menu->objectName() + u'/' + entry->text(), menu->actionGeometry(entry) });
            }
            QCOMPARE(unreadable(grabbed(menu), entries), QString());
            menu->hide();
        }
    } else {
        if (scene == QLatin1String("explorer zoomed in fully")) {
            // "In" unavailable at the innermost zoom.
            auto *zoomIn = control<QPushButton>(explorer, "btnZoomIn");
            for (int i = 0; i < 200 && zoomIn->isEnabled(); ++i)
                zoomIn->click();
            QVERIFY(!zoomIn->isEnabled());
        }
        QCOMPARE(unreadable(grabbed(explorer), textAreas(explorer)), QString());
    }
}

// The chosen option's mark: the indicator of "1" chosen against the same indicator once "0.1"
// is chosen instead.
void TestPalettes::chosenIncrementStandsOut()
{
    ExplorerWindow *explorer = openExplorer();
    QVERIFY(explorer);
    auto *one = control<QRadioButton>(explorer, "optMdm");
    QVERIFY(one->isChecked());
    QStyleOptionButton style;
    style.initFrom(one);
    const QRect indicator
        = one->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, one);
    const QImage chosen = grabbed(one);
    QTest::mouseClick(control(explorer, "optSmll"), Qt::LeftButton);
    QVERIFY(!one->isChecked());
    const QImage unchosen = grabbed(one);
    const Mark mark = markBetween(unchosen, chosen, indicator);
    QVERIFY2(mark.pixels >= 9, qPrintable(QString::number(mark.pixels)));
    QVERIFY2(mark.ratio >= 3, qPrintable(QString::number(mark.ratio)));
}

// The selected subject: its row reads as every row does, and its background stands out from
// the other rows'.
void TestPalettes::selectedSubjectStandsOut()
{
    HelpWindow *help = openHelp();
    QVERIFY(help);
    auto *list = control<QListView>(help, "lstHelp");
    const QModelIndex first = list->model()->index(0, 0);
    const QModelIndex second = list->model()->index(1, 0);
    list->setCurrentIndex(second);
    QVERIFY(list->selectionModel()->isSelected(second));
    const QImage shot = grabbed(list->viewport());
    const Reading selected = read(shot, list->visualRect(second));
    const Reading other = read(shot, list->visualRect(first));
    QVERIFY2(
        selected.ratio >= 4.5, qPrintable(hex(selected.ink) + " on " + hex(selected.background)));
    QVERIFY2(other.ratio >= 4.5, qPrintable(hex(other.ink) + " on " + hex(other.background)));
    const QString backgrounds = tooAlike(selected.background, other.background, 3);
    QVERIFY2(backgrounds.isEmpty(), qPrintable(backgrounds));
}

// "Mode" can never be opened: it is shown unavailable, readable and unlike "Close" beside it.
void TestPalettes::unavailableTitleIsReadableAndTold()
{
    HelpWindow *help = openHelp();
    QVERIFY(help);
    QMenuBar *bar = help->menuBar();
    QAction *mode = control<QMenu>(help, "mnMode")->menuAction();
    QAction *close = control<QAction>(help, "mnClose");
    QVERIFY(!mode->isEnabled());
    const QImage shot = grabbed(bar);
    const Reading unavailable = read(shot, bar->actionGeometry(mode));
    const Reading available = read(shot, bar->actionGeometry(close));
    QVERIFY2(unavailable.ratio >= 4.5,
        qPrintable(QStringLiteral("%1 on %2: %3")
                       .arg(hex(unavailable.ink), hex(unavailable.background))
                       .arg(unavailable.ratio)));
    QCOMPARE(unavailable.background, available.background);
    const QString inks = tooAlike(unavailable.ink, available.ink, 2);
    QVERIFY2(inks.isEmpty(), qPrintable(inks));
}

// Each control the Tab key reaches in the explorer window shows that it has the focus: the
// window grabbed with the focus on the control and without it differs, where the control
// stands, in a mark that stands out at least 3:1 from what it covers. The controls of an
// explanation are reached while it is open. The boxes show the focus by their text cursor,
// which blinks, and are left out.
void TestPalettes::keyboardFocusIsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("explained"); // the roots' explanation open
    QTest::addColumn<int>("least"); // pixels the mark changes at the least
    for (const char *desktop : { "light", "dark" }) {
        const struct {
            const char *name;
            bool explained;
            int least;
        } controls[] = {
            { "picPlot", false, 200 },
            { "btnZoomIn", false, 50 },
            { "btnZoomOut", false, 50 },
            { "optMdm", false, 20 },
            { "picRoots", true, 150 },
            { "picshdw", true, 40 }, // the strips of the shadow beside the text
            { "picTitle", false, 200 },
            { "Label4", false, 100 },
            { "lblQ3", false, 100 },
        };
        for (const auto &c : controls) {
            QTest::addRow("%s %s", desktop, c.name)
                << QString::fromLatin1(c.name) << c.explained << c.least;
        }
    }
}

void TestPalettes::keyboardFocusIsShown()
{
    QFETCH(QString, name);
    QFETCH(bool, explained);
    QFETCH(int, least);
    ExplorerWindow *explorer = openExplorer();
    QVERIFY(explorer);
    if (explained)
        QTest::mouseClick(control(explorer, "Label2"), Qt::LeftButton);
    QWidget *target = control(explorer, qPrintable(name));
    QVERIFY(target->isVisible());
    const QRect place = inWindow(target, target->rect(), explorer);
    const QImage without = grabbed(explorer).copy(place);
    QVERIFY(tabTo(explorer, qPrintable(name)));
    const QImage with = grabbed(explorer).copy(place);
    const Mark mark = markBetween(without, with, with.rect());
    QVERIFY2(mark.pixels >= least, qPrintable(QString::number(mark.pixels)));
    QVERIFY2(mark.ratio >= 3, qPrintable(QString::number(mark.ratio)));
    // Gone with the focus.
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(!target->hasFocus());
    QCOMPARE(grabbed(explorer).copy(place), without);
}

// The frame belongs to the screen: the page, recorded into a picture as printing records it,
// is the same while the picture box has the focus (and shows the frame) as while nothing has.
void TestPalettes::focusFrameIsNotPrinted_data()
{
    QTest::addColumn<QString>("name");
    for (const char *desktop : { "light", "dark" }) {
        for (const char *name : { "picPlot", "picTitle" })
            QTest::addRow("%s %s", desktop, name) << QString::fromLatin1(name);
    }
}

void TestPalettes::focusFrameIsNotPrinted()
{
    QFETCH(QString, name);
    ExplorerWindow *explorer = openExplorer();
    QVERIFY(explorer);
    QWidget *target = control(explorer, qPrintable(name));
    QWidget *interior = explorer->centralWidget();
    auto page = [&] {
        QPicture picture;
        QPainter recorder(&picture);
        interior->render(&recorder);
        recorder.end();
        QImage played(interior->size(), QImage::Format_RGB32);
        played.fill(Qt::black);
        QPainter player(&played);
        player.drawPicture(0, 0, picture);
        player.end();
        return played;
    };
    QVERIFY(QApplication::focusWidget());
    QApplication::focusWidget()->clearFocus();
    const QImage unfocused = page();
    const QImage unfocusedScreen = grabbed(target);
    QVERIFY(tabTo(explorer, qPrintable(name)));
    QVERIFY(grabbed(target) != unfocusedScreen);
    QCOMPARE(page(), unfocused);
}

// The desktop turning dark, or light, while the windows are open changes no pixel of them.
void TestPalettes::aChangeOfTheDesktopsPaletteChangesNothing_data()
{
    QTest::addColumn<QString>("other");
    QTest::newRow("light to dark") << QStringLiteral("dark");
    QTest::newRow("dark to light") << QStringLiteral("light");
}

void TestPalettes::aChangeOfTheDesktopsPaletteChangesNothing()
{
    QFETCH(QString, other);
    ExplorerWindow *explorer = openExplorer();
    QVERIFY(explorer);
    HelpWindow *help = openHelp();
    QVERIFY(help);
    auto *list = control<QListView>(help, "lstHelp");
    list->setCurrentIndex(list->model()->index(2, 0));
    TopWindows::open(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    const QList<QWidget *> windows { explorer, help, m_about };
    QList<QImage> before;
    for (QWidget *window : windows)
        before << grabbed(window);
    QApplication::setPalette(desktopPalette(other));
    QCoreApplication::processEvents(); // the windows hear of the change
    for (int i = 0; i < windows.size(); ++i)
        QVERIFY2(grabbed(windows.at(i)) == before.at(i), qPrintable(windows.at(i)->objectName()));
}

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
