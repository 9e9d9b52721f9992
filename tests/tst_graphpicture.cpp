// SPDX-License-Identifier: MIT
// Pictures of the graph for worksheets: a PNG image at the screen's resolution is the graph's
// grab pixel for pixel, with the equation beneath; SVG and PDF, rendered back, show the same
// picture; the same picture is made without any window and by the command line; a file is
// written whole or not at all, and a failure is told; the clipboard gets the same picture, and
// "Save graph as…" asks for the file and, for a PNG image, its resolution.

#include "explorer/explorerwindow.h"
#include "explorer/graphbox.h"
#include "explorer/graphpicture.h"
#include "explorer/rootsfactors.h"
#include "tests/filedigest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

class TestGraphPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pngAtScreenResolutionIsTheGrab_data();
    void pngAtScreenResolutionIsTheGrab();
    void pngResolutionIsTheTeachersChoice_data();
    void pngResolutionIsTheTeachersChoice();
    void vectorsRenderBackAsTheGrab_data();
    void vectorsRenderBackAsTheGrab();
    void commandLineDrawsWhatTheWindowShows_data();
    void commandLineDrawsWhatTheWindowShows();
    void failureLeavesTheEarlierFile_data();
    void failureLeavesTheEarlierFile();
    void copyPutsThePictureOnTheClipboard();
    void keyboardFocusIsNotInThePicture();
    void keptCurveIsInThePictureAndTheTraceIsNot();
    void saveAsAsksForTheFileAndTheResolution();
    void windowTakesTheCommandLinesValues_data();
    void windowTakesTheCommandLinesValues();

private:
    // The window's graph: its grab, and its picture at the screen's resolution.
    QImage grab() const
    {
        return m_window->findChild<QWidget *>(QStringLiteral("picPlot"))
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage picture(int dotsPerInch = GraphPicture::screenDotsPerInch) const
    {
        return m_window->graphPicture().image(dotsPerInch).convertToFormat(QImage::Format_RGB32);
    }
    void setGraph(double a, double b, double c, double scale, const QString &show = {})
    {
        m_window->setCoefficients(a, b, c);
        m_window->setRangeScale(scale);
        m_window->setGraphMarks(show.contains(QLatin1String("vertex")),
            show.contains(QLatin1String("roots")), show.contains(QLatin1String("intercept")));
    }
    static QImage fromPdf(const QString &fileName);
    // Pixels that another reader or a finer resolution may leave without a match: single ones at
    // the tip of a curve or in a letter, fewer than the smallest mark (a tick of 11 pixels).
    static constexpr int strayPixels = 4;
    static int unmatchedPixels(const QImage &expected, const QImage &actual, int tolerance = 128);
    static void addGraphRows();

    std::unique_ptr<ExplorerWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_scratch; // a folder of each test's own
};

void TestGraphPicture::init()
{
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_scratch->isValid());
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestGraphPicture::cleanup()
{
    m_window.reset();
    m_scratch.reset();
}

// The graphs a worksheet shows: the start, two roots, a double root, none, a straight line, the
// zoom at both ends of the standard sampling, and an equation wider than the graph; with the
// points that matter marked, as --show names them.
void TestGraphPicture::addGraphRows()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("equation"); // written beneath the graph
    QTest::newRow("start") << 1.0 << 1.0 << 1.0 << 1.0 << ""
                           << "y = x² + x + 1";
    QTest::newRow("two roots, marked") << 1.0 << -3.0 << 2.0 << 0.5 << "vertex,roots"
                                       << "y = x² - 3x + 2";
    QTest::newRow("double root") << 1.0 << 2.0 << 1.0 << 1.0 << "roots,intercept"
                                 << "y = x² + 2x + 1";
    QTest::newRow("no root, downward") << -2.0 << 1.0 << -3.0 << 2.0 << "vertex,roots,intercept"
                                       << "y = -2x² + x - 3";
    QTest::newRow("straight line") << 0.0 << 2.0 << -1.0 << 1.0 << "vertex,roots,intercept"
                                   << "y = 2x - 1";
    QTest::newRow("zoomed in, the vertex beyond the edge")
        << 1.0 << -3.0 << 2.0 << 0.0625 << "vertex,intercept"
        << "y = x² - 3x + 2";
    QTest::newRow("zoomed out") << 0.3 << -3.0 << 2.0 << 4.0 << ""
                                << "y = 0.3x² - 3x + 2";
    QTest::newRow("equation wider than the graph")
        << -123456789.5 << 98765432.25 << -0.0001234 << 1.0 << "vertex"
        << "y = -123456789.5x² + 98765432.25x - 0.0001234";
}

