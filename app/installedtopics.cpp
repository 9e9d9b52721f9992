// SPDX-License-Identifier: MIT
#include "app/installedtopics.h"

#include "help/helptopics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

// Gives the message a tr() of its own, under the translation context InstalledTopics, because the
// functions of a namespace have none.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(InstalledTopics)

public:
    static QString notInstalled(const QString &name, const QString &folder)
    {
        return tr("%1: no help topics are installed in %2; the help window reads pxhelp in "
                  "the current folder.\n")
            .arg(name, folder);
    }
};

} // namespace

namespace InstalledTopics {

bool requested(int argc, char *argv[])
{
    // Starts at 1 to pass over the program's name; only an exact match counts, so
    // "--installed-topics=de" does not.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

QString folder(const QString &language)
{
    // "de_DE" and "de" both have their topics in "de".
    const QString code = QLocale(language).name().section(u'_', 0, 0);
    // The path from the bin folder is relative unless the data folder was configured absolute.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(PX_TOPICS_FROM_BINDIR) + u'/' + code));
}

bool enter(const QString &language)
{
    // The file is checked before the folder is entered, so a folder without topics never becomes
    // the working folder. A failed change moves on to English too; for "en" itself the same folder
    // is simply tried twice.
    for (const QString &candidate : { language, QStringLiteral("en") }) {
        const QString path = folder(candidate);
        if (QFileInfo(QDir(path).filePath(QString::fromLatin1(HelpTopics::fileName))).isFile()
            && QDir::setCurrent(path))
            return true;
    }
    // Names the folder of the language asked for, even though the English one was tried last.
    const QString message = Texts::notInstalled(
        QCoreApplication::applicationName(), QDir::toNativeSeparators(folder(language)));
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return false;
}

} // namespace InstalledTopics
