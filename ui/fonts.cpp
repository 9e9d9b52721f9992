#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

// The list with its first installed face moved to the front, the others kept behind it as
// fallbacks. The font system would find that face by itself, but only after working out the
// fallbacks of every missing face before it, once for each style of the text; here the
// installed faces are listed once. (Where the database is being filled on another thread at
// start-up, this waits for it.)
QStringList installedFirst(QStringList families)
{
    const QStringList installed = QFontDatabase::families();
    for (qsizetype i = 0; i < families.size(); ++i) {
        if (installed.contains(families.at(i), Qt::CaseInsensitive)) {
            families.move(i, 0);
            break;
        }
    }
    return families;
}

// The designed faces first, then their closest substitutes.
const QStringList &sansFamilies()
{
    static const QStringList families = installedFirst({
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial"),
        QStringLiteral("Arimo"),
    });
    return families;
}

const QStringList &serifFamilies()
{
    static const QStringList families = installedFirst({
        QStringLiteral("MS Serif"),
        QStringLiteral("Liberation Serif"),
        QStringLiteral("Times New Roman"),
        QStringLiteral("Tinos"),
    });
    return families;
}

QFont make(const QStringList &families, QFont::StyleHint hint, double points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    // Points at 96 dpi: 8.25 pt is 11 pixels, 9.75 pt is 13, 24 pt is 32.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    // Hinting changes the width of a text. The layout is fixed, so the hinting is too: the full
    // hinting of the designed desktop, which the substitutes' own instructions reproduce. It
    // also spares each face the auto-hinter's analysis that the light hinting many desktops
    // choose runs when a face is first used: about 50 KiB and 0.2 ms for each face.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

namespace Fonts {

QFont sans(double points, bool bold)
{
    return make(sansFamilies(), QFont::SansSerif, points, bold);
}

QFont serif(double points, bool bold)
{
    return make(serifFamilies(), QFont::Serif, points, bold);
}

} // namespace Fonts
