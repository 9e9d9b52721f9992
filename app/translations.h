// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/numbertext.h"

#include <QLocale>
#include <QString>

// The program in the user's language. Its own texts come from the translations compiled into
// it, Qt's own texts (the standard buttons, the context menus of the boxes) from Qt's installed
// translations, both in the first of the user's languages that the program speaks. English is
// the language the texts are written in and needs no translation; a desktop in a language the
// program does not speak gets English. Numbers keep the program's own notation, a point
// before the decimals, in every language; only the reading of a typed number follows the
// language, which may write a comma there (decimalMark).
namespace Translations {

// Installs the translators for the first of the locale's user-interface languages (the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the toolkit reads them) that the
// program is translated into, looking no further than the first English one. Replaces what an
// earlier call installed. Returns the language in force: "de", "fr", "es", or "en".
QString install(const QLocale &locale = QLocale());

// What a user of the language, as install() returns it, may type before the decimals of a
// number: German, French and Spanish write a comma there, and their users type it, so a comma
// is a decimal mark as the point is; in English a comma separates thousands and ends the
// number. Decided by the language of the program's texts, not by the locale's number format,
// so that the boxes read what the texts around them write.
NumberText::DecimalMark decimalMark(const QString &language);

} // namespace Translations
