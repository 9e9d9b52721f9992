// The printing library is loaded on the first print, not at start: this program links the
// windows but not the library, as the program does, and finds it where the program would.

#include "explorer/px21.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>

class TestPrintingModule : public QObject {
    Q_OBJECT

private slots:
    void loadedOnlyWhenPrinting();

private:
    static bool mapped(const char *library)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    }
};

void TestPrintingModule::loadedOnlyWhenPrinting()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc/self/maps to see which libraries are loaded");
    PX21 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!mapped("libQt6PrintSupport"));
    QVERIFY(!mapped("libpxprinting"));

    // The library's own answer shows that it was found and ran.
    window.findChild<QAction *>(QStringLiteral("mnPrint"))->trigger();
    const QList<QMessageBox *> messages = window.findChildren<QMessageBox *>();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first()->text(),
        QStringLiteral("There is no default printer, so the window was not printed."));
    QVERIFY(mapped("libpxprinting"));
    QVERIFY(mapped("libQt6PrintSupport"));
}

int main(int argc, char *argv[])
{
    // No print server is reachable, so there is no default printer.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QApplication app(argc, argv);
    TestPrintingModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printingmodule.moc"
