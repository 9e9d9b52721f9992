#include "app/appicon.h"
#include "ui/applicationstyle.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

// What the program avoids before its window maps, checked where it would creep back in: the
// image-format plug-ins that guessing a picture's format loads, and the fallback search for
// missing faces. The checks on loaded plug-ins read this process's own memory map, so they run
// first, before anything may have loaded one. Last, the icon's compiled-in pixels are compared
// with the PNGs the desktop installs.
class TestStartupCosts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconLoadsNoImagePlugins();
    void menuBarLoadsNoImagePlugins();
    void overflowPictureIsThereWhenDrawn();
    void installedFaceComesFirst_data();
    void installedFaceComesFirst();
    void iconPicturesAreTheInstalledOnes_data();
    void iconPicturesAreTheInstalledOnes();

private:
    static bool imagePluginLoaded();
};

namespace {

// The sizes of the window icon, as the desktop installs them.
constexpr int iconSizes[] = { 16, 32, 48, 64 };

} // namespace

bool TestStartupCosts::imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

void TestStartupCosts::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc/self/maps to see which plug-ins are loaded");
    QVERIFY2(!imagePluginLoaded(), "an image-format plug-in was loaded before the first check");
}

void TestStartupCosts::iconLoadsNoImagePlugins()
{
    const QIcon icon = applicationIcon();
    QVERIFY(!imagePluginLoaded());
    for (const int size : iconSizes) {
        QVERIFY2(
            icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QVERIFY(!icon.pixmap(size).isNull());
    }
}

void TestStartupCosts::menuBarLoadsNoImagePlugins()
{
    QApplication::setStyle(new ApplicationStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!imagePluginLoaded());
}

// The deferred picture is the style's own once asked for, whatever loading it takes then.
void TestStartupCosts::overflowPictureIsThereWhenDrawn()
{
    ApplicationStyle style;
    const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon own = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QImage drawn = deferred.pixmap(16).toImage();
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, own.pixmap(16).toImage());
    QCOMPARE(deferred.availableSizes(), own.availableSizes());
}

void TestStartupCosts::installedFaceComesFirst_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("sans") << Fonts::sans(8.25, false);
    QTest::newRow("sans bold") << Fonts::sans(8.25, true);
    QTest::newRow("serif") << Fonts::serif(24, true);
}

// The first family named is installed, and it is the face the text is drawn in.
void TestStartupCosts::installedFaceComesFirst()
{
    QFETCH(QFont, font);
    const QString first = font.families().value(0);
    if (!QFontDatabase::families().contains(first, Qt::CaseInsensitive))
        QSKIP("none of the program's faces or their substitutes is installed here");
    QCOMPARE(QFontInfo(font).family(), first);
    const QStringList families = font.families();
    QCOMPARE(QSet<QString>(families.begin(), families.end()).size(), families.size());
}

void TestStartupCosts::iconPicturesAreTheInstalledOnes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : iconSizes)
        QTest::addRow("%d", size) << size;
}

// The compiled-in pixels are those of the PNG the desktop installs for the same size, so the
// title bar and the launcher show the same picture.
void TestStartupCosts::iconPicturesAreTheInstalledOnes()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(PX_ICON_DIR "/%1x%1/apps/" PX_APP_ID ".png").arg(size);
    QImageReader reader(path, "png");
    const QImage installed = reader.read();
    QVERIFY2(!installed.isNull(), qPrintable(reader.errorString()));
    const QImage shown = applicationIcon().pixmap(size).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestStartupCosts)
#include "tst_startupcosts.moc"
