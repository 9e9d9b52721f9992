#include "ui/fonts.h"

#include <QStringList>

#include <cmath>

namespace {

// The designed faces first, then their closest substitutes. The font system picks the first
// one installed when the text is first laid out; nothing is looked up before that, which keeps
// the font database out of the program's start.
const QStringList &sansFamilies()
{
    static const QStringList families {
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial"),
        QStringLiteral("Arimo"),
    };
    return families;
}

const QStringList &serifFamilies()
{
    static const QStringList families {
        QStringLiteral("MS Serif"),
        QStringLiteral("Liberation Serif"),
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
