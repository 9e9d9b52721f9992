// Fuzz target for the help-topics file: decoding, line splitting, sorting, the split of an
// entry into subject and text, and the loading of a real file.
//
// The input is the bytes of a "pxhelp" file, any bytes at all.
//
// Invariants, each checked with an abort ("characters" are code points: a surrogate pair is
// one character, a lone surrogate too):
//  1. decode: with a UTF-8 byte order mark, the UTF-8 text after it; bytes that are valid
//     UTF-8 (they survive a round trip through Qt's UTF-8 codec unchanged) as UTF-8; any
//     other bytes one character each, the same character as the byte outside 0x80..0x9F.
//  2. splitLines: no line holds CR or LF; the lines joined by LF give the text with CR LF and
//     lone CR turned into LF and one line end at the very end dropped; there is one line per
//     line end, plus one for a last line without a line end.
//  3. readTopics on the bytes reports no problem, and its entries are the lines of the
//     decoded text, each whole, sorted: the same list that sortEntries makes of
//     splitLines(decode(bytes)), whatever the order of those lines, and no entry compares
//     above the next when letter case is ignored.
//  4. SplitHelpEntry, for every entry: the subject has no trailing blank; the subject field
//     is the first min(42, length) characters of the entry and is the subject followed by
//     blanks only; subject field and text rebuild the entry; so an entry of at least 42
//     characters is the subject padded with blanks to 42 characters, then the text, and a
//     shorter one has an empty text.
//  5. LoadHelpTopics on a file holding the bytes gives the same entries without a problem
//     and leaves the file's bytes as they were. Checked for one input in sixteen, chosen by
//     a hash of the input so that a failure reproduces: the file costs as much as many
//     ordinary inputs.

#include "help/helptopics.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>

using namespace HelpTopics;

#define TEXT(s) FuzzInput::printable(s).left(300).constData()

namespace {

qsizetype characters(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

void checkDecode(const QByteArray &bytes, const QString &text)
{
    const QByteArray mark("\xEF\xBB\xBF");
    if (bytes.startsWith(mark)) {
        PX_FUZZ_CHECK(
            text == QString::fromUtf8(bytes.sliced(3)), "BOM text decoded as '%s'", TEXT(text));
        return;
    }
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes) {
        PX_FUZZ_CHECK(text == utf8, "valid UTF-8 decoded as '%s'", TEXT(text));
        return;
    }
    PX_FUZZ_CHECK(text.size() == bytes.size(), "%lld bytes of code page 1252 gave %lld characters",
        static_cast<long long>(bytes.size()), static_cast<long long>(text.size()));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        const char16_t ch = text.at(i).unicode();
        PX_FUZZ_CHECK(byte >= 0x80 && byte < 0xA0 ? ch >= 0x80 && ch != 0xFFFD : ch == byte,
            "byte 0x%02x at %lld decoded as U+%04X", byte, static_cast<long long>(i), ch);
    }
}

void checkLines(const QString &text, const QStringList &lines)
{
    QString joined = text;
    joined.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const qsizetype ends = joined.count(u'\n');
    const bool openLast = !joined.isEmpty() && !joined.endsWith(u'\n');
    PX_FUZZ_CHECK(lines.size() == ends + (openLast ? 1 : 0),
        "%lld lines for %lld line ends in '%s'", static_cast<long long>(lines.size()),
        static_cast<long long>(ends), TEXT(text));
    if (joined.endsWith(u'\n'))
        joined.chop(1);
    for (const QString &line : lines)
        PX_FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), "line '%s'", TEXT(line));
    PX_FUZZ_CHECK(lines.join(u'\n') == joined, "lines of '%s' do not rebuild it", TEXT(text));
}

