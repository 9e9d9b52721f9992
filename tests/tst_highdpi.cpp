// SPDX-License-Identifier: MIT
// The explorer window at higher pixel densities, whole and fractional (QT_SCALE_FACTOR 1.25,
// 1.5 and 2): the layout keeps its proportions, the pictures are drawn at the device's
// resolution rather than as standard-density bitmaps scaled up, and every line one pixel wide
// stays sharp and as wide as every other: whole device pixels, never blended with its
// background. The scale factor is read when the application starts, so each row runs this
// program again at its scale.

#include "explorer/explorerwindow.h"
#include "ui/twips.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr char scaleVariable[] = "PX_TEST_SCALE";

// The row being run again, or 0 in the first run.
double scaleOfThisRun()
{
    return qEnvironmentVariable(scaleVariable).toDouble();
}

// Device pixels of a line one pixel wide.
int lineDevicePixels(double scale)
{
    return std::max(1, int(std::lround(scale)));
}

struct Run {
    int start = 0;
    int length = 0;
};

// The runs of pixels of colour along a row (or a column) of the image, from..to in device
// pixels; blended marks whether any pixel there is neither colour nor background.
std::vector<Run> runsOf(const QImage &image, QRgb colour, QRgb background, bool alongRow, int at,
    int from, int to, bool &blended)
{
    std::vector<Run> runs;
    bool inside = false;
    for (int i = from; i < to; ++i) {
        const QRgb pixel = alongRow ? image.pixel(i, at) : image.pixel(at, i);
        blended = blended || (pixel != colour && pixel != background);
        if (pixel == colour && !inside)
            runs.push_back({ i, 0 });
        if (pixel == colour)
            ++runs.back().length;
        inside = pixel == colour;
    }
    return runs;
}

} // namespace

// The first run: each scale factor in a run of its own.
class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void atScale_data();
    void atScale();
};

void TestHighDpi::atScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::newRow("1.25") << QStringLiteral("1.25");
    QTest::newRow("1.5") << QStringLiteral("1.5");
    QTest::newRow("2") << QStringLiteral("2");
}

void TestHighDpi::atScale()
{
    QFETCH(QString, scale);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QString::fromLatin1(scaleVariable), scale);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), { QStringLiteral("-silent") });
    QVERIFY(run.waitForFinished(240000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

// The checks, at the scale of this run.
class TestAtScale : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutKeepsItsProportions();
    void picturesAreDrawnAtDeviceResolution_data();
    void picturesAreDrawnAtDeviceResolution();
    void graphLinesAreWholeDevicePixels();
    void decorationLinesAreWholeDevicePixels_data();
    void decorationLinesAreWholeDevicePixels();

private:
    template<class T = QWidget> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }

    const double m_scale = scaleOfThisRun();
    std::unique_ptr<ExplorerWindow> m_window;
};

void TestAtScale::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAtScale::cleanup()
{
    m_window.reset();
}

// The layout is in device-independent pixels: the same numbers at every density, so every
// proportion stays, with more device pixels in each direction.
void TestAtScale::layoutKeepsItsProportions()
{
    QCOMPARE(m_window->devicePixelRatio(), m_scale);
    QCOMPARE(m_window->frameGeometry(), QRect(0, 0, 640, 453));
    QCOMPARE(control("picPlot")->geometry(), QRect(8, 8, 201, 200));
    QCOMPARE(control("picTitle")->geometry(), QRect(392, 320, 241, 81));
    QCOMPARE(control("txtA")->geometry(), QRect(36, 250, 41, 21));
    QCOMPARE(control("txtA")->font().pixelSize(), 11);
    QCOMPARE(control("lblIntro")->font().pixelSize(), 13);
}

void TestAtScale::picturesAreDrawnAtDeviceResolution_data()
{
    QTest::addColumn<QString>("control");
    // The graph and the title are the boxes' own drawings; the formula is made of labels and
    // strokes laid into its box.
    QTest::newRow("graph") << "picPlot";
    QTest::newRow("title panel") << "picTitle";
    QTest::newRow("formula") << "picRoots";
}

// A picture drawn at the standard density and scaled up differs from the one drawn at the
// device's resolution wherever there is detail finer than a pixel (text, slanted lines).
void TestAtScale::picturesAreDrawnAtDeviceResolution()
{
    QFETCH(QString, control);
    QWidget *box = m_window->findChild<QWidget *>(control);
    QVERIFY(box);
    box->show(); // the formula is hidden until "Roots" is explained

    const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.devicePixelRatio(), m_scale);
    QImage standard(box->size(), QImage::Format_RGB32);
    box->render(&standard);
    const QImage scaledUp
        = standard.scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            differing += painted.pixel(x, y) != scaledUp.pixel(x, y) ? 1 : 0;
    }
    QVERIFY2(differing > 50, "the picture looks like a bitmap scaled up");
}

