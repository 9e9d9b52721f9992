// SPDX-License-Identifier: MIT
// The graph's own menu and what it shows, on the explorer window: with everything off the
// graph is drawn exactly as before; the marks of the points that matter stand at their pixels
// for a table of equations and zooms, with their labels inside the box and apart; the menu's
// entries and check marks; a kept curve behind the live one; the trace by keys and by the
// pointer, as shown and as a screen reader reads it; and the page leaving the trace out.

#include "app/translations.h"
#include "explorer/explorerwindow.h"
#include "explorer/graphdrawing.h"
#include "explorer/graphmenu.h"
#include "explorer/graphtrace.h"
#include "explorer/plotsampling.h"
#include "explorer/tracemark.h"
#include "ui/colours.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A point of the equation and what marks it.
struct Expected {
    double x;
    double y;
};

using Points = QList<QPointF>;

bool isMark(QRgb pixel)
{
    return pixel == Colours::graphMark.rgb();
}

// Text is antialiased: a pixel of a label is mostly the marks' yellow.
bool isLabelInk(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) > 160 && qBlue(pixel) < 100;
}

template<typename Test> int count(const QImage &image, const QRect &area, Test test)
{
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += test(image.pixel(x, y)) ? 1 : 0;
    }
    return found;
}

} // namespace

class TestGraphOverlays : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everythingOffDrawsAsBefore_data();
    void everythingOffDrawsAsBefore();
    void marksAtThePoints_data();
    void marksAtThePoints();
    void noRealRootsMarkNothingOnTheAxis();

    void menuOpensFromMouseAndKeys_data();
    void menuOpensFromMouseAndKeys();
    void menuEntriesAndCheckMarks();
    void keptCurveStaysBehindThroughZoom();

    void traceByKeys_data();
    void traceByKeys();
    void traceFollowsTheEquation();
    void escapeClosesTheExplanationFirst();
    void traceByPointer();
    void pageShowsTheMarksButNotTheTrace();
    void textsInEveryLanguageFit_data();
    void textsInEveryLanguageFit();

private:
    template<class T = QWidget> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    PictureBox *plot() const { return control<PictureBox>("picPlot"); }
    QAction *action(const char *name) const { return control<QAction>(name); }
    TraceMark *trace() const { return control<TraceMark>("traceMark"); }
    GraphMenu *menu() const { return control<GraphMenu>("graphMenu"); }
    void setCoefficients(double a, double b, double c);
    void zoom(int clicks); // out when positive, in when negative, as far as the buttons allow
    void switchEverythingOn();
    QImage grab() const { return plot()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The box's own drawing, without the captions laid over it.
    QImage drawing() const;
    // Where the equation's point (x, y) lies on the box at the zoom in force, in pixels.
    QPoint pixelOf(double x, double y) const;
    QString description() const
    {
        return QAccessible::queryAccessibleInterface(plot())->text(QAccessible::Description);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(plot(), key, modifiers);
    }

    std::unique_ptr<ExplorerWindow> m_window;
};

void TestGraphOverlays::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestGraphOverlays::cleanup()
{
    m_window.reset();
}

