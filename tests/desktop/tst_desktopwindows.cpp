#include "tests/desktop/desktopsession.h"
#include <QApplication>
#include <QTest>
class TestDesktopWindows : public QObject {
    Q_OBJECT
public:
    explicit TestDesktopWindows(const DesktopSession &desktop)
        : m_desktop(desktop)
    {
    }
private slots:
    void init()
    {
        if (!m_desktop.isRunning())
            QSKIP(qPrintable(m_desktop.problem()));
    }
    void nothing() { }

private:
    const DesktopSession &m_desktop;
};
PX_DESKTOP_TEST_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
