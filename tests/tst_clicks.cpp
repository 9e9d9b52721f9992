// SPDX-License-Identifier: MIT
// The click of the controls that are not buttons, a Label and a PictureBox alike: which mouse
// sequences and keys make one click, which make none, and which keys go on to the parent.

#include "ui/label.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

// The parent of the control under test: it counts the key presses the control passes on.
class KeyCountingParent : public QWidget {
public:
    int keysPassedOn = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keysPassedOn;
        event->accept();
    }
};

} // namespace

class TestClicks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mouseSequences_data();
    void mouseSequences();
    void keys_data();
    void keys();

private:
    std::unique_ptr<KeyCountingParent> m_parent;
    QWidget *m_control = nullptr;
    int m_clicks = 0;
};

void TestClicks::init()
{
    m_parent = std::make_unique<KeyCountingParent>();
    m_parent->resize(200, 100);
    m_clicks = 0;
    if (QString(QTest::currentDataTag()).startsWith(u"label")) {
        auto *label = new Label(QStringLiteral("Roots"), m_parent.get());
        connect(label, &Label::clicked, this, [this] { ++m_clicks; });
        m_control = label;
    } else {
        auto *box = new PictureBox(m_parent.get());
        connect(box, &PictureBox::clicked, this, [this] { ++m_clicks; });
        m_control = box;
    }
    m_control->setGeometry(10, 10, 80, 40);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
}

void TestClicks::cleanup()
{
    m_parent.reset();
    m_control = nullptr;
}

void TestClicks::mouseSequences_data()
{
    // Steps, one a word: p (press) or r (release), L or R (left or right button), i or o
    // (inside or outside the control, in its own coordinates).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("clicks");
    for (const char *control : { "label", "picture box" }) {
        const auto row = [control](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", control, name);
        };
        row("left press and release") << "pLi rLi" << 1;
        row("released outside") << "pLi rLo" << 0;
        row("two clicks in a row") << "pLi rLi pLi rLi" << 2;
        row("right button") << "pRi rRi" << 0;
        row("a right release between") << "pLi pRi rRi rLi" << 0;
        row("release without press") << "rLi" << 0;
    }
}

// What the toolkit delivers to a control that holds the mouse: every press and release, the
// release outside it included.
void TestClicks::mouseSequences()
{
    QFETCH(QString, steps);
    QFETCH(int, clicks);
    const QPoint inside(40, 20);
    const QPoint outside(120, 60);
    Qt::MouseButtons held;
    for (const QString &step : steps.split(u' ')) {
        const Qt::MouseButton button = step[1] == u'L' ? Qt::LeftButton : Qt::RightButton;
        const QPoint at = step[2] == u'i' ? inside : outside;
        const bool press = step[0] == u'p';
        held = press ? held | button : held & ~button;
        QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
            m_control->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(m_control, &event);
    }
    QCOMPARE(m_clicks, clicks);
}

void TestClicks::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("clicks");
    for (const char *control : { "label", "picture box" }) {
        const auto row = [control](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", control, name);
        };
        row("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
        row("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
        row("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        row("held Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << 0;
        row("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false << 0;
        row("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << 0;
        row("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false << 0;
    }
}

// A click key is the control's own, held or not; any other key goes on to the parent.
void TestClicks::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, held);
    QFETCH(int, clicks);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), held);
    QCoreApplication::sendEvent(m_control, &event);
    QCOMPARE(m_clicks, clicks);
    const bool clickKey = clicks == 1 || held;
    QCOMPARE(m_parent->keysPassedOn, clickKey ? 0 : 1);
}

QTEST_MAIN(TestClicks)
#include "tst_clicks.moc"
