// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// The sentences that tell the user how a print went, in the user's language. The page and the
// print job say them under one translation context, "Printing", which each call site names in
// its QT_TRANSLATE_NOOP for the translators' tools.
namespace PrintingTexts {

inline QString sentence(const char *text)
{
    return QCoreApplication::translate("Printing", text);
}

} // namespace PrintingTexts