void TestGraphOverlays::setCoefficients(double a, double b, double c)
{
    const char *const boxes[] = { "txtA", "txtB", "txtC" };
    const double values[] = { a, b, c };
    for (int i = 0; i < 3; ++i) {
        auto *box = control<QLineEdit>(boxes[i]);
        box->setText(QString::number(values[i], 'g', 17));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(m_window->a(), a);
    QCOMPARE(m_window->b(), b);
    QCOMPARE(m_window->c(), c);
}

void TestGraphOverlays::zoom(int clicks)
{
    auto *button = control<QPushButton>(clicks > 0 ? "btnZoomOut" : "btnZoomIn");
    for (int i = 0; i < std::abs(clicks) && button->isEnabled(); ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

void TestGraphOverlays::switchEverythingOn()
{
    for (const char *name : { "showVertex", "showRoots", "showIntercept" }) {
        action(name)->trigger();
        QVERIFY(action(name)->isChecked());
    }
}

QImage TestGraphOverlays::drawing() const
{
    QImage image(plot()->size(), QImage::Format_RGB32);
    plot()->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

QPoint TestGraphOverlays::pixelOf(double x, double y) const
{
    const double s = m_window->rangeScale();
    const QSize size = plot()->size();
    const auto pixel = [s](double plotUnits, int pixels) {
        const double at = std::floor((plotUnits + 100 * s) * pixels / (200 * s) + 0.5);
        return int(std::clamp(at, 0.0, pixels - 1.0));
    };
    return { pixel(10 * x, size.width()), pixel(-10 * y, size.height()) };
}

// The unchanged drawing, as the graph had it before its menu: the axes with their ticks, the
// caption in the top-left corner and the curve, onto a plain picture box of the plot's size.
void TestGraphOverlays::everythingOffDrawsAsBefore_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("zoomClicks");
    QTest::addColumn<bool>("switchedOnAndOff");
    QTest::newRow("start-up") << 1.0 << 1.0 << 1.0 << 0 << false;
    QTest::newRow("two roots") << 1.0 << -3.0 << 2.0 << 0 << false;
    QTest::newRow("zoomed out") << -0.5 << 2.0 << 3.0 << 3 << false;
    QTest::newRow("zoomed in") << 2.0 << 0.0 << -0.1 << -5 << false;
    QTest::newRow("after everything on and off") << 1.0 << -3.0 << 2.0 << 1 << true;
}

void TestGraphOverlays::everythingOffDrawsAsBefore()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(int, zoomClicks);
    QFETCH(bool, switchedOnAndOff);
    QCOMPARE(m_window->graphOverlays(), GraphOverlays {});
    setCoefficients(a, b, c);
    zoom(zoomClicks);
    if (switchedOnAndOff) {
        switchEverythingOn();
        action("keepCurve")->trigger();
        press(Qt::Key_Right);
        QVERIFY(drawing() != QImage());
        for (const char *name : { "showVertex", "showRoots", "showIntercept", "clearKeptCurve" })
            action(name)->trigger();
        press(Qt::Key_Escape);
        QCOMPARE(m_window->graphOverlays(), GraphOverlays {});
    }

    const double s = m_window->rangeScale();
    PictureBox before;
    before.resize(plot()->size());
    before.setFont(plot()->font());
    before.setBackColor(Colours::navy);
    before.setForeColor(Colours::white);
    before.setScale(-100 * s, -100 * s, 200 * s, 200 * s);
    const PlotSampling::Axes axes = PlotSampling::axes(s);
    for (const PlotSampling::Line &line : axes.lines)
        before.drawLine(line.x1, line.y1, line.x2, line.y2);
    for (const PlotSampling::Band &band : axes.bands)
        before.fillRect(band.left, band.top, band.right, band.bottom);
    before.setCurrentPosition(-100 * s, -100 * s);
    before.printText(ExplorerWindow::unitCaption());
    for (const PlotSampling::Line &line : PlotSampling::curve(a, b, c, s))
        before.drawLine(line.x1, line.y1, line.x2, line.y2);
    QImage expected(before.size(), QImage::Format_RGB32);
    before.render(&expected, {}, {}, QWidget::DrawWindowBackground);

    QCOMPARE(drawing(), expected);
    QCOMPARE(plot()->lineCount(), before.lineCount());
}

// Each point that matters, switched on, is marked at its pixels: a square round a point in
// view, an arrowhead on the edge for a point beyond it. The labels stand inside the box, clear
// of each other, of the marks and of the captions over the box, and carry ink.
void TestGraphOverlays::marksAtThePoints_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("zoomClicks");
    QTest::addColumn<Points>("inView"); // (x, y) of the equation
    QTest::addColumn<Points>("beyond");

    QTest::newRow("two roots") << 1.0 << -3.0 << 2.0 << 0
                               << Points { { 1.5, -0.25 }, { 1, 0 }, { 2, 0 }, { 0, 2 } }
                               << Points {};
    QTest::newRow("double root") << 1.0 << -4.0 << 4.0 << 0 << Points { { 2, 0 }, { 0, 4 } }
                                 << Points {};
    QTest::newRow("no real root") << 0.5 << -2.0 << 5.0 << 0 << Points { { 2, 3 }, { 0, 5 } }
                                  << Points {};
    QTest::newRow("straight line")
        << 0.0 << 2.0 << -4.0 << 0 << Points { { 2, 0 }, { 0, -4 } } << Points {};
    QTest::newRow("vertex below the range")
        << 1.0 << -6.0 << -7.0 << 0 << Points { { -1, 0 }, { 7, 0 }, { 0, -7 } }
        << Points { { 3, -16 } };
    QTest::newRow("vertex and intercept above the range")
        << -1.0 << 2.0 << 24.0 << 0 << Points { { -4, 0 }, { 6, 0 } }
        << Points { { 1, 25 }, { 0, 24 } };
    QTest::newRow("zoomed out to the end")
        << 1.0 << -3.0 << 2.0 << 200 << Points { { 1.5, -0.25 }, { 1, 0 }, { 2, 0 }, { 0, 2 } }
        << Points {};
    QTest::newRow("zoomed in to the end")
        << 1.0 << -3.0 << 2.0 << -200 << Points {} << Points { { 1.5, -0.25 }, { 1, 0 }, { 0, 2 } };
}

void TestGraphOverlays::marksAtThePoints()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(int, zoomClicks);
    QFETCH(Points, inView);
    QFETCH(Points, beyond);
    setCoefficients(a, b, c);
    zoom(zoomClicks);
    const QImage off = grab();
    switchEverythingOn();
    const QImage on = grab();
    QVERIFY(on != off);

    for (const QPointF &point : inView) {
        const QPoint centre = pixelOf(point.x(), point.y());
        // The square's outline, 7 pixels a side.
        const int outline = count(on, QRect(centre - QPoint(3, 3), QSize(7, 7)), isMark)
            - count(on, QRect(centre - QPoint(2, 2), QSize(5, 5)), isMark);
        QVERIFY2(outline >= 20,
            qPrintable(QStringLiteral("(%1, %2): %3 mark pixels round (%4, %5)")
                           .arg(point.x())
                           .arg(point.y())
                           .arg(outline)
                           .arg(centre.x())
                           .arg(centre.y())));
        QCOMPARE(count(off, QRect(centre - QPoint(3, 3), QSize(7, 7)), isMark), 0);
    }
    // A point beyond is marked on the edge it lies beyond, or just inside the axis letter
    // that covers the edge there (with the box's edge line beside it).
    const QRect box = plot()->rect();
    const QList<QRect> letters
        = { control<QLabel>("Label13")->geometry(), control<QLabel>("Label8")->geometry(),
              control<QLabel>("Label1")->geometry(), control<QLabel>("Label14")->geometry() };
    for (const QPointF &point : beyond) {
        const QPoint edge = pixelOf(point.x(), point.y());
        QRect near(edge - QPoint(7, 7), QSize(15, 15));
        for (const QRect &letter : letters) {
            if (letter.adjusted(-1, -1, 1, 1).contains(edge))
                near = letter.adjusted(-8, -8, 8, 8);
        }
        QVERIFY2(count(on, near, isMark) >= 5,
            qPrintable(QStringLiteral("nothing marks (%1, %2) near (%3, %4)")
                           .arg(point.x())
                           .arg(point.y())
                           .arg(edge.x())
                           .arg(edge.y())));
    }

    const GraphDrawing::Layout layout = GraphDrawing::layout(m_window->graphScene());
    QVERIFY(!layout.labels.empty());
    const QRectF inside(0, 0, box.width() - 1, box.height() - 1);
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const QRectF place = layout.labels[i].place;
        QVERIFY2(inside.contains(place), qPrintable(layout.labels[i].lines.join(u'/')));
        for (const QRect &letter : letters)
            QVERIFY(!place.intersects(letter));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(!place.intersects(layout.labels[j].place));
        QVERIFY2(count(on, place.toAlignedRect(), isLabelInk) > 10,
            qPrintable(layout.labels[i].lines.join(u'/')));
    }
}

