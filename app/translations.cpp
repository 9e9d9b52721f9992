// SPDX-License-Identifier: MIT
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Where the build compiles the program's translations in, as parabolix-studio_<language>.qm.
constexpr char16_t ownFolder[] = u":/i18n";
constexpr char16_t ownPrefix[] = u"parabolix-studio_";

QPointer<QTranslator> ownTranslator;
QPointer<QTranslator> qtTranslator;

void removeInstalled()
{
    for (QPointer<QTranslator> *translator : { &ownTranslator, &qtTranslator }) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete translator->data();
        }
    }
}

// "en", "en-GB", "en_US" and the C locale: the texts as written.
bool isEnglish(const QString &language)
{
    return language == u"C" || language == u"en" || language.startsWith(u"en-")
        || language.startsWith(u"en_");
}

} // namespace

namespace Translations {

QString install(const QLocale &locale)
{
    removeInstalled();
    for (QString language : locale.uiLanguages()) {
        if (isEnglish(language))
            break;
        // "de-AT" is looked for as parabolix-studio_de_AT.qm, then parabolix-studio_de.qm.
        language.replace(u'-', u'_');
        auto *own = new QTranslator(QCoreApplication::instance());
        if (!own->load(QString::fromUtf16(ownPrefix) + language, QString::fromUtf16(ownFolder))) {
            delete own;
            continue;
        }
        ownTranslator = own;
        QCoreApplication::installTranslator(own);
        const QString found = own->language();
        // Qt's own texts in the same language, so that a window never mixes two. Without Qt's
        // translations installed they stay English, as the program's own would.
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + found,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qtTranslator = qt;
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        return found;
    }
    return QStringLiteral("en");
}

NumberText::DecimalMark decimalMark(const QString &language)
{
    static const QStringList commaLanguages { QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("es") };
    return commaLanguages.contains(language) ? NumberText::DecimalMark::PointOrComma
                                             : NumberText::DecimalMark::Point;
}

} // namespace Translations