void TestGraphPicture::pngAtScreenResolutionIsTheGrab_data()
{
    addGraphRows();
}

// The graph pixel for pixel, captions and edge lines included; beneath it the equation, dark on
// white, and white everywhere else.
void TestGraphPicture::pngAtScreenResolutionIsTheGrab()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, scale);
    QFETCH(QString, show);
    QFETCH(QString, equation);
    setGraph(a, b, c, scale, show);
    const GraphPicture graphPicture = m_window->graphPicture();
    const QImage image = picture();
    QCOMPARE(image.size(), graphPicture.size());
    const QRect graph = graphPicture.graphRect();
    QCOMPARE(graph.size(), QSize(201, 200));
    QCOMPARE(image.copy(graph), grab());

    QCOMPARE(graphPicture.equation(), equation);
    // The graph at the picture's origin, as wide as the picture; a long equation takes a second
    // line rather than more width.
    QCOMPARE(graph.topLeft(), QPoint(0, 0));
    QCOMPARE(image.width(), 201);
    const int lines = equation.size() > 40 ? 2 : 1;
    int ink = 0;
    int left = image.width();
    int right = -1;
    QSet<int> inkedRows;
    for (int y = graph.bottom() + 1; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
                inkedRows.insert(y);
            }
        }
    }
    // Lines of text, apart: more rows with ink than one line's letters take.
    QCOMPARE(inkedRows.size() > 14, lines == 2);
    QVERIFY2(ink > 30, "no equation beneath the graph");
    // Centred, and all of it inside the picture.
    QVERIFY(left > 0 && right < image.width() - 1);
    QVERIFY2(std::abs((left + right) - image.width()) <= 4, qPrintable(QString::number(left)));

    // A picture made without any window, from the same values, is the same picture.
    const GraphPicture withoutWindow(
        GraphBox::drawing(GraphBox::scene(a, b, c, scale, m_window->graphOverlays())),
        graphPicture.equation());
    QCOMPARE(
        withoutWindow.image(GraphPicture::screenDotsPerInch).convertToFormat(QImage::Format_RGB32),
        image);

    // As written to a file.
    const QString file = m_scratch->filePath(QStringLiteral("graph.png"));
    QVERIFY(m_window->saveGraph(file, GraphPicture::screenDotsPerInch));
    const QImage written(file);
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(written.dotsPerMeterX(), 3780); // 96 to the inch
}

void TestGraphPicture::pngResolutionIsTheTeachersChoice_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("twice the screen's") << 192;
    QTest::newRow("a printed page's") << 300;
    QTest::newRow("the highest") << GraphPicture::maxDotsPerInch;
}

// More pixels for the same picture, drawn at the image's own resolution (not the screen's
// picture enlarged): the picture's SVG, rendered by Qt's reader at that size, shows every line
// and letter where the image has it; the lines are as many device pixels wide as the density
// asks; and the image says its resolution, so that a page shows it at the size of the screen's.
void TestGraphPicture::pngResolutionIsTheTeachersChoice()
{
    QFETCH(int, dotsPerInch);
    setGraph(1, -3, 2, 1);
    const QString file = m_scratch->filePath(QStringLiteral("graph.png"));
    QVERIFY(m_window->saveGraph(file, dotsPerInch));
    const QImage written = QImage(file).convertToFormat(QImage::Format_RGB32);
    const GraphPicture graphPicture = m_window->graphPicture();
    const QSize size = graphPicture.size();
    const double ratio = dotsPerInch / 96.0;
    QCOMPARE(written.width(), int(std::ceil(size.width() * ratio)));
    QCOMPARE(written.height(), int(std::ceil(size.height() * ratio)));
    QCOMPARE(written.dotsPerMeterX(), int(std::lround(dotsPerInch / 0.0254)));

    // Reduced to the screen's size, each line of a few device pixels is spread over one or two
    // pixels: lighter, but no further away.
    const QImage reduced = written.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int unmatched = unmatchedPixels(picture(), reduced, 160);
    QVERIFY2(unmatched <= strayPixels, qPrintable(QString::number(unmatched)));

    // Down across the x axis at x = -5.5, between two ticks and clear of the curve: one white
    // run, as wide as a line at this density.
    const int column = int((graphPicture.graphRect().left() + 45.7) * ratio);
    int run = 0;
    for (int y = int(90 * ratio); y < int(110 * ratio); ++y)
        run += written.pixel(column, y) == qRgb(255, 255, 255) ? 1 : 0;
    QCOMPARE(run, std::max(1, int(std::lround(ratio))));
}