// Without real roots, switching the roots on marks nothing.
void TestGraphOverlays::noRealRootsMarkNothingOnTheAxis()
{
    setCoefficients(1, 1, 1);
    const QImage before = grab();
    action("showRoots")->trigger();
    QVERIFY(action("showRoots")->isChecked());
    QCOMPARE(grab(), before);
    action("showIntercept")->trigger();
    QVERIFY(grab() != before);
}

void TestGraphOverlays::menuOpensFromMouseAndKeys_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("right click") << 0;
    QTest::newRow("Menu key") << 1;
    QTest::newRow("Shift+F10") << 2;
}

void TestGraphOverlays::menuOpensFromMouseAndKeys()
{
    QFETCH(int, way);
    QVERIFY(!menu()->isVisible());
    plot()->setFocus(Qt::TabFocusReason);
    QVERIFY(plot()->hasFocus());
    // The right button through the window, as the display server reports it.
    if (way == 0)
        QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {},
            plot()->mapTo(m_window.get(), QPoint(150, 40)));
    else
        press(way == 1 ? Qt::Key_Menu : Qt::Key_F10, way == 1 ? Qt::NoModifier : Qt::ShiftModifier);
    QTRY_VERIFY(menu()->isVisible());
    // Not the menu bar's F10, nor the graph's explanation.
    QVERIFY(!control<QWidget>("txtHelp")->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), menu());
    // Opened by a key, its first entry is active already (and a screen reader says it); opened
    // by the mouse, none is, and Down goes to the first. Enter chooses it.
    QCOMPARE(menu()->activeAction(), way == 0 ? nullptr : action("showVertex"));
    if (way == 0)
        QTest::keyClick(menu(), Qt::Key_Down);
    QTest::keyClick(menu(), Qt::Key_Return);
    QTRY_VERIFY(!menu()->isVisible());
    QVERIFY(action("showVertex")->isChecked());
    QVERIFY(m_window->graphOverlays().vertexAndAxis);
    // A left click still explains the graph.
    QTest::mouseClick(plot(), Qt::LeftButton, {}, QPoint(150, 40));
    QVERIFY(control<QWidget>("txtHelp")->isVisible());
    QVERIFY(!menu()->isVisible());
}

