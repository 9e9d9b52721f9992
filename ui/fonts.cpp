// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QStringList>

#include <cmath>

namespace {

// The faces the package installs come first: the fixed layout is measured with them, and the
// toolkit then takes them at once instead of searching its fallbacks for MS Sans Serif or MS
// Serif, which a Linux desktop lacks. Those faces, in which the layout was drawn, and the other
// close substitutes follow, for a machine without the Liberation fonts.
const QStringList &sansFamilies()
{
    static const QStringList families {
        QStringLiteral("Liberation Sans"),
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"),
        QStringLiteral("Arimo"),
    };
    return families;
}

const QStringList &serifFamilies()
{
    static const QStringList families {
        QStringLiteral("Liberation Serif"),
        QStringLiteral("MS Serif"),
        QStringLiteral("Times New Roman"),
        QStringLiteral("Tinos"),
    };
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
    // hinting of the Windows desktop the layout was drawn on, which the substitutes' own
    // instructions reproduce.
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
