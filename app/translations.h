#pragma once

#include <QLocale>
#include <QString>

// The program in the user's language. Its own texts come from the translations compiled into
// it, Qt's own texts (the standard buttons, the context menus of the boxes) from Qt's installed
// translations, both in the first of the user's languages that the program speaks. English is
// the language the texts are written in and needs no translation; a desktop in a language the
// program does not speak gets English. Numbers are not touched: they keep the program's own
// notation, a point before the decimals, in every language.
namespace Translations {

// Installs the translators for the first of the locale's user-interface languages (the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the toolkit reads them) that the
// program is translated into, looking no further than the first English one. Replaces what an
// earlier call installed. Returns the language in force: "de", "fr", "es", or "en".
QString install(const QLocale &locale = QLocale());

} // namespace Translations