void TestGraphOverlays::menuEntriesAndCheckMarks()
{
    QStringList entries;
    for (const QAction *entry : menu()->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(entries,
        QStringList({ "Vertex and axis of symmetry", "Roots", "y-intercept", "-", "Keep this curve",
            "Clear the kept curve", "-", "Copy graph", "Save graph as…" }));
    for (const char *name : { "showVertex", "showRoots", "showIntercept" }) {
        QVERIFY(action(name)->isCheckable());
        QVERIFY(!action(name)->isChecked());
    }
    QVERIFY(!action("keepCurve")->isCheckable());
    QVERIFY(!action("clearKeptCurve")->isEnabled());

    action("showRoots")->trigger();
    QCOMPARE(m_window->graphOverlays().roots, true);
    QCOMPARE(m_window->graphOverlays().vertexAndAxis, false);
    action("showIntercept")->trigger();
    action("showRoots")->trigger();
    QCOMPARE(m_window->graphOverlays().roots, false);
    QCOMPARE(m_window->graphOverlays().yIntercept, true);

    action("keepCurve")->trigger();
    QVERIFY(action("clearKeptCurve")->isEnabled());
    QCOMPARE(
        action("clearKeptCurve")->text(), QStringLiteral("Clear the kept curve (y = x² + x + 1)"));
    // Keeping again replaces the kept curve.
    setCoefficients(-0.5, 3, 0);
    action("keepCurve")->trigger();
    QCOMPARE(
        action("clearKeptCurve")->text(), QStringLiteral("Clear the kept curve (y = -0.5x² + 3x)"));
    QCOMPARE(m_window->graphOverlays().keptCurve, (GraphOverlays::Curve { -0.5, 3, 0 }));
    action("clearKeptCurve")->trigger();
    QVERIFY(!m_window->graphOverlays().keptCurve);
    QVERIFY(!action("clearKeptCurve")->isEnabled());
    QCOMPARE(action("clearKeptCurve")->text(), QStringLiteral("Clear the kept curve"));
}

// y = x² + x + 1 kept, b moved to 3: the kept curve in its paler colour, under the live one,
// at every zoom.
void TestGraphOverlays::keptCurveStaysBehindThroughZoom()
{
    action("keepCurve")->trigger();
    QCOMPARE(plot()->lineCount(),
        int(PlotSampling::axes(1).lines.size() + 2 * PlotSampling::curve(1, 1, 1, 1).size()));
    const auto isKept = [](QRgb pixel) { return pixel == Colours::keptCurve.rgb(); };
    // The same curve twice: the live one covers the kept one.
    QCOMPARE(count(grab(), plot()->rect(), isKept), 0);

    setCoefficients(1, 3, 1);
    for (int clicks : { 0, 1, -3 }) {
        zoom(clicks);
        const double s = m_window->rangeScale();
        QCOMPARE(plot()->lineCount(),
            int(PlotSampling::axes(s).lines.size() + PlotSampling::curve(1, 1, 1, s).size()
                + PlotSampling::curve(1, 3, 1, s).size()));
        const QImage image = grab();
        QVERIFY2(count(image, plot()->rect(), isKept) > 40, qPrintable(QString::number(s)));
        // The kept vertex (-0.5, 0.75) lies on the kept curve, away from the live one.
        const QPoint vertex = pixelOf(-0.5, 0.75);
        QVERIFY(count(image, QRect(vertex - QPoint(1, 1), QSize(3, 3)), isKept) > 0);
    }
}

void TestGraphOverlays::traceByKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("a tenth right")
        << QList<int> { Qt::Key_Right } << QStringLiteral("(0.10, 1.11)");
    QTest::newRow("a tenth left") << QList<int> { Qt::Key_Left } << QStringLiteral("(-0.10, 0.91)");
    QTest::newRow("five tenths left, onto the vertex")
        << QList<int>(5, Qt::Key_Left) << QStringLiteral("vertex (-0.50, 0.75)");
    QTest::newRow("a division right")
        << QList<int> { Qt::Key_PageUp } << QStringLiteral("(1.00, 3.00)");
    QTest::newRow("and back, onto the y-intercept") << QList<int> { Qt::Key_PageUp,
        Qt::Key_PageDown } << QStringLiteral("y-intercept (0.00, 1.00)");
    QTest::newRow("to the left edge")
        << QList<int> { Qt::Key_Home } << QStringLiteral("(-10.00, 91.00)");
    QTest::newRow("to the right edge")
        << QList<int> { Qt::Key_End, Qt::Key_Right } << QStringLiteral("(10.00, 111.00)");
}