// The graph's axes and ticks: every one as wide as the others, in whole device pixels, white
// on navy with nothing blended in between.
void TestAtScale::graphLinesAreWholeDevicePixels()
{
    const QImage graph = control("picPlot")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb navy = qRgb(0, 0, 128);
    const int width = lineDevicePixels(m_scale);
    auto device = [this](double pixels) { return int(std::floor(pixels * m_scale)); };

    // Across the ticks of the x axis, just above the axis, clear of the curve and the axis
    // letters: fourteen ticks and the y axis.
    bool blended = false;
    const std::vector<Run> ticks
        = runsOf(graph, white, navy, true, device(97.5), device(22), device(177), blended);
    QVERIFY2(!blended, "a tick is blended with the navy");
    QString found;
    for (const Run &run : ticks)
        found += QStringLiteral(" %1+%2").arg(run.start).arg(run.length);
    QVERIFY2(ticks.size() == 15, qPrintable(found));
    for (const Run &run : ticks)
        QCOMPARE(run.length, width);

    // Down across the x axis between two ticks, and across the ticks of the y axis.
    const std::vector<Run> axis
        = runsOf(graph, white, navy, false, device(115.5), device(90), device(110), blended);
    QVERIFY2(!blended, "the x axis is blended with the navy");
    QCOMPARE(int(axis.size()), 1);
    QCOMPARE(axis.front().length, width);
    const std::vector<Run> yTicks
        = runsOf(graph, white, navy, false, device(97.5), device(110), device(175), blended);
    QVERIFY2(!blended, "a tick is blended with the navy");
    QCOMPARE(int(yTicks.size()), 7);
    for (const Run &run : yTicks)
        QCOMPARE(run.length, width);
}

void TestAtScale::decorationLinesAreWholeDevicePixels_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("edge"); // of a rectangle with a border: "left" or "top"
    // The bevel of the panels, the two white lines inside the plot box, the fraction bar of
    // the formula, and the borders of the panels (Shape) and of the formula's box.
    for (const char *name : { "Line3", "Line4", "Line5", "Line6", "Line9", "Line10", "Line11",
             "Line12", "Line1", "Line2", "Line19" })
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
    for (const char *name : { "Shape1", "Shape5", "Shape6", "Shape2", "picRoots" }) {
        for (const char *edge : { "left", "top" }) {
            QTest::addRow("%s %s", name, edge)
                << QString::fromLatin1(name) << QString::fromLatin1(edge);
        }
    }
}

// A line shape one pixel wide, across it a quarter along its length (clear of the graph's axes,
// which meet the plot's edge lines at their middles): of its colour on one or, at fractional
// densities, two device pixels, as Qt places a widget one pixel wide on the device, and
// nothing blended with its surroundings on either side.
void TestAtScale::decorationLinesAreWholeDevicePixels()
{
    QFETCH(QString, line);
    QFETCH(QString, edge);
    control("picRoots")->show();
    QWidget *shape = m_window->findChild<QWidget *>(line);
    QVERIFY(shape);
    QWidget *interior = control("interior");
    const QImage picture = interior->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect where(shape->mapTo(interior, QPoint(0, 0)), shape->size());
    if (edge == QStringLiteral("left"))
        where.setWidth(1);
    else if (edge == QStringLiteral("top"))
        where.setHeight(1);
    const bool horizontal = where.height() == 1;
    QVERIFY(horizontal || where.width() == 1);
    const QPoint along = where.topLeft() + QPoint(where.width() / 4, where.height() / 4);
    const QRgb colour
        = picture.pixel(int((along.x() + 0.5) * m_scale), int((along.y() + 0.5) * m_scale));
    // Across the line, from two pixels before it to two pixels after it.
    const int at = int(((horizontal ? along.x() : along.y()) + 0.5) * m_scale);
    const int across = horizontal ? where.y() : where.x();
    const int from = int((across - 2) * m_scale);
    const int to = int((across + 3) * m_scale);
    auto pixel = [&](int i) { return horizontal ? picture.pixel(at, i) : picture.pixel(i, at); };
    int count = 0;
    for (int i = from; i < to; ++i) {
        count += pixel(i) == colour ? 1 : 0;
        QVERIFY2(pixel(i) == colour || pixel(i) == pixel(from) || pixel(i) == pixel(to - 1),
            qPrintable(QStringLiteral("device pixel %1 across the line is blended").arg(i)));
    }
    QVERIFY2(count >= 1 && count <= std::ceil(m_scale), qPrintable(QString::number(count)));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (scaleOfThisRun() > 0) {
        TestAtScale test;
        return QTest::qExec(&test, argc, argv);
    }
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
