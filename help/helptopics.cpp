// SPDX-License-Identifier: MIT
#include "help/helptopics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

// The sentences the help-topics window shows when the file gave trouble, in one place. Each
// breaks its line after the colon, so that the message stays about as narrow as the window.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(HelpTopics)

public:
    static QString cannotRead(const QString &name, const QString &reason)
    {
        return tr("The help topics file \"%1\" could not be read:\n%2.").arg(name, reason);
    }
    static QString isFolder(const QString &name)
    {
        return tr("The help topics file \"%1\" could not be read:\na folder of that name is "
                  "in its place.")
            .arg(name);
    }
    static QString notOrdinaryFile(const QString &name)
    {
        return tr("The help topics file \"%1\" could not be read:\nit is not an ordinary file.")
            .arg(name);
    }
    static QString danglingLink(const QString &name)
    {
        return tr("The help topics file \"%1\" could not be read:\nit is a link to a file "
                  "that does not exist.")
            .arg(name);
    }
    static QString readStopped(const QString &name, const QString &reason)
    {
        return tr("The help topics file \"%1\" could not be read to its end:\n%2.")
            .arg(name, reason);
    }
    static QString cannotCreate(const QString &name, const QString &reason)
    {
        return tr("The help topics file \"%1\" is missing and could not be created:\n%2.")
            .arg(name, reason);
    }
    static QString unknownReason() { return tr("the system gave no reason"); }
};

// An error string of the system ("Permission denied") as the end of a sentence.
QString reasonOf(const QIODevice &device)
{
    QString reason = device.errorString().trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return Texts::unknownReason();
    if (reason.size() > 1 && reason.at(0).isUpper() && !reason.at(1).isUpper())
        reason[0] = reason.at(0).toLower();
    return reason;
}

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F. The five positions it leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value, as Windows decodes them.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// The lines of one file as entries, decoded as the file turns out to be: UTF-8 as long as every
// line read so far is valid UTF-8, code page 1252 for all of them from the first line that is
// not. Line ends are single bytes in both, and no UTF-8 sequence holds one, so each line decodes
// on its own. A file that starts with a byte order mark is UTF-8 throughout.
class EntryDecoder {
public:
    void setUtf8Marked() { m_marked = true; }

    void add(QByteArrayView line)
    {
        if (!m_ansi) {
            QString text = m_utf8(line);
            if (m_marked || !m_utf8.hasError()) {
                m_entries.append(std::move(text));
                return;
            }
            // The lines before were valid UTF-8, so they give back their bytes exactly.
            m_ansi = true;
            for (QString &earlier : m_entries)
                earlier = HelpTopics::fromWindows1252(earlier.toUtf8());
        }
        m_entries.append(HelpTopics::fromWindows1252(line));
    }

    QStringList takeEntries() { return std::move(m_entries); }

private:
    // Stateless: a sequence cut off by the end of a line is an error of that line. A byte order
    // mark inside the file is a character like any other.
    QStringDecoder m_utf8 { QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom };
    QStringList m_entries;
    bool m_marked = false;
    bool m_ansi = false;
};

// What reading the file by name came to.
enum class Outcome { Read, Missing, Failed };

Outcome readExisting(const QString &path, const QString &name, HelpTopics::LoadResult &result)
{
    // A folder, a pipe or a device of that name is not opened: a pipe would wait for a writer
    // and a device might never end.
    const QFileInfo before(path);
    if (before.isDir()) {
        result.problem = Texts::isFolder(name);
        return Outcome::Failed;
    }
    if (before.exists() && !before.isFile()) {
        result.problem = Texts::notOrdinaryFile(name);
        return Outcome::Failed;
    }

    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        result = HelpTopics::readTopics(file, name);
        file.close();
        return Outcome::Read;
    }

    const QFileInfo after(path);
    if (after.isDir())
        result.problem = Texts::isFolder(name);
    else if (after.exists())
        result.problem = Texts::cannotRead(name, reasonOf(file));
    else if (after.isSymLink())
        result.problem = Texts::danglingLink(name);
    else
        return Outcome::Missing;
    return Outcome::Failed;
}

} // namespace

