// SPDX-License-Identifier: MIT
// The picture box on its own: drawing in user coordinates lands on the pixels the coordinate
// window gives, the drawing stays through hiding and showing without being drawn again,
// coordinates the painter cannot hold are dropped, and its drawing painted anywhere else is the
// box's picture.

#include "ui/picturebox.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void userCoordinatesLandOnPixels_data();
    void userCoordinatesLandOnPixels();
    void drawingStaysWithoutRedrawing();
    void unrepresentableLinesAreDropped();
    void drawingPaintsAnywhere_data();
    void drawingPaintsAnywhere();

private:
    QImage picture() const { return m_box->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Lines are drawn unantialiased, so a line's pixels are exactly the drawing colour.
    int whiteIn(const QRect &area) const
    {
        return count(area, [](QRgb p) { return p == qRgb(255, 255, 255); });
    }
    // Text is antialiased, and a face may have no pixel of the pure drawing colour at this size:
    // count every pixel that is no longer the background.
    int inkIn(const QRect &area) const
    {
        return count(area, [](QRgb p) { return p != qRgb(0, 0, 128); });
    }
    template<typename Test> int count(const QRect &area, Test test) const
    {
        const QImage image = picture();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += test(image.pixel(x, y)) ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<PictureBox> m_box;
};

void TestPictureBox::init()
{
    // The plot's box: 201 x 200 pixels, white on navy, -100..100 on both axes.
    m_box = std::make_unique<PictureBox>();
    m_box->resize(201, 200);
    m_box->setBackColor(QColor(0, 0, 128));
    m_box->setForeColor(Qt::white);
    m_box->setScale(-100, -100, 200, 200);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestPictureBox::cleanup()
{
    m_box.reset();
}

void TestPictureBox::userCoordinatesLandOnPixels_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QRect>("pixels"); // all white, and nothing else is
    // x = 0 lies at 100.5 pixels, which goes to the right-hand pixel; y = 0 at 100.
    QTest::newRow("vertical through the origin")
        << QLineF(0, -100, 0, 100) << QRect(101, 0, 1, 200);
    QTest::newRow("horizontal through the origin")
        << QLineF(-100, 0, 100, 0) << QRect(0, 100, 201, 1);
    QTest::newRow("short tick") << QLineF(50, 5, 50, -5) << QRect(151, 95, 1, 11);
}

void TestPictureBox::userCoordinatesLandOnPixels()
{
    QFETCH(QLineF, line);
    QFETCH(QRect, pixels);
    m_box->clear();
    m_box->drawLine(line.x1(), line.y1(), line.x2(), line.y2());
    QCOMPARE(m_box->lineCount(), 1);
    QCOMPARE(whiteIn(pixels), pixels.width() * pixels.height());
    QCOMPARE(whiteIn(m_box->rect()), pixels.width() * pixels.height());
}

// Covering, minimizing and restoring repaint the box; its owner is never asked to draw again.
void TestPictureBox::drawingStaysWithoutRedrawing()
{
    m_box->clear();
    m_box->drawLine(-100, 0, 100, 0);
    m_box->setCurrentPosition(-100, -100);
    m_box->printText(QStringLiteral("1 Unit/Division"));
    const QImage drawn = picture();
    m_box->hide();
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    m_box->repaint();
    QCOMPARE(picture(), drawn);
    // The caption stands in the top-left corner, clear of the line through the middle.
    QVERIFY(inkIn(QRect(0, 0, 60, 14)) > 10);
    QCOMPARE(inkIn(QRect(0, 20, 201, 70)), 0);

    m_box->clear();
    QCOMPARE(m_box->lineCount(), 0);
    QCOMPARE(whiteIn(m_box->rect()), 0);
}

void TestPictureBox::unrepresentableLinesAreDropped()
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_box->clear();
    m_box->drawLine(0, 0, 10, infinity);
    m_box->drawLine(nan, 0, 10, 10);
    QCOMPARE(whiteIn(m_box->rect()), 0);
}

void TestPictureBox::drawingPaintsAnywhere_data()
{
    QTest::addColumn<bool>("inPixels");
    QTest::newRow("user coordinates") << false;
    QTest::newRow("pixels") << true;
}

// Painted into a rectangle of a larger image, the box's display list gives exactly the box's own
// pixels there, and nothing outside it.
void TestPictureBox::drawingPaintsAnywhere()
{
    QFETCH(bool, inPixels);
    if (inPixels)
        m_box->setScaleToPixels();
    m_box->clear();
    m_box->drawLine(-100, 0, 100, 0);
    m_box->drawLine(-50, -80, 60, 90);
    m_box->fillRect(20, 20, 30, 25);
    m_box->setForeColor(QColor(255, 255, 0));
    m_box->setCurrentPosition(-90, 40);
    m_box->printText(QStringLiteral("y = x² + x + 1"));
    m_box->drawLine(10, 10, 10, 90);

    QImage elsewhere(320, 300, QImage::Format_RGB32);
    elsewhere.fill(Qt::red);
    const QRect target(QPoint(57, 41), m_box->size());
    QPainter painter(&elsewhere);
    m_box->displayList().paint(painter, target, m_box->font());
    painter.end();
    QCOMPARE(elsewhere.copy(target), picture());
    int outside = 0;
    for (int y = 0; y < elsewhere.height(); ++y) {
        for (int x = 0; x < elsewhere.width(); ++x)
            outside += !target.contains(x, y) && elsewhere.pixel(x, y) != qRgb(255, 0, 0) ? 1 : 0;
    }
    QCOMPARE(outside, 0);
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
