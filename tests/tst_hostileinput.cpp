// SPDX-License-Identifier: MIT
// Hostile input for the coefficient boxes of the explorer window, typed key by key or pasted
// with Ctrl+V into the real window, then applied with Enter: what the box holds before Enter,
// what it shows after, the coefficient that results, and that the roots, the factors and the
// graph still belong to finite coefficients.

#include "explorerdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>
#include <memory>

namespace {

constexpr double largest = std::numeric_limits<double>::max();

} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enterAppliesWhatCanBeRead_data();
    void enterAppliesWhatCanBeRead();
    void typedTabMovesOnToTheNextBox();
    void extremesTogetherAtEveryZoom();

private:
    void checkWholeWindow();

    std::unique_ptr<ExplorerWindow> m_window;
    std::unique_ptr<ExplorerDriver> m_driver;
};

void TestHostileInput::init()
{
    m_window = std::make_unique<ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_driver = std::make_unique<ExplorerDriver>(*m_window);
}

void TestHostileInput::cleanup()
{
    m_driver.reset();
    m_window.reset();
}

// Finite coefficients, roots, factors and graph of the same coefficients, and a window that
// still paints.
void TestHostileInput::checkWholeWindow()
{
    QCOMPARE(m_driver->brokenChain(), QString());
    QCOMPARE(m_driver->brokenPopup(), QString());
    QCOMPARE(m_driver->brokenFocus(), QString());
    const QImage shot = m_window->centralWidget()->grab().toImage();
    QVERIFY(!shot.isNull());
}

void TestHostileInput::enterAppliesWhatCanBeRead_data()
{
    QTest::addColumn<int>("box"); // 0, 1, 2 for txtA, txtB, txtC
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("inBox"); // what the box holds just before Enter
    QTest::addColumn<QString>("shown"); // and after it
    QTest::addColumn<double>("value");

    const QString same; // the box holds the input as it came
    const QString nul(QChar(0));
    const struct {
        const char *name;
        int box;
        QString input;
        bool pasted;
        QString inBox;
        const char *shown;
        double value;
    } rows[] = {
        { "400 digits", 0, QString(400, u'9'), false, same, " 1.79769313486232E+308", largest },
        { "400 digits, leading zeros", 1, QString(399, u'0') + u'7', false, same, "+ 7", 7 },
        { "400 decimals below one", 2, u'.' + QString(399, u'0') + u'1', false, same, "+ 0", 0 },
        { "1e309", 1, "1e309", false, same, "+ 1.79769313486232E+308", largest },
        { "-1e309", 2, "-1e309", false, same, "- 1.79769313486232E+308", -largest },
        { "-1e-400", 2, "-1e-400", false, same, "+ 0", 0 },
        // Below the normal doubles a value has fewer exact digits than the 15 the box shows.
        { "1e-310, below the normal doubles", 0, "1e-310", false, same, " 9.99999999999997E-311",
            1e-310 },
        { "huge exponent", 1, "1e99999999999999999999", false, same, "+ 1.79769313486232E+308",
            largest },
        { "nan", 0, "nan", false, same, " 0", 0 },
        { "inf", 1, "inf", false, same, "+ 0", 0 },
        { "-inf", 2, "-inf", false, same, "+ 0", 0 },
        { "-0", 0, "-0", false, same, " 0", 0 },
        { "1e", 2, "1e", false, same, "+ 1", 1 },
        { "+-3", 0, "+-3", false, same, " 0", 0 },
        { "..5", 1, "..5", false, same, "+ 0", 0 },
        { "10,000 digits pasted", 2, u'-' + QString(9999, u'9'), true, same,
            "- 1.79769313486232E+308", -largest },
        { "10,000 characters pasted, blanks between two digits", 1,
            u'2' + QString(9998, u' ') + u'5', true, same, "+ 25", 25 },
        // A box holds at most 32,767 characters; the rest of a paste is dropped.
        { "40,000 digits pasted", 0, QString(40000, u'1'), true, QString(32767, u'1'),
            " 1.79769313486232E+308", largest },
        // The digits of other scripts are no digits: the reading stops at them. Full-width
        // digits, signs and points are the ASCII ones in another form, and the minus sign of
        // typeset texts is a minus.
        { "Arabic-Indic digits", 0, QString::fromUtf8("\u0661\u0662\u0663"), false, same, " 0", 0 },
        { "Arabic-Indic digit after an ASCII one", 1, QString::fromUtf8("4\u0662"), false, same,
            "+ 4", 4 },
        { "full-width digits", 2, QString::fromUtf8("\uff11\uff12\uff13"), false, same, "+ 123",
            123 },
        { "full-width negative decimal", 0, QString::fromUtf8("\uff0d\uff11\uff0e\uff15"), false,
            same, "- 1.5", -1.5 },
        { "minus sign pasted", 1, QString::fromUtf8("\u22122.5"), true, same, "- 2.5", -2.5 },
        // Typed, control characters never reach the text; pasted, they do, and stop the reading.
        { "control characters typed", 0,
            "1\x07\x1b\x7f"
            "2",
            false, "12", " 12", 12 },
        { "control characters pasted", 1,
            "1\x07\x1b"
            "2",
            true, same, "+ 1", 1 },
        { "NUL pasted", 2, u'5' + nul + u'6', true, same, "+ 5", 5 },
        // The box keeps a pasted line break; like every blank it is skipped by the reading.
        { "line break pasted", 0, "1\n2", true, same, " 12", 12 },
        { "CR LF pasted", 1, "3\r\n4", true, same, "+ 34", 34 },
        { "tab pasted", 2, "1\t2", true, same, "+ 12", 12 },
        { "line separator pasted", 0, QString::fromUtf8("1\u20282"), true, same, " 1", 1 },
        // A no-break space is a blank in another form, skipped as every blank is.
        { "no-break space pasted", 1, QString::fromUtf8("1\u00a02"), true, same, "+ 12", 12 },
        { "emoji typed", 2, QString::fromUtf8("\U0001F600"), false, same, "+ 0", 0 },
        { "emoji between digits", 0, QString::fromUtf8("7\U0001F6008"), false, same, " 7", 7 },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << row.box << row.input << row.pasted
                                << (row.inBox.isNull() ? row.input : row.inBox)
                                << QString::fromUtf8(row.shown) << row.value;
    }
}

