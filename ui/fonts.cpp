#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

QString firstInstalled(const QStringList &wanted, const QString &fallback)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return fallback;
}

QFont make(const QString &family, double points, bool bold)
{
    QFont font(family);
    // Points at 96 dpi: 8.25 pt is 11 pixels, 9.75 pt is 13, 24 pt is 32.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

namespace Fonts {

QString sansFamily()
{
    static const QString family = firstInstalled(
        { QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Arimo") },
        QStringLiteral("Sans Serif"));
    return family;
}

QString serifFamily()
{
    static const QString family
        = firstInstalled({ QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                             QStringLiteral("Times New Roman"), QStringLiteral("Tinos") },
            QStringLiteral("Serif"));
    return family;
}

QFont sans(double points, bool bold)
{
    return make(sansFamily(), points, bold);
}

QFont serif(double points, bool bold)
{
    return make(serifFamily(), points, bold);
}

} // namespace Fonts