namespace HelpTopics {

QStringView subjectField(QStringView entry)
{
    // Count characters, so that a surrogate pair is one character of the field.
    qsizetype end = 0;
    for (int characters = 0; characters < subjectWidth && end < entry.size(); ++characters) {
        if (entry.at(end).isHighSurrogate() && end + 1 < entry.size()
            && entry.at(end + 1).isLowSurrogate())
            end += 2;
        else
            end += 1;
    }
    return entry.first(end);
}

Entry splitEntry(QStringView entry)
{
    const QStringView field = subjectField(entry);
    QStringView subject = field;
    while (subject.endsWith(u' '))
        subject.chop(1);
    return { subject.toString(), entry.sliced(field.size()).toString() };
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? cp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

TopicOrder::TopicOrder(const QLocale &locale)
    : m_collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void sortEntries(QStringList &entries, const TopicOrder &order)
{
    // The collator compares in place: sort keys for every line would cost about twice the
    // file's size in memory and, built in full for each line, take longer than the comparisons
    // they save.
    std::sort(entries.begin(), entries.end(), std::cref(order));
}

LoadResult readTopics(QIODevice &device, const QString &displayName)
{
    constexpr qsizetype chunk = 256 * 1024;
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    EntryDecoder decoder;
    QByteArray pending; // the bytes read and not yet part of a complete line
    qsizetype scanned = 0; // how many of them are known to hold no line end
    bool atStart = true;
    bool afterCr = false; // the last line ended with CR, so an LF that follows belongs to it
    bool complete = true;
    for (;;) {
        const qsizetype had = pending.size();
        pending.resize(had + chunk);
        const qint64 got = device.read(pending.data() + had, chunk);
        pending.resize(had + std::max<qint64>(got, 0));
        const bool atEnd = got <= 0;
        if (got < 0)
            complete = false;

        if (atStart) {
            if (pending.size() < byteOrderMark.size() && !atEnd)
                continue;
            if (pending.startsWith(byteOrderMark)) {
                pending.remove(0, byteOrderMark.size());
                decoder.setUtf8Marked();
            }
            atStart = false;
        }

        const char *bytes = pending.constData();
        const qsizetype size = pending.size();
        qsizetype lineStart = 0;
        if (afterCr && size > 0) {
            afterCr = false;
            if (bytes[0] == '\n')
                lineStart = 1;
        }
        for (qsizetype i = std::max(lineStart, scanned); i < size; ++i) {
            if (bytes[i] != '\r' && bytes[i] != '\n')
                continue;
            decoder.add(QByteArrayView(bytes + lineStart, i - lineStart));
            if (bytes[i] == '\r') {
                if (i + 1 == size)
                    afterCr = true;
                else if (bytes[i + 1] == '\n')
                    ++i;
            }
            lineStart = i + 1;
        }
        pending.remove(0, lineStart);
        scanned = pending.size();
        if (atEnd)
            break;
    }

    LoadResult result;
    // A line cut short by a failure is not one of the file's lines.
    if (complete && !pending.isEmpty())
        decoder.add(pending);
    if (!complete)
        result.problem = Texts::readStopped(displayName, reasonOf(device));
    result.entries = decoder.takeEntries();
    sortEntries(result.entries);
    return result;
}

bool createEmptyFile(const QString &path, QString *reason)
{
    // NewOnly opens with O_CREAT | O_EXCL, which fails on anything of that name, a dangling
    // link included, and never follows a link.
    QFile created(path);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        created.close();
        return true;
    }
    if (reason)
        *reason = reasonOf(created);
    return false;
}

LoadResult load(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    LoadResult result;
    if (readExisting(path, name, result) != Outcome::Missing)
        return result;

    QString reason;
    if (createEmptyFile(path, &reason))
        return result;
    // Something took the name since the attempt to read: read that instead, once.
    const QFileInfo now(path);
    if ((now.exists() || now.isSymLink()) && readExisting(path, name, result) != Outcome::Missing)
        return result;
    result.problem = Texts::cannotCreate(name, reason);
    return result;
}

} // namespace HelpTopics
