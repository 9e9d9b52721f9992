// SPDX-License-Identifier: MIT
// Fuzz target for the help-topics file: reading and decoding, line splitting, sorting, the split
// of an entry into subject and text, and the loading of a real file.
//
// The input is the bytes of a "pxhelp" file, any bytes at all.
//
// Invariants, each checked with an abort ("characters" are code points: a surrogate pair is
// one character, a lone surrogate too):
//  1. The text of the file: after a UTF-8 byte order mark, the UTF-8 text that follows it (a
//     second mark is a character); bytes that are valid UTF-8 (they survive a round trip
//     through Qt's UTF-8 codec unchanged) as UTF-8; any other bytes in code page 1252, one
//     character each, the same character as the byte outside 0x80..0x9F.
//  2. Its lines: CR LF, a lone LF and a lone CR each end one; a line end at the very end adds
//     no empty line; no line holds CR or LF.
//  3. readTopics on the bytes reports no problem, and its entries are those lines, each whole,
//     a permutation of them, in TopicOrder: no entry comes after the next, two neighbours are
//     equal in the order only when they are identical, and sorting the lines in reverse order
//     gives the same list, so the list never depends on the file's order. Read in small pieces
//     from a sequential device, the bytes give the same list.
//  4. splitEntry, for every entry: the subject has no trailing blank; the subject field
//     is the first min(42, length) characters of the entry and is the subject followed by
//     blanks only; subject field and text rebuild the entry; so an entry of at least 42
//     characters is the subject padded with blanks to 42 characters, then the text, and a
//     shorter one has an empty text.
//  5. load on a file holding the bytes gives the same entries without a problem
//     and leaves the file's bytes as they were. Checked for one input in sixteen, chosen by
//     a hash of the input so that a failure reproduces: the file costs as much as many
//     ordinary inputs.

#include "help/helptopics.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/piecedevice.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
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

// The text of the whole file, decoded at once (invariant 1).
QString textOf(const QByteArray &bytes)
{
    const QByteArray mark("\xEF\xBB\xBF");
    if (bytes.startsWith(mark)) {
        QStringDecoder utf8(QStringDecoder::Utf8,
            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return utf8(bytes.sliced(3));
    }
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes)
        return utf8;
    const QString text = fromWindows1252(bytes);
    PX_FUZZ_CHECK(text.size() == bytes.size(), "%lld bytes of code page 1252 gave %lld characters",
        static_cast<long long>(bytes.size()), static_cast<long long>(text.size()));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        const char16_t ch = text.at(i).unicode();
        PX_FUZZ_CHECK(byte >= 0x80 && byte < 0xA0 ? ch >= 0x80 && ch != 0xFFFD : ch == byte,
            "byte 0x%02x at %lld decoded as U+%04X", byte, static_cast<long long>(i), ch);
    }
    return text;
}

// The lines of a text (invariant 2).
QStringList linesOf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    else if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

void checkEntries(const QStringList &lines, const LoadResult &result)
{
    PX_FUZZ_CHECK(result.problem.isEmpty(), "problem '%s'", TEXT(result.problem));
    for (const QString &line : lines)
        PX_FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), "line '%s'", TEXT(line));

    QStringList plainEntries = result.entries;
    QStringList plainLines = lines;
    std::sort(plainEntries.begin(), plainEntries.end());
    std::sort(plainLines.begin(), plainLines.end());
    PX_FUZZ_CHECK(plainEntries == plainLines, "%lld entries are not the %lld lines",
        static_cast<long long>(result.entries.size()), static_cast<long long>(lines.size()));

    const TopicOrder order;
    for (qsizetype i = 1; i < result.entries.size(); ++i) {
        const QString &a = result.entries.at(i - 1);
        const QString &b = result.entries.at(i);
        PX_FUZZ_CHECK(!order(b, a), "'%s' sorted before '%s'", TEXT(a), TEXT(b));
        PX_FUZZ_CHECK(
            a == b || order(a, b), "'%s' and '%s' are equal in the order", TEXT(a), TEXT(b));
    }
    QStringList reversed(lines.rbegin(), lines.rend());
    std::sort(reversed.begin(), reversed.end(), order);
    PX_FUZZ_CHECK(reversed == result.entries, "the order of %lld lines depends on the input order",
        static_cast<long long>(lines.size()));
}

void checkSplit(const QString &entry)
{
    const Entry split = HelpTopics::splitEntry(entry);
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
    const LoadResult loaded = HelpTopics::load(path);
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
    const QStringList lines = linesOf(textOf(bytes));

    QByteArray copy = bytes;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    const LoadResult result = readTopics(device, QString::fromLatin1(fileName));
    checkEntries(lines, result);
    for (const QString &entry : result.entries)
        checkSplit(entry);

    const size_t hash = qHash(QByteArrayView(bytes));
    PieceDevice pieces(bytes, qint64(hash % 7) + 1, false);
    const LoadResult inPieces = readTopics(pieces, QString::fromLatin1(fileName));
    PX_FUZZ_CHECK(inPieces.problem.isEmpty() && inPieces.entries == result.entries,
        "read in pieces of %lld bytes, the file gave other entries",
        static_cast<long long>(hash % 7 + 1));

    if (hash % 16 == 0)
        checkFile(bytes, result);
    return 0;
}