// Each position by the keys is shown beside the point and becomes the focused graph's
// description, which a screen reader speaks; Escape hides it.
void TestGraphOverlays::traceByKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    plot()->setFocus(Qt::TabFocusReason);
    QVERIFY(trace()->isHidden());
    const QImage before = grab();
    for (int key : keys)
        press(Qt::Key(key));
    QVERIFY(trace()->isVisible());
    QCOMPARE(trace()->text(), text);
    QCOMPARE(description(), QStringLiteral("Trace: ") + text);

    // The ring round the point, on the box's edge for a point beyond it.
    const double x = *m_window->graphOverlays().traceX;
    const QPoint centre = pixelOf(x, m_window->a() * x * x + m_window->b() * x + m_window->c());
    QCOMPARE(trace()->centre(), QPointF(centre));
    const QImage image = grab();
    QVERIFY(image != before);
    if (plot()->rect().adjusted(5, 5, -5, -5).contains(centre)) {
        const auto isWhite = [](QRgb pixel) { return pixel == qRgb(255, 255, 255); };
        const QRect ring(centre - QPoint(5, 5), QSize(11, 11));
        QVERIFY(count(image, ring, isWhite) > count(before, ring, isWhite) + 12);
    }

    press(Qt::Key_Escape);
    QVERIFY(trace()->isHidden());
    QVERIFY(!m_window->graphOverlays().traceX);
    QVERIFY(!description().startsWith(QStringLiteral("Trace")));
    QCOMPARE(grab(), before);
}

// The trace stays at its x through changes of the equation and of the zoom.
void TestGraphOverlays::traceFollowsTheEquation()
{
    plot()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageUp);
    QCOMPARE(trace()->text(), QStringLiteral("(1.00, 3.00)"));
    setCoefficients(1, 1, 2);
    QCOMPARE(trace()->text(), QStringLiteral("(1.00, 4.00)"));
    zoom(-2);
    QCOMPARE(trace()->text(), QStringLiteral("(1.00, 4.00)"));
    // Beyond the top edge now (y = 4 of -2.5..2.5): shown on it.
    QCOMPARE(trace()->centre().y(), 0.0);
    plot()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_End);
    QCOMPARE(trace()->text(), QStringLiteral("(2.50, 10.75)"));
}

void TestGraphOverlays::escapeClosesTheExplanationFirst()
{
    plot()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QVERIFY(control<QWidget>("txtHelp")->isVisible());
    press(Qt::Key_Right);
    QVERIFY(trace()->isVisible());
    press(Qt::Key_Escape);
    QVERIFY(!control<QWidget>("txtHelp")->isVisible());
    QVERIFY(trace()->isVisible());
    QVERIFY(plot()->hasFocus());
    press(Qt::Key_Escape);
    QVERIFY(trace()->isHidden());
}