void TestGraphPicture::vectorsRenderBackAsTheGrab_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("SVG") << "svg";
    QTest::newRow("PDF") << "pdf";
}

// Rendered back by another program's reader at the screen's resolution, the vectors give the
// picture again: every line and letter where it was, within a pixel. Their texts stay text.
void TestGraphPicture::vectorsRenderBackAsTheGrab()
{
    QFETCH(QString, suffix);
    setGraph(1, -3, 2, 1);
    const QString file = m_scratch->filePath(QStringLiteral("graph.") + suffix);
    QVERIFY(m_window->saveGraph(file, GraphPicture::defaultDotsPerInch));
    const QImage expected = picture();

    QImage rendered;
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer renderer(file);
        QVERIFY(renderer.isValid());
        // Its size is given in millimetres, which Qt's reader takes at 90 to the inch.
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), expected.size()));
        rendered = QImage(expected.size(), QImage::Format_RGB32);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(QPointF(0, 0), expected.size()));
        painter.end();
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(!text.contains("<image"));
        QVERIFY(text.contains("1 Unit/Division"));
        QVERIFY(text.contains(m_window->graphPicture().equation().toUtf8()));
    } else {
        rendered = fromPdf(file);
        QVERIFY(!rendered.isNull());
        // The page is a whole number of points: up to one more, white, at the right and below.
        QVERIFY(rendered.width() - expected.width() <= 2 && rendered.width() >= expected.width());
        QVERIFY(
            rendered.height() - expected.height() <= 2 && rendered.height() >= expected.height());
        rendered = rendered.copy(QRect(QPoint(0, 0), expected.size()));
    }
    QCOMPARE(rendered.size(), expected.size());
    const int unmatched = unmatchedPixels(expected, rendered);
    QVERIFY2(unmatched <= strayPixels, qPrintable(QString::number(unmatched)));
}

QImage TestGraphPicture::fromPdf(const QString &fileName)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    const QString prefix = fileName + QStringLiteral("-page");
    QProcess process;
    process.start(pdftoppm,
        { QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), fileName, prefix });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The pixels of either image that have nothing like them within a pixel's reach in the other:
// a line or a letter missing, added or moved by more than a pixel. The two readers' own
// antialiasing of slanted lines and letters stays within that reach.
int TestGraphPicture::unmatchedPixels(const QImage &expected, const QImage &actual, int tolerance)
{
    if (expected.size() != actual.size())
        return expected.width() * expected.height();
    const auto near = [tolerance](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= tolerance
            && std::abs(qGreen(p) - qGreen(q)) <= tolerance
            && std::abs(qBlue(p) - qBlue(q)) <= tolerance;
    };
    const auto unmatchedIn = [&near](const QImage &from, const QImage &to) {
        int count = 0;
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const QPoint q(x + dx, y + dy);
                        found = to.valid(q) && near(from.pixel(x, y), to.pixel(q));
                    }
                }
                count += found ? 0 : 1;
            }
        }
        return count;
    };
    return unmatchedIn(expected, actual) + unmatchedIn(actual, expected);
}

void TestGraphPicture::commandLineDrawsWhatTheWindowShows_data()
{
    addGraphRows();
}

// The command line, with no display at all, writes the picture the window saves for the same
// values.
void TestGraphPicture::commandLineDrawsWhatTheWindowShows()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, scale);
    QFETCH(QString, show);
    setGraph(a, b, c, scale, show);
    const QString file = m_scratch->filePath(QStringLiteral("graph.png"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    const QString coefficients = QStringLiteral("%1,%2,%3")
                                     .arg(QString::number(a, 'g', 17), QString::number(b, 'g', 17),
                                         QString::number(c, 'g', 17));
    QStringList arguments { QStringLiteral("--coefficients"), coefficients,
        QStringLiteral("--zoom"), QString::number(1 / scale, 'g', 17), QStringLiteral("--dpi"),
        QStringLiteral("96"), QStringLiteral("--export"), file };
    if (!show.isEmpty())
        arguments << QStringLiteral("--show") << show;
    process.start(QStringLiteral(PX_STUDIO_BINARY), arguments);
    QVERIFY(process.waitForFinished(20000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), picture());
}

void TestGraphPicture::failureLeavesTheEarlierFile_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("SVG") << "svg";
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("PNG") << "png";
}

