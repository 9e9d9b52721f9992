// The explorer window at twice the standard pixel density (QT_SCALE_FACTOR=2): the layout
// keeps its proportions, and the pictures are drawn at the device's resolution rather than as
// standard-density bitmaps scaled up.

#include "explorer/px21.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// A bitmap drawn at the standard density and doubled consists of 2 × 2 blocks of one colour.
// Drawing at the device's resolution leaves edges inside such blocks; count the blocks that
// have one.
int blocksWithFinerDetail(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutKeepsItsProportions();
    void picturesAreDrawnAtDeviceResolution_data();
    void picturesAreDrawnAtDeviceResolution();
    void axisIsTwoSharpDevicePixels();

private:
    template<class T = QWidget> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }

    std::unique_ptr<PX21> m_window;
};

void TestHighDpi::init()
{
    m_window = std::make_unique<PX21>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestHighDpi::cleanup()
{
    m_window.reset();
}

// The layout is in device-independent pixels: the same numbers at every density, so every
// proportion stays, with twice as many device pixels in each direction.
void TestHighDpi::layoutKeepsItsProportions()
{
    QCOMPARE(m_window->devicePixelRatio(), 2.0);
    QCOMPARE(m_window->frameGeometry(), QRect(0, 0, 640, 453));
    QCOMPARE(control("picPlot")->geometry(), QRect(8, 8, 201, 200));
    QCOMPARE(control("picTitle")->geometry(), QRect(392, 320, 241, 81));
    QCOMPARE(control("txtA")->geometry(), QRect(36, 250, 41, 21));
    QCOMPARE(control("txtA")->font().pixelSize(), 11);
    QCOMPARE(control("lblIntro")->font().pixelSize(), 13);
}

void TestHighDpi::picturesAreDrawnAtDeviceResolution_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("withChildren");
    // The graph and the title are the boxes' own drawings; the formula is made of labels and
    // strokes laid into its box.
    QTest::newRow("graph") << "picPlot" << false;
    QTest::newRow("title panel") << "picTitle" << false;
    QTest::newRow("formula") << "picRoots" << true;
}

void TestHighDpi::picturesAreDrawnAtDeviceResolution()
{
    QFETCH(QString, control);
    QFETCH(bool, withChildren);
    auto *box = m_window->findChild<PictureBox *>(control);
    QVERIFY(box);
    box->show(); // the formula is hidden until "Roots" is explained

    QImage painted(box->size() * 2, QImage::Format_RGB32);
    painted.setDevicePixelRatio(2);
    static_cast<QWidget *>(box)->render(&painted, QPoint(), QRegion(),
        withChildren ? QWidget::RenderFlags(QWidget::DrawChildren) : QWidget::RenderFlags());
    QVERIFY2(blocksWithFinerDetail(painted) > 20, "the picture looks like a doubled bitmap");
}

// The x axis of the graph: one pixel at the standard density, two device pixels here, white
// on navy with nothing blurred in between.
void TestHighDpi::axisIsTwoSharpDevicePixels()
{
    const QImage graph = control("picPlot")->grab().toImage();
    // Between the ticks at x = 1 and x = 2 of the equation, clear of the curve and the labels.
    const int x = 2 * 115;
    const QRgb white = qRgb(255, 255, 255);
    const QRgb navy = qRgb(0, 0, 128);
    QCOMPARE(QColor(graph.pixel(x, 199)), QColor(navy));
    QCOMPARE(QColor(graph.pixel(x, 200)), QColor(white));
    QCOMPARE(QColor(graph.pixel(x, 201)), QColor(white));
    QCOMPARE(QColor(graph.pixel(x, 202)), QColor(navy));
}

int main(int argc, char **argv)
{
    // Set before the application exists: the scale factor is read when it starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