void TestHostileInput::enterAppliesWhatCanBeRead()
{
    QFETCH(int, box);
    QFETCH(QString, input);
    QFETCH(bool, pasted);
    QFETCH(QString, inBox);
    QFETCH(QString, shown);
    QFETCH(double, value);

    QLineEdit *target = m_driver->box(box);
    QVERIFY(m_driver->activate());
    ExplorerDriver::clickAndSelectAll(target);
    QCOMPARE(QApplication::focusWidget(), target);
    if (pasted)
        ExplorerDriver::paste(input);
    else
        ExplorerDriver::typeText(input);
    QCOMPARE(target->text(), inBox);
    // Nothing is applied before Enter.
    QCOMPARE(m_driver->coefficient(box), 1.0);

    ExplorerDriver::keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
    QCOMPARE(target->text(), shown);
    QVERIFY2(m_driver->coefficient(box) == value, qPrintable(m_driver->coefficients()));
    QCOMPARE(target->text(), m_driver->expectedBoxText(box));
    checkWholeWindow();

    // What the box shows is what it gives back: Enter again changes nothing that is shown.
    ExplorerDriver::keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
    QCOMPARE(target->text(), shown);
    for (int other = 0; other < 3; ++other) {
        QCOMPARE(m_driver->bar(other)->value(), -10);
        if (other == box)
            continue;
        QCOMPARE(m_driver->coefficient(other), 1.0);
        QCOMPARE(m_driver->box(other)->text(), m_driver->expectedBoxText(other));
    }
    checkWholeWindow();
}

// Tab leaves the box for the next one in the Tab order (c, then b), which selects its text:
// leaving c applies what was typed there, as Enter would; the rest of the typing replaces b,
// and Enter applies it there.
void TestHostileInput::typedTabMovesOnToTheNextBox()
{
    QVERIFY(m_driver->activate());
    ExplorerDriver::clickAndSelectAll(m_driver->box(2));
    ExplorerDriver::typeText(QStringLiteral("7\t2"));
    QCOMPARE(QApplication::focusWidget(), m_driver->box(1));
    ExplorerDriver::keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
    QCOMPARE(m_driver->box(2)->text(), QStringLiteral("+ 7"));
    QCOMPARE(m_window->c(), 7.0);
    QCOMPARE(m_driver->box(1)->text(), QStringLiteral("+ 2"));
    QCOMPARE(m_window->b(), 2.0);
    checkWholeWindow();
}

// Every pairing of the extremes a box can hold, the largest doubles, the smallest subnormal,
// a value whose square overflows, zero, at the closest and the farthest zoom and in between.
void TestHostileInput::extremesTogetherAtEveryZoom()
{
    const QString values[]
        = { QStringLiteral("1e309"), QStringLiteral("-1e309"), QStringLiteral("5e-324"),
              QStringLiteral("-1.5e154"), QStringLiteral("0"), QStringLiteral("1") };
    auto *zoomIn = m_driver->find<QPushButton>("btnZoomIn");
    auto *zoomOut = m_driver->find<QPushButton>("btnZoomOut");
    QVERIFY(m_driver->activate());
    for (int zoomStep = 0; zoomStep < 3; ++zoomStep) {
        // The closest zoom, then the start's, then the farthest.
        QPushButton *button = zoomStep == 0 ? zoomIn : zoomOut;
        const double target = zoomStep == 0 ? PlotSampling::minScale
            : zoomStep == 1                 ? 1.0
                                            : PlotSampling::maxScale;
        for (int clicks = 0; clicks < 300 && m_window->rangeScale() != target; ++clicks)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_window->rangeScale(), target);

        for (const QString &a : values) {
            for (const QString &b : values) {
                for (const QString &c : values) {
                    const QString *const typed[] = { &a, &b, &c };
                    for (int box = 0; box < 3; ++box) {
                        ExplorerDriver::clickAndSelectAll(m_driver->box(box));
                        ExplorerDriver::typeText(*typed[box]);
                        ExplorerDriver::keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
                        QCOMPARE(m_driver->box(box)->text(), m_driver->expectedBoxText(box));
                    }
                    const QString broken = m_driver->brokenChain();
                    QVERIFY2(broken.isEmpty(),
                        qPrintable(QStringLiteral("%1, %2, %3 at zoom %4: %5")
                                       .arg(a, b, c)
                                       .arg(target)
                                       .arg(broken)));
                }
            }
        }
        checkWholeWindow();
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