// Tests run as root, whom no permission stops: a file size limit is the full disk. The earlier
// file stays as it was, no half-written file is left beside it, and the user hears why in one
// sentence over the window.
void TestGraphPicture::failureLeavesTheEarlierFile()
{
    QFETCH(QString, suffix);
    const QString file = m_scratch->filePath(QStringLiteral("graph.") + suffix);
    QVERIFY(m_window->saveGraph(file, GraphPicture::defaultDotsPerInch));
    const QByteArray earlier = fileDigest(file);
    setGraph(1, -3, 2, 0.5);

    {
        rlimit limit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit full { 64, limit.rlim_max };
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        const bool saved = m_window->saveGraph(file, GraphPicture::defaultDotsPerInch);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!saved);
    }
    QCOMPARE(fileDigest(file), earlier);
    QCOMPARE(
        QDir(m_scratch->path()).entryList(QDir::Files), QStringList { QFileInfo(file).fileName() });

    auto *message = m_window->findChild<QMessageBox *>(QStringLiteral("saveProblem"));
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(),
        QStringLiteral("The graph could not be saved as %1 (File too large), and any earlier file "
                       "of that name is unchanged.")
            .arg(file));

    // A folder that cannot exist, and a name that says no kind of picture: nothing is written.
    delete message;
    const QString notAFolder = file + QStringLiteral("/graph.") + suffix;
    QVERIFY(!m_window->saveGraph(notAFolder, GraphPicture::defaultDotsPerInch));
    QVERIFY(
        m_window->findChild<QMessageBox *>(QStringLiteral("saveProblem"))
            ->text()
            .startsWith(QStringLiteral("The graph could not be saved as %1 (").arg(notAFolder)));
    QVERIFY(!m_window->saveGraph(m_scratch->filePath(QStringLiteral("graph.jpg")), 96));
    QCOMPARE(
        QDir(m_scratch->path()).entryList(QDir::Files), QStringList { QFileInfo(file).fileName() });
    QCOMPARE(fileDigest(file), earlier);
}

// The same picture as a PNG image at the resolution of a printed page, and as SVG.
void TestGraphPicture::copyPutsThePictureOnTheClipboard()
{
    setGraph(1, -3, 2, 1);
    QApplication::clipboard()->clear();
    m_window->copyGraph();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    QImage expected = picture(GraphPicture::defaultDotsPerInch);
    expected.setDevicePixelRatio(1); // an image's file keeps its pixels, not their density
    QCOMPARE(
        qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(QImage::fromData(data->data(QStringLiteral("image/png")), "PNG")
                 .convertToFormat(QImage::Format_RGB32),
        expected);
    QSvgRenderer svg(data->data(QStringLiteral("image/svg+xml")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), m_window->graphPicture().size()));
}

// The focus frame belongs to the screen: the picture of a focused graph is the graph's own.
void TestGraphPicture::keyboardFocusIsNotInThePicture()
{
    const QImage unfocused = picture();
    const QImage grabbed = grab();
    QWidget *graph = m_window->findChild<QWidget *>(QStringLiteral("picPlot"));
    graph->setFocus(Qt::TabFocusReason);
    QVERIFY(graph->hasFocus());
    QVERIFY(grab() != grabbed); // the frame is shown
    QCOMPARE(picture(), unfocused);
}

// A student keeps y = x² + x + 1 and moves b: the picture shows both curves, as the graph does,
// and leaves out the trace the keys show on the graph.
void TestGraphPicture::keptCurveIsInThePictureAndTheTraceIsNot()
{
    m_window->findChild<QAction *>(QStringLiteral("keepCurve"))->trigger();
    setGraph(1, 3, 1, 1, QStringLiteral("vertex"));
    QVERIFY(m_window->graphOverlays().keptCurve);
    const QImage shown = grab();
    const QImage withKept = picture();
    QCOMPARE(withKept.copy(m_window->graphPicture().graphRect()), shown);
    GraphOverlays vertexAlone;
    vertexAlone.vertexAndAxis = true;
    const GraphPicture withoutKept(GraphBox::drawing(GraphBox::scene(1, 3, 1, 1, vertexAlone)),
        m_window->graphPicture().equation());
    QVERIFY(withoutKept.image(GraphPicture::screenDotsPerInch).convertToFormat(QImage::Format_RGB32)
        != withKept);

    QWidget *graph = m_window->findChild<QWidget *>(QStringLiteral("picPlot"));
    graph->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graph, Qt::Key_Right);
    QVERIFY(m_window->graphOverlays().traceX);
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("traceMark"))->isVisible());
    QCOMPARE(picture(), withKept);
}

