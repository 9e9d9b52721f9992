#include "help/helptopics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The sentences the help-topics window shows when the file gave trouble, in one place.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(HelpTopics)

public:
    static QString cannotRead(const QString &name, const QString &reason)
    {
        return tr("The help topics file \"%1\" could not be read: %2.").arg(name, reason);
    }
    static QString isFolder(const QString &name)
    {
        return tr("The help topics file \"%1\" could not be read: a folder of that name is in "
                  "its place.")
            .arg(name);
    }
    static QString notOrdinaryFile(const QString &name)
    {
        return tr("The help topics file \"%1\" could not be read: it is not an ordinary file.")
            .arg(name);
    }
    static QString danglingLink(const QString &name)
    {
        return tr("The help topics file \"%1\" could not be read: it is a link to a file that "
                  "does not exist.")
            .arg(name);
    }
    static QString readStopped(const QString &name, const QString &reason)
    {
        return tr("The help topics file \"%1\" could not be read to its end: %2.")
            .arg(name, reason);
    }
    static QString cannotCreate(const QString &name, const QString &reason)
    {
        return tr("The help topics file \"%1\" is missing and could not be created: %2.")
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

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no cut sequence.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int following;
        char32_t code;
        char32_t lowest;
        if ((lead & 0xE0) == 0xC0) {
            following = 1;
            code = lead & 0x1F;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2;
            code = lead & 0x0F;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3;
            code = lead & 0x07;
            lowest = 0x10000;
        } else {
            return false;
        }
        if (n - i <= following)
            return false;
        for (int k = 1; k <= following; ++k) {
            const unsigned next = p[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += following + 1;
    }
    return true;
}

// One line of a text, without its line end.
struct Line {
    qsizetype start;
    qsizetype length;
};

std::vector<Line> findLines(QStringView text)
{
    std::vector<Line> lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch != u'\r' && ch != u'\n')
            continue;
        lines.push_back({ start, i - start });
        if (ch == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back({ start, n - start });
    return lines;
}

// Simple case folding, one character for one, so a folded text keeps every offset of the
// original. Plain ASCII, by far the most common, is folded without a table.
QString foldCase(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    const char16_t *in = text.utf16();
    auto *out = reinterpret_cast<char16_t *>(folded.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = in[i];
        if (ch < 0x80) {
            out[i] = (ch >= u'A' && ch <= u'Z') ? char16_t(ch + 32) : ch;
        } else if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t wide = QChar::toCaseFolded(QChar::surrogateToUcs4(ch, in[i + 1]));
            const bool stayWide = QChar::requiresSurrogates(wide);
            out[i] = stayWide ? QChar::highSurrogate(wide) : ch;
            out[i + 1] = stayWide ? QChar::lowSurrogate(wide) : in[i + 1];
            ++i;
        } else {
            out[i] = char16_t(QChar::toCaseFolded(char32_t(ch)));
        }
    }
    return folded;
}

// The order of a sorted list box: by the folded keys; lines that differ only in letter case
// by the lines themselves, so that the order never depends on the order of the input.
bool comesBefore(QStringView keyA, QStringView a, QStringView keyB, QStringView b)
{
    const int byKey = keyA.compare(keyB);
    return byKey != 0 ? byKey < 0 : a.compare(b) < 0;
}

// The lines of a text, sorted. The whole text is folded at once and the lines are sorted as
// positions in it, so that no line needs a key of its own (100,000 lines load in about a
// tenth of a second).
QStringList sortedLines(QStringView text)
{
    const QString folded = foldCase(text);
    std::vector<Line> lines = findLines(text);
    std::sort(lines.begin(), lines.end(), [&](const Line &a, const Line &b) {
        return comesBefore(QStringView(folded).sliced(a.start, a.length),
            text.sliced(a.start, a.length), QStringView(folded).sliced(b.start, b.length),
            text.sliced(b.start, b.length));
    });
    QStringList entries;
    entries.reserve(qsizetype(lines.size()));
    for (const Line &line : lines)
        entries.append(text.sliced(line.start, line.length).toString());
    return entries;
}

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

Entry SplitHelpEntry(QStringView entry)
{
    const QStringView field = subjectField(entry);
    QStringView subject = field;
    while (subject.endsWith(u' '))
        subject.chop(1);
    return { subject.toString(), entry.sliced(field.size()).toString() };
}

QString decode(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    const bool byteOrderMark = view.startsWith("\xEF\xBB\xBF");
    if (byteOrderMark)
        view = view.sliced(3);
    if (byteOrderMark || isValidUtf8(view))
        return QString::fromUtf8(view);
    return fromWindows1252(view);
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    const std::vector<Line> found = findLines(text);
    lines.reserve(qsizetype(found.size()));
    for (const Line &line : found)
        lines.append(text.sliced(line.start, line.length).toString());
    return lines;
}

void sortEntries(QStringList &entries)
{
    struct Keyed {
        QString key;
        QString entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(entries.size()));
    for (QString &entry : entries)
        keyed.push_back({ foldCase(entry), std::move(entry) });
    std::sort(keyed.begin(), keyed.end(),
        [](const Keyed &a, const Keyed &b) { return comesBefore(a.key, a.entry, b.key, b.entry); });
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i] = std::move(keyed[size_t(i)].entry);
}

LoadResult readTopics(QIODevice &device, const QString &displayName)
{
    constexpr qint64 chunk = 64 * 1024;
    QByteArray bytes;
    if (!device.isSequential() && device.size() > 0)
        bytes.reserve(qsizetype(device.size()) + chunk);
    bool complete = true;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + chunk);
        const qint64 got = device.read(bytes.data() + had, chunk);
        bytes.resize(had + std::max<qint64>(got, 0));
        if (got < 0)
            complete = false;
        if (got <= 0)
            break;
    }

    LoadResult result;
    if (!complete) {
        // A line cut short by the failure is not one of the file's lines.
        const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        bytes.truncate(lastEnd + 1);
        result.problem = Texts::readStopped(displayName, reasonOf(device));
    }
    result.entries = sortedLines(decode(bytes));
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

LoadResult LoadHelpTopics(const QString &path)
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
