// SPDX-License-Identifier: MIT
#include "app/appicon.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTest>

// The window icon comes from the program's resources, which a static library drops silently
// when they are not linked in: every title-bar size is there and is the picture the desktop
// installs for that size, the small ones drawn for their pixel grid rather than scaled down.
class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void eachSizeIsTheInstalledPicture_data();
    void eachSizeIsTheInstalledPicture();
};

void TestAppIcon::eachSizeIsTheInstalledPicture_data()
{
    QTest::addColumn<int>("size");
    for (const int size : { 16, 32, 48, 64 })
        QTest::addRow("%d", size) << size;
}

void TestAppIcon::eachSizeIsTheInstalledPicture()
{
    QFETCH(int, size);
    const QIcon icon = applicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QString path = QStringLiteral(PX_ICON_DIR "/%1x%1/apps/" PX_APP_ID ".png").arg(size);
    QImageReader reader(path, "png");
    const QImage installed = reader.read();
    QVERIFY2(!installed.isNull(), qPrintable(reader.errorString()));
    const QImage shown = icon.pixmap(size).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