void checkEntries(const QStringList &lines, const LoadResult &result)
{
    PX_FUZZ_CHECK(result.problem.isEmpty(), "problem '%s'", TEXT(result.problem));
    QStringList sorted = lines;
    sortEntries(sorted);
    PX_FUZZ_CHECK(result.entries == sorted, "readTopics and sortEntries disagree (%lld, %lld)",
        static_cast<long long>(result.entries.size()), static_cast<long long>(sorted.size()));

    QStringList reversed(lines.rbegin(), lines.rend());
    sortEntries(reversed);
    PX_FUZZ_CHECK(reversed == sorted, "the order of %lld lines depends on the input order",
        static_cast<long long>(lines.size()));

    QStringList plainSorted = sorted;
    QStringList plainLines = lines;
    std::sort(plainSorted.begin(), plainSorted.end());
    std::sort(plainLines.begin(), plainLines.end());
    PX_FUZZ_CHECK(plainSorted == plainLines, "sorting lost or changed lines");

    for (qsizetype i = 1; i < sorted.size(); ++i) {
        PX_FUZZ_CHECK(sorted.at(i - 1).compare(sorted.at(i), Qt::CaseInsensitive) <= 0,
            "'%s' sorted before '%s'", TEXT(sorted.at(i - 1)), TEXT(sorted.at(i)));
    }
}

void checkSplit(const QString &entry)
{
    const Entry split = SplitHelpEntry(entry);
    const QStringView field = subjectField(entry);
    PX_FUZZ_CHECK(
        !split.subject.endsWith(u' '), "subject '%s' of '%s'", TEXT(split.subject), TEXT(entry));
    PX_FUZZ_CHECK(characters(field) == std::min<qsizetype>(subjectWidth, characters(entry))
            && entry.startsWith(field),
        "field '%s' of '%s'", TEXT(field.toString()), TEXT(entry));
    PX_FUZZ_CHECK(field.startsWith(split.subject)
            && field.sliced(split.subject.size()).count(u' ')
                == field.size() - split.subject.size(),
        "field '%s', subject '%s'", TEXT(field.toString()), TEXT(split.subject));
    PX_FUZZ_CHECK(field.toString() + split.text == entry, "'%s' + '%s' is not '%s'",
        TEXT(field.toString()), TEXT(split.text), TEXT(entry));
    if (characters(entry) >= subjectWidth) {
        const QString padded
            = split.subject + QString(subjectWidth - characters(split.subject), u' ');
        PX_FUZZ_CHECK(padded + split.text == entry, "'%s' padded + '%s' is not '%s'",
            TEXT(split.subject), TEXT(split.text), TEXT(entry));
    } else {
        PX_FUZZ_CHECK(split.text.isEmpty(), "short entry '%s' has the text '%s'", TEXT(entry),
            TEXT(split.text));
    }
}

void checkFile(const QByteArray &bytes, const LoadResult &fromDevice)
{
    static QTemporaryDir dir;
    PX_FUZZ_CHECK(dir.isValid(), "no temporary folder: %s", TEXT(dir.errorString()));
    const QString path = dir.filePath(QString::fromLatin1(fileName));
    QFile::remove(path);
    {
        QFile file(path);
        PX_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
                && file.write(bytes) == bytes.size(),
            "cannot write %s", TEXT(path));
    }
    const LoadResult loaded = LoadHelpTopics(path);
    PX_FUZZ_CHECK(loaded.problem.isEmpty(), "problem '%s'", TEXT(loaded.problem));
    PX_FUZZ_CHECK(loaded.entries == fromDevice.entries, "the file gave other entries (%lld, %lld)",
        static_cast<long long>(loaded.entries.size()),
        static_cast<long long>(fromDevice.entries.size()));
    QFile after(path);
    PX_FUZZ_CHECK(
        after.open(QIODevice::ReadOnly) && after.readAll() == bytes, "loading changed the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QString text = decode(bytes);
    checkDecode(bytes, text);
    const QStringList lines = splitLines(text);
    checkLines(text, lines);

    QByteArray copy = bytes;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    const LoadResult result = readTopics(device, QString::fromLatin1(fileName));
    checkEntries(lines, result);
    for (const QString &entry : result.entries)
        checkSplit(entry);

    if (qHash(QByteArrayView(bytes)) % 16 == 0)
        checkFile(bytes, result);
    return 0;
}