// The pointer's x, the point that matters a few pixels away from it, and leaving the box.
void TestGraphOverlays::traceByPointer()
{
    const QPoint at = pixelOf(3, 0);
    QTest::mouseMove(plot(), at);
    QTRY_VERIFY(trace()->isVisible());
    const double x = (at.x() * 200.0 / plot()->width() - 100) / 10;
    QCOMPARE(trace()->text(),
        QStringLiteral("(%1, %2)").arg(x, 0, 'f', 2).arg(x * x + x + 1, 0, 'f', 2));
    // Not told to a screen reader: it would speak at every move.
    QVERIFY(!description().startsWith(QStringLiteral("Trace")));

    // A few pixels from the vertex of x² - 6x + 5, the trace is on it.
    setCoefficients(1, -6, 5);
    QTest::mouseMove(plot(), pixelOf(3, 0) + QPoint(3, 0));
    QTRY_COMPARE(trace()->text(), QStringLiteral("vertex (3.00, -4.00)"));
    QTest::mouseMove(plot(), pixelOf(3, 0) - QPoint(3, 0));
    QTRY_COMPARE(trace()->text(), QStringLiteral("vertex (3.00, -4.00)"));
    QTest::mouseMove(plot(), pixelOf(3, 0) + QPoint(8, 0));
    QTRY_VERIFY(!trace()->text().startsWith(QStringLiteral("vertex")));
    QTest::mouseMove(plot(), pixelOf(1, 0) + QPoint(2, 0));
    QTRY_COMPARE(trace()->text(), QStringLiteral("root (1.00, 0.00)"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot(), &leave);
    QVERIFY(trace()->isHidden());
}

// The page is recorded as a picture of the window's interior: it shows the marks and the kept
// curve as the screen does, and never the trace.
void TestGraphOverlays::pageShowsTheMarksButNotTheTrace()
{
    QWidget *interior = m_window->centralWidget();
    const auto page = [&] {
        QPicture picture;
        QPainter recorder(&picture);
        interior->render(&recorder, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
        recorder.end();
        QImage image(interior->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter player(&image);
        player.drawPicture(0, 0, picture);
        player.end();
        return image.copy(plot()->geometry());
    };
    const QImage plain = page();
    switchEverythingOn();
    action("keepCurve")->trigger();
    setCoefficients(1, 3, 1);
    const QImage marked = page();
    QVERIFY(marked != plain);
    const auto isMarkOrKept
        = [](QRgb pixel) { return isMark(pixel) || pixel == Colours::keptCurve.rgb(); };
    QCOMPARE(
        count(marked, marked.rect(), isMarkOrKept), count(grab(), plot()->rect(), isMarkOrKept));

    plot()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageUp);
    QVERIFY(trace()->isVisible());
    QVERIFY(grab() != page());
    QCOMPARE(page(), marked);
}

void TestGraphOverlays::textsInEveryLanguageFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "fr", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The menu in the language chosen, and the trace at points that matter far out, named in it,
// within the plot box.
void TestGraphOverlays::textsInEveryLanguageFit()
{
    QFETCH(QString, language);
    QCOMPARE(Translations::install(QLocale(language)), language);
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QString keep = action("keepCurve")->text();
    QCOMPARE(keep == QLatin1String("Keep this curve"), language == QLatin1String("en"));
    QVERIFY(!action("clearKeptCurve")->text().isEmpty());

    const QRectF box(0, 0, plot()->width() - 1, plot()->height() - 1);
    const struct {
        double a, b, c;
        QList<int> keys;
        GraphMarks::Kind kind;
    } farOut[] = {
        // The vertex (-10, -100.25) at the left edge.
        { 1, 20, -0.25, { Qt::Key_Home }, GraphMarks::Kind::Vertex },
        // The y-intercept (0, -100.25), reached from the right.
        { 1, 0.5, -100.25, { Qt::Key_Right, Qt::Key_Left }, GraphMarks::Kind::YIntercept },
        // The same on a straight line, back by a division.
        { 0, 0.5, -100.25, { Qt::Key_PageUp, Qt::Key_PageDown }, GraphMarks::Kind::YIntercept },
    };
    for (const auto &point : farOut) {
        setCoefficients(point.a, point.b, point.c);
        plot()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        for (int key : point.keys)
            press(Qt::Key(key));
        QVERIFY2(
            trace()->text().startsWith(GraphMarks::name(point.kind)), qPrintable(trace()->text()));
        QVERIFY2(box.contains(trace()->textPlace()), qPrintable(trace()->text()));
    }
    Translations::install(QLocale(QStringLiteral("en")));
}

QTEST_MAIN(TestGraphOverlays)
#include "tst_graphoverlays.moc"