// The dialog offers the three kinds; a name typed without an ending takes the chosen kind's, and
// a PNG image asks for its resolution before it is written.
void TestGraphPicture::saveAsAsksForTheFileAndTheResolution()
{
    setGraph(1, -3, 2, 1);
    m_window->saveGraphAs();
    auto *dialog = m_window->findChild<QFileDialog *>(QStringLiteral("saveGraphDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->nameFilters(),
        QStringList({ "SVG picture (*.svg)", "PDF document (*.pdf)", "PNG image (*.png)" }));
    QCOMPARE(
        dialog->selectedFiles().value(0), QDir::current().filePath(QStringLiteral("graph.svg")));
    dialog->setDirectory(m_scratch->path());
    dialog->selectNameFilter(QStringLiteral("PNG image (*.png)"));
    emit dialog->filterSelected(QStringLiteral("PNG image (*.png)"));
    dialog->selectFile(QStringLiteral("worksheet"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept")); // as its Save button does

    auto *resolution = m_window->findChild<QInputDialog *>(QStringLiteral("pngResolutionDialog"));
    QVERIFY(resolution);
    QTRY_VERIFY(resolution->isVisible());
    QCOMPARE(resolution->intValue(), GraphPicture::defaultDotsPerInch);
    QVERIFY(!QFileInfo::exists(m_scratch->filePath(QStringLiteral("worksheet.png"))));
    resolution->setIntValue(GraphPicture::screenDotsPerInch);
    resolution->accept();
    const QString written = m_scratch->filePath(QStringLiteral("worksheet.png"));
    QTRY_VERIFY(QFileInfo::exists(written));
    QCOMPARE(QImage(written).convertToFormat(QImage::Format_RGB32), picture());

    // The next time the dialog offers that file again.
    m_window->saveGraphAs();
    dialog = m_window->findChild<QFileDialog *>(QStringLiteral("saveGraphDialog"));
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->selectedFiles().value(0), written);
    dialog->reject();
}

void TestGraphPicture::windowTakesTheCommandLinesValues_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QList<int>>("positions"); // of sclA, sclB, sclC
    QTest::newRow("tenths the bars hold") << 1.0 << -3.0 << 2.0 << QList<int> { -10, 30, -20 };
    QTest::newRow("limits of the bars") << 99.9 << -99.9 << 0.0 << QList<int> { -999, 999, 0 };
    // A value no bar position gives is taken as if typed into its box: its bar stays.
    QTest::newRow("values only a box holds")
        << 0.25 << 1e300 << -100.0 << QList<int> { -10, -10, -10 };
}

// The coefficients set the bars where the bars can show them, so that moving one bar afterwards
// keeps the other two coefficients, as after a student's own moves.
void TestGraphPicture::windowTakesTheCommandLinesValues()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QList<int>, positions);
    setGraph(a, b, c, 0.5);
    QCOMPARE(m_window->a(), a);
    QCOMPARE(m_window->b(), b);
    QCOMPARE(m_window->c(), c);
    QCOMPARE(m_window->rangeScale(), 0.5);
    const char *const bars[] = { "sclA", "sclB", "sclC" };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_window->findChild<QScrollBar *>(QLatin1String(bars[i]))->value(), positions[i]);
    // The roots and factors beside the graph are those of the values.
    const RootsAndFactors texts = RootsAndFactors::compute(a, b, c);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblXP"))->text(), texts.firstRoot);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblFctr"))->text(), texts.factors);

    // The marks --show names are the graph menu's check marks.
    m_window->setGraphMarks(true, false, true);
    const GraphOverlays &overlays = m_window->graphOverlays();
    QVERIFY(overlays.vertexAndAxis && !overlays.roots && overlays.yIntercept);
    for (const auto &[name, checked] : { std::pair { "showVertex", true },
             std::pair { "showRoots", false }, std::pair { "showIntercept", true } })
        QCOMPARE(m_window->findChild<QAction *>(QLatin1String(name))->isChecked(), checked);

    auto *barC = m_window->findChild<QScrollBar *>(QStringLiteral("sclC"));
    if (positions[2] == -10)
        return; // c is the box's: the next move of a bar brings back the bars' values
    barC->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(m_window->a(), a);
    QCOMPARE(m_window->b(), b);
    QCOMPARE(m_window->c(), c - 1);
}

QTEST_MAIN(TestGraphPicture)
#include "tst_graphpicture.moc"
