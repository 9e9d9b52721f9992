// SPDX-License-Identifier: MIT
#include "help/helptopics.h"
#include "ordinaryuser.h"
#include "tests/filedigest.h"
#include "tests/piecedevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

using namespace HelpTopics;

namespace {

// A full subject field: the subject padded with blanks to 42 characters.
QString field(const QString &subject)
{
    // Text already longer than subjectWidth comes back uncut, and the width counts UTF-16 units.
    // That is why the row with a character outside the basic plane pads its subject by hand.
    return subject.leftJustified(subjectWidth, u' ');
}

// A line of an ANSI file; the subject's bytes are its characters.
QByteArray ansi(const QByteArray &subject, const QByteArray &text)
{
    // This pads by bytes, which equals padding by characters as long as each character takes one
    // byte. "Zéro" is five bytes in UTF-8, so the UTF-8 row of loadsFile_data writes its 38 blanks
    // itself to reach 42 characters.
    return subject.leftJustified(subjectWidth, ' ') + text;
}

// NewOnly makes the open fail when the name is taken, so a test has to remove an existing file
// before it writes a new one. The file is closed on return, and the bytes can then be read through
// another handle.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.write(bytes) == bytes.size();
}

// What a file holds and when it was last changed, to prove that nothing touched it.
struct Fingerprint {
    QByteArray digest;
    qint64 size = -1;
    QDateTime modified;
    QFile::Permissions permissions;
    // The defaulted comparison takes in all four fields, so a change of permissions or time alone
    // makes two prints differ even when the bytes are the same.
    bool operator==(const Fingerprint &) const = default;
};

// QFileInfo follows links, so the print of a link describes the file it points to. The access time
// is left out, since reading the file, here or in load, may change it.
Fingerprint fingerprint(const QString &path)
{
    Fingerprint print;
    const QFileInfo info(path);
    print.size = info.size();
    print.modified = info.lastModified();
    print.permissions = info.permissions();
    print.digest = fileDigest(path);
    return print;
}

// The descriptors of this process that refer to path.
int openDescriptorsOf(const QString &path)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    const QFileInfoList descriptors
        = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot);
    return int(std::count_if(descriptors.begin(), descriptors.end(),
        [&](const QFileInfo &fd) { return fd.symLinkTarget() == target; }));
}

// The entries read from bytes, which hold no problem.
QStringList entriesOf(const QByteArray &bytes)
{
    // QBuffer works on a byte array it is given by pointer, so it needs one that can be changed
    // and that lives as long as the buffer does.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The name serves the wording of a problem; the bytes come from the buffer and no file is
    // opened.
    const LoadResult result = readTopics(buffer, QStringLiteral("pxhelp"));
    if (!result.problem.isEmpty())
        qWarning("%s", qPrintable(result.problem));
    // A problem is only printed and does not fail the test by itself. The caller's comparison of
    // the entries decides, and the warning helps to explain a mismatch.
    return result.entries;
}

// Lines in the topic list's order.
QStringList sorted(QStringList lines)
{
    // The list was passed by value, so the caller's lines keep their order. Tests of splitting and
    // decoding use this to write their expectations in file order; the order itself is checked
    // against literal lists in sorts.
    sortEntries(lines);
    return lines;
}

} // namespace

// Qt Test runs a slot once per row of the table that the slot of the same name with _data fills.
// The tests up to sortIgnoresFileOrder work in memory; those after it go through the file system,
// except readErrorKeepsCompleteLines, which reads from a device.
class TestHelpTopics : public QObject {
    Q_OBJECT

private slots:
    void splitEntry_data();
    void splitEntry();
    void decodes_data();
    void decodes();
    void splitsLines_data();
    void splitsLines();
    void readsInPieces_data();
    void readsInPieces();
    void sorts_data();
    void sorts();
    void sortIgnoresFileOrder();

    void loadsFile_data();
    void loadsFile();
    void missingFileIsCreatedEmpty();
    void nothingOfThatNameIsChanged_data();
    void nothingOfThatNameIsChanged();
    void creationReplacesNothing_data();
    void creationReplacesNothing();
    void unreadableFile();
    void folderWhereNothingCanBeCreated();
    void readErrorKeepsCompleteLines();
    void readErrorOfTheSystem();
    void nothingStaysOpen();
    void hundredThousandLines();
};

void TestHelpTopics::splitEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");

    QTest::newRow("subject and text") << field("Axis") + "The line y = 0."
                                      << "Axis"
                                      << "The line y = 0.";
    // Only the field is trimmed, and only on its right.
    QTest::newRow("text with a leading blank")
        << QString("Roots" + QString(37, u' ') + " A root is where y = 0.") << "Roots"
        << " A root is where y = 0.";
    // The subject has 10 characters and 32 blanks of padding. The padding goes, while the two
    // blanks in front and the two after the text stay.
    QTest::newRow("leading blanks of the subject stay") << field("  Indented") + "text  "
                                                        << "  Indented"
                                                        << "text  ";
    // The line ends exactly where the text would begin, so the text is empty and nothing past the
    // end may be read.
    QTest::newRow("exactly 42 characters") << field("Vertex") << "Vertex"
                                           << "";
    QTest::newRow("commas and quotes are plain text")
        << field("Factors") + R"(a, "b", and 'c', no splitting,)"
        << "Factors"
        << R"(a, "b", and 'c', no splitting,)";
    // With no blank between them, the position alone separates the parts: 42 times S is the
    // subject and the 43rd character is the text.
    QTest::newRow("full field without blanks")
        << QString(42, u'S') + "T" << QString(42, u'S') << "T";
    // Seven characters do not fill the field, so all of them belong to the subject and its two
    // trailing blanks are trimmed.
    QTest::newRow("shorter than the field") << "Short  "
                                            << "Short"
                                            << "";
    QTest::newRow("empty line") << ""
                                << ""
                                << "";
    // Of 50 blanks the first 42 are the field and trim to nothing; the other 8 are text and are
    // kept.
    QTest::newRow("blanks only") << QString(50, u' ') << "" << QString(8, u' ');
    // A character outside the basic plane is two UTF-16 units but one character.
    const QString wide = QString::fromUtf8("Z\xC3\xA9ro \xF0\x9D\x91\xA5");
    // The subject has 6 characters but 7 code units, so 36 blanks make a field of 42 characters
    // and 43 units. A cut after 42 units would leave one blank in front of "text".
    QTest::newRow("characters, not code units")
        << wide + QString(42 - 6, u' ') + "text" << wide << "text";
}

void TestHelpTopics::splitEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    // The qualification is needed because the test slot has the same name and would hide the
    // function here.
    const Entry parts = HelpTopics::splitEntry(entry);
    QCOMPARE(parts.subject, subject);
    QCOMPARE(parts.text, text);
}

// Each row is the content of one line without a line end. The text is what it must give when the
// row's bytes are the whole file.
void TestHelpTopics::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("y = ax^2") << "y = ax^2";
    QTest::newRow("ansi superscript two") << QByteArray("x\xB2") << QString::fromUtf8("x\xC2\xB2");
    // The bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1: 0x80 must become U+20AC
    // and not the control character U+0080.
    QTest::newRow("ansi euro") << QByteArray("\x80 5") << QString::fromUtf8("\xE2\x82\xAC 5");
    QTest::newRow("ansi quotes and dash") << QByteArray(
        "\x93q\x94 \x96") << QString::fromUtf8("\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93");
    // Windows-1252 assigns no character to 0x81 and 0x9D. They become U+0081 and U+009D, so no
    // byte is lost or replaced.
    QTest::newRow("ansi unassigned keeps its value")
        << QByteArray("\x81\x9D") << QString(QChar(0x81)) + QChar(0x9D);
    QTest::newRow("ansi latin") << QByteArray("\xE9t\xE9 \xFF")
                                << QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xC3\xBF");
    QTest::newRow("utf-8") << QByteArray("x\xC2\xB2 \xE2\x82\xAC")
                           << QString::fromUtf8("x\xC2\xB2 \xE2\x82\xAC");
    // One character here is a surrogate pair in the QString, two code units from four bytes.
    QTest::newRow("utf-8 four bytes")
        << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("utf-8 byte order mark dropped")
        << QByteArray("\xEF\xBB\xBFx\xC2\xB2") << QString::fromUtf8("x\xC2\xB2");
    // One byte that is not UTF-8 makes the whole file ANSI.
    QTest::newRow("mixed is ansi")
        << QByteArray("\xC3\xA9 \xB2") << QString::fromUtf8("\xC3\x83\xC2\xA9 \xC2\xB2");
    // C0 AF would be a two-byte form of the slash, which UTF-8 forbids. A lenient decoder would
    // accept it and give the wrong text.
    QTest::newRow("overlong form is ansi")
        << QByteArray("\xC0\xAF") << QString::fromUtf8("\xC3\x80\xC2\xAF");
    // ED A0 80 has the shape of a three-byte sequence but stands for U+D800, half of a surrogate
    // pair, which is not valid in UTF-8.
    QTest::newRow("encoded surrogate is ansi")
        << QByteArray("\xED\xA0\x80") << QString::fromUtf8("\xC3\xAD\xC2\xA0\xE2\x82\xAC");
    // These are the first two of the euro sign's three bytes. The file ends inside the sequence,
    // and that alone has to count as not UTF-8.
    QTest::newRow("cut sequence is ansi")
        << QByteArray("\xE2\x82") << QString::fromUtf8("\xC3\xA2\xE2\x80\x9A");
    // Once the mark is dropped nothing is left, so the file has no line at all, just like an empty
    // one.
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << QString();
    // Only the file's first bytes can be its byte order mark.
    QTest::newRow("byte order mark inside")
        << QByteArray("x\xEF\xBB\xBF") << QString::fromUtf8("x\xEF\xBB\xBF");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestHelpTopics::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Empty text stands for a file without lines, so the expected list is empty instead of holding
    // one empty entry.
    QCOMPARE(entriesOf(bytes), text.isEmpty() ? QStringList() : QStringList { text });

    // Every line of a file is read in the same code page: one line that is not UTF-8 makes
    // the lines before it ANSI too, and the lines after it.
    const QByteArray utf8Line = "\xC3\xA9t\xC3\xA9";
    const QStringList asUtf8 { QString::fromUtf8(utf8Line), QString::fromUtf8(utf8Line) };
    // Read as ANSI, each two-byte é turns into two characters, so these lines differ visibly from
    // the UTF-8 ones and show which code page was used.
    const QStringList asAnsi { fromWindows1252(utf8Line), fromWindows1252(utf8Line) };
    // The row's bytes become the middle of three lines. An empty row gives an empty middle line
    // here, since the line ends around it remain.
    const QByteArray around = utf8Line + "\r\n" + bytes + "\r\n" + utf8Line;
    // Inside the file, a byte order mark is a character.
    QStringDecoder utf8(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Decoding happens when the result is turned into a QString, so hasError can be asked only
    // after this line. Stateless makes a sequence cut at the end an error, and ConvertInitialBom
    // keeps a leading mark as U+FEFF.
    const QString inside = utf8(bytes);
    const QStringList expected
        = utf8.hasError() ? asAnsi + QStringList { text } : asUtf8 + QStringList { inside };
    QCOMPARE(entriesOf(around), sorted(expected));
}

// The lines are listed in file order. A line end closes a line and does not open another, so text
// after the last one counts as a line, but nothing after it does not.
void TestHelpTopics::splitsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << "" << QStringList();
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList { "a", "b" };
    QTest::newRow("last line without line end") << "a\r\nb" << QStringList { "a", "b" };
    QTest::newRow("lone lf") << "a\nb\n" << QStringList { "a", "b" };
    QTest::newRow("lone cr") << "a\rb\r" << QStringList { "a", "b" };
    QTest::newRow("all three") << "a\nb\rc\r\nd" << QStringList { "a", "b", "c", "d" };
    QTest::newRow("empty line between") << "a\r\n\r\nb" << QStringList { "a", "", "b" };
    // Two line ends close two lines, "a" and an empty one. No third line follows the second end.
    QTest::newRow("blank line at the end") << "a\r\n\r\n" << QStringList { "a", "" };
    QTest::newRow("only a line end") << "\r\n" << QStringList { "" };
    // Only CR followed by LF is a pair. In the reverse order each ends a line by itself, which
    // leaves an empty line between "a" and "b".
    QTest::newRow("lf then cr is two ends") << "a\n\rb" << QStringList { "a", "", "b" };
    // The first CR stands alone and the second pairs with the LF, which makes two ends and not
    // three.
    QTest::newRow("cr cr lf is two ends") << "a\r\r\nb" << QStringList { "a", "", "b" };
}

void TestHelpTopics::splitsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // The rows are plain ASCII, so the conversion to Latin-1 changes nothing and the bytes are
    // also valid UTF-8.
    QCOMPARE(entriesOf(text.toLatin1()), sorted(lines));
}

// Read a piece at a time, every line end, byte order mark and character may be cut between two
// pieces; the lines are the same.
void TestHelpTopics::readsInPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // The lone CR after "a" is followed directly by CR LF, so the first CR ends the Axis line and
    // the pair ends an empty one. The second LF after "g" gives the other empty line, six lines in
    // all.
    const QByteArray mixed = ansi("Roots", "r\r\n") + ansi("Axis", "a\r") + "\r\n"
        + ansi("graph", "g\n\n") + ansi("Zeros", "z\r");
    const QStringList mixedLines { field("Roots") + "r", field("Axis") + "a", "",
        field("graph") + "g", "", field("Zeros") + "z" };
    QTest::newRow("every kind of line end") << mixed << mixedLines;
    QTest::newRow("utf-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBF") + "\xC3\x89t\xC3\xA9\r\nx\xC2\xB2"
        << QStringList { QString::fromUtf8("\xC3\x89t\xC3\xA9"), QString::fromUtf8("x\xC2\xB2") };
    // The first line is valid UTF-8 by itself; only B2 on the second shows that the file is ANSI.
    // A reader that settles the first line's text before it has seen the rest would give É and not
    // the two characters expected.
    QTest::newRow("ansi after utf-8")
        << QByteArray("\xC3\x89\r\n\xB2\r\n")
        << QStringList { QString::fromUtf8("\xC3\x83\xE2\x80\xB0"), QString::fromUtf8("\xC2\xB2") };
    QTest::newRow("two bytes, no line end") << QByteArray("ab") << QStringList { "ab" };
    QTest::newRow("a line end first") << QByteArray("\nab\r") << QStringList { "", "ab" };
    // At 4096 bytes a piece this line spans 147 pieces, so an unfinished line has to be carried
    // across many reads.
    QTest::newRow("a long line") << QByteArray(600'000, 'x') + "\r\ny"
                                 << QStringList { QString(600'000, u'x'), "y" };
}

void TestHelpTopics::readsInPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QStringList expected = sorted(lines);
    QCOMPARE(entriesOf(bytes), expected);
    // Size 1 separates CR from LF and the bytes of each longer character; 2, 3 and 5 move the cuts
    // to other places, and 4096 holds the short rows whole.
    for (const qint64 pieceSize : { 1, 2, 3, 5, 4096 }) {
        // Each size needs a new device, since reading uses the old one up. With false as the last
        // argument no problem is expected; readErrorKeepsCompleteLines leaves the argument out and
        // expects a failure at the end.
        PieceDevice device(bytes, pieceSize, false);
        const LoadResult result = readTopics(device, "pxhelp");
        QCOMPARE(result.problem, QString());
        QCOMPARE(result.entries, expected);
    }
}

void TestHelpTopics::sorts_data()
{
    QTest::addColumn<QString>("locale"); // the system's, as the program finds it
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("sorted");

    // A comparison by code units would put "graph" last, because small letters have higher values
    // than capitals.
    QTest::newRow("letter case ignored")
        << "C" << QStringList { field("Zeros") + "z", field("Axis") + "a", field("graph") + "g" }
        << QStringList { field("Axis") + "a", field("graph") + "g", field("Zeros") + "z" };
    QTest::newRow("identical lines stay")
        << "C" << QStringList { "x", "x", "a" } << QStringList { "a", "x", "x" };
    // The whole line counts, text included, and blanks come before letters.
    QTest::newRow("whole line") << "C"
                                << QStringList { field("Axis") + "b", field("Axis") + "a", "Axisb" }
                                << QStringList { field("Axis") + "a", field("Axis") + "b",
                                       "Axisb" };
    // The letters are compared over the whole line first: "AB" comes after "a" although it starts
    // with a capital. When the letters are equal, the capital goes first, as in "A" before "a".
    QTest::newRow("case only decides a tie")
        << "C" << QStringList { "b", "a", "B", "A", "ab", "AB" }
        << QStringList { "A", "a", "AB", "ab", "B", "b" };
    // An accent counts after the letters: é sorts with e, after a plain e.
    QTest::newRow("accented letters")
        << "C"
        << QStringList { QString::fromUtf8("\xC3\xA9t\xC3\xA9"),
               QString::fromUtf8("\xC3\x89T\xC3\x89"), "f", "ete", "E" }
        << QStringList { "E", "ete", QString::fromUtf8("\xC3\x89T\xC3\x89"),
               QString::fromUtf8("\xC3\xA9t\xC3\xA9"), "f" };

    // Subjects that start with Ä, É and Ø stand among their letters, not after Z, in the C
    // locale as in English, German or French; Swedish puts Ä and Ø after Z, as its alphabet does.
    const QStringList words { "Zeros", QString::fromUtf8("\xC3\x98re"),
        QString::fromUtf8("\xC3\x84rger"), "axis", QString::fromUtf8("\xC3\x89t\xC3\xA9"), "eta",
        "Ober", "apfel" };
    // The second letter decides among the words in A: p, r, x gives apfel, Ärger, axis. In the
    // same way Ober stands before Øre, while eta goes before Été because the accent only breaks
    // the tie.
    const QStringList amongLetters { "apfel", QString::fromUtf8("\xC3\x84rger"), "axis", "eta",
        QString::fromUtf8("\xC3\x89t\xC3\xA9"), "Ober", QString::fromUtf8("\xC3\x98re"), "Zeros" };
    for (const char *locale : { "C", "en_US", "de_DE", "fr_FR" })
        QTest::addRow("umlaut and accents, %s", locale) << locale << words << amongLetters;
    QTest::newRow("umlaut and accents, sv_SE")
        << "sv_SE" << words
        << QStringList { "apfel", "axis", "eta", QString::fromUtf8("\xC3\x89t\xC3\xA9"), "Ober",
               "Zeros", QString::fromUtf8("\xC3\x84rger"), QString::fromUtf8("\xC3\x98re") };
}

void TestHelpTopics::sorts()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, entries);
    // Inside this slot the name hides the helper sorted(). The expectation is written out by hand,
    // so the program's order is not checked against itself.
    QFETCH(QStringList, sorted);
    const QLocale before;
    // The default locale belongs to the whole process, and sorting must follow it. A failing
    // QCOMPARE returns from the slot at once, so the guard below, and not a last statement, puts
    // the old locale back for later tests.
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    // Read from a file, as the window reads it.
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + "\r\n";
    QCOMPARE(entriesOf(bytes), sorted);
}

void TestHelpTopics::sortIgnoresFileOrder()
{
    QStringList lines { "Roots", "roots", "ROOTS", "Root", "roots", "Roots x", "graph", "Graph" };
    // next_permutation stops after the greatest arrangement, so it has to start from the smallest
    // to visit them all. With "roots" twice among eight lines there are 8!/2 = 20,160.
    std::sort(lines.begin(), lines.end());
    QStringList first;
    do {
        // sortEntries works in place, and next_permutation needs the current arrangement to find
        // the next one, so a copy is sorted.
        QStringList entries = lines;
        sortEntries(entries);
        // The first result becomes the yardstick for the other arrangements. Its content is
        // checked once, after the loop.
        if (first.isEmpty())
            first = entries;
        QCOMPARE(entries, first);
    } while (std::next_permutation(lines.begin(), lines.end()));
    QCOMPARE(first,
        (QStringList { "Graph", "graph", "Root", "ROOTS", "Roots", "roots", "roots", "Roots x" }));
}

void TestHelpTopics::loadsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("firstText"); // the text part of the first entry

    QTest::newRow("empty file") << QByteArray() << QStringList() << "";
    QTest::newRow("sorted ignoring case")
        << ansi("Zeros", "z\r\n") + ansi("Axis", "a\r\n") + ansi("graph", "g\r\n")
        << QStringList { field("Axis") + "a", field("graph") + "g", field("Zeros") + "z" } << "a";
    // The line end is a separate literal, because in the raw string the backslashes would be
    // characters of the text.
    QTest::newRow("commas and quotes") << ansi("Equation",
        R"(y = ax, "quoted", 'single')"
        "\r\n") << QStringList { field("Equation") + R"(y = ax, "quoted", 'single')" }
                                       << R"(y = ax, "quoted", 'single')";
    QTest::newRow("last line without line end")
        << ansi("Roots", "r\r\n") + ansi("Axis", "a")
        << QStringList { field("Axis") + "a", field("Roots") + "r" } << "a";
    QTest::newRow("lone cr and lone lf")
        << ansi("c", "3\r") + ansi("b", "2\n") + ansi("a", "1")
        << QStringList { field("a") + "1", field("b") + "2", field("c") + "3" } << "1";
    QTest::newRow("identical lines")
        << ansi("Twice", "t\r\n") + ansi("Twice", "t\r\n")
        << QStringList { field("Twice") + "t", field("Twice") + "t" } << "t";
    // The blank line is last in the file but sorts first, so the first entry is empty and so is
    // its text.
    QTest::newRow("blank line at the end")
        << ansi("Axis", "a\r\n\r\n") << QStringList { "", field("Axis") + "a" } << "";
    QTest::newRow("ansi") << ansi("x\xB2", "costs \x80 1\r\n")
                          << QStringList { QString::fromUtf8("x\xC2\xB2") + QString(40, u' ')
                                 + QString::fromUtf8("costs \xE2\x82\xAC 1") }
                          << QString::fromUtf8("costs \xE2\x82\xAC 1");
    // Two-byte characters in the field: 42 characters are more than 42 bytes.
    QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBFZ\xC3\xA9ro") + QByteArray(38, ' ')
            + "x\xC2\xB2\r\n"
                           << QStringList { QString::fromUtf8("Z\xC3\xA9ro") + QString(38, u' ')
                                  + QString::fromUtf8("x\xC2\xB2") }
                           << QString::fromUtf8("x\xC2\xB2");
}

void TestHelpTopics::loadsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, firstText);
    QTemporaryDir dir;
    const QString path = dir.filePath("pxhelp");
    QVERIFY(writeFile(path, bytes));
    // This has to be taken before load: compared with the print afterwards, it shows that reading
    // left bytes, size, time and permissions as they were.
    const Fingerprint before = fingerprint(path);

    const LoadResult result = HelpTopics::load(path);
    QCOMPARE(result.entries, entries);
    QCOMPARE(result.problem, QString());
    QVERIFY(fingerprint(path) == before);
    // An empty list has no first entry to take, so the check of the text applies only to rows with
    // entries.
    if (!entries.isEmpty())
        QCOMPARE(HelpTopics::splitEntry(result.entries.first()).text, firstText);
}

void TestHelpTopics::missingFileIsCreatedEmpty()
{
    // The default name is resolved against the working directory.
    QFile::remove("pxhelp");
    // A file left in the working directory by an earlier run would make load read instead of
    // create, so its absence is checked after the removal.
    QVERIFY(!QFileInfo::exists("pxhelp"));
    const LoadResult result = HelpTopics::load();
    QCOMPARE(result.entries, QStringList());
    QCOMPARE(result.problem, QString());
    const QFileInfo created("pxhelp");
    QVERIFY(created.isFile());
    // isFile follows links and would also accept a link to a file, so the link is ruled out
    // separately.
    QVERIFY(!created.isSymLink());
    QCOMPARE(created.size(), 0);

    // Read again, it is the valid empty file.
    const LoadResult again = HelpTopics::load();
    QCOMPARE(again.entries, QStringList());
    QCOMPARE(again.problem, QString());
    QVERIFY(QFile::remove("pxhelp"));
}

// The messages name only "pxhelp", although load is given the full path in a temporary folder.
// They are compared whole, line break and full stop included.
void TestHelpTopics::nothingOfThatNameIsChanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");

    QTest::newRow("dangling link") << "link"
                                   << "The help topics file \"pxhelp\" could not be read:\nit is a "
                                      "link to a file that does not exist.";
    QTest::newRow("folder") << "folder"
                            << "The help topics file \"pxhelp\" could not be read:\na folder of "
                               "that name is in its place.";
    QTest::newRow("link to a folder") << "link to folder"
                                      << "The help topics file \"pxhelp\" could not be read:\na "
                                         "folder of that name is in its place.";
    // A pipe would wait for a writer for ever; it is not opened at all.
    QTest::newRow("pipe")
        << "pipe"
        << "The help topics file \"pxhelp\" could not be read:\nit is not an ordinary file.";
}

void TestHelpTopics::nothingOfThatNameIsChanged()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath("pxhelp");
    const QString target = dir.filePath("target");
    // For "link" the target is never made, which leaves the link dangling. The last branch makes
    // the pipe.
    if (kind == "link")
        QVERIFY(QFile::link(target, path));
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("pxhelp"));
    else if (kind == "link to folder")
        QVERIFY(QDir(dir.path()).mkdir("target") && QFile::link(target, path));
    else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    // Dangling links and pipes are listed only with System. Hidden also brings in dot files, so a
    // leftover of that kind would show in the second listing.
    const QStringList entriesBefore
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

    const LoadResult result = HelpTopics::load(path);
    QCOMPARE(result.entries, QStringList());
    QCOMPARE(result.problem, problem);
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), entriesBefore);
    // Creating a file through the dangling link would make the target appear, while the link
    // itself would look unchanged.
    if (kind == "link") {
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(target));
    }
    // For "folder" there is no target, and QDir reports a folder that does not exist as empty, so
    // one check serves both kinds.
    if (kind == "folder" || kind == "link to folder")
        QVERIFY(QDir(target).isEmpty() && QDir(path).isEmpty());
}

// The creation itself, for what may take the name between the attempt to read and the
// creation.
void TestHelpTopics::creationReplacesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("empty file") << "empty file";
    QTest::newRow("dangling link") << "link";
    QTest::newRow("link to a file") << "link to file";
}

void TestHelpTopics::creationReplacesNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("pxhelp");
    const QString target = dir.filePath("target");
    if (kind == "file")
        QVERIFY(writeFile(path, ansi("Axis", "a\r\n")));
    else if (kind == "empty file")
        QVERIFY(writeFile(path, {}));
    else if (kind == "link")
        QVERIFY(QFile::link(target, path));
    else
        QVERIFY(writeFile(target, ansi("Axis", "a\r\n")) && QFile::link(target, path));
    // For "link to file" both prints describe the same file, one reached through the link and one
    // directly.
    const Fingerprint before = fingerprint(path);
    const Fingerprint targetBefore = fingerprint(target);

    QString reason;
    QVERIFY(!createEmptyFile(path, &reason));
    // The reason is a bare phrase in small letters without a full stop.
    QCOMPARE(reason, QString("file exists"));
    QVERIFY(fingerprint(path) == before);
    QVERIFY(fingerprint(target) == targetBefore);
    if (kind == "link")
        QVERIFY(!QFileInfo::exists(target));

    // The same call succeeds for a free name in the same folder, which shows that the refusal
    // above came from the name being taken.
    QVERIFY(createEmptyFile(dir.filePath("new"), &reason));
    QCOMPARE(QFileInfo(dir.filePath("new")).size(), 0);
}

void TestHelpTopics::unreadableFile()
{
    QTemporaryDir dir;
    // A temporary folder is normally open to its owner alone. The execute right for group and
    // others lets another user reach the file by name, so that a refusal comes from the file's own
    // permissions.
    QVERIFY(QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
            | QFile::ExeOther));
    const QString path = dir.filePath("pxhelp");
    QVERIFY(writeFile(path, ansi("Axis", "a\r\n")));
    QVERIFY(QFile::setPermissions(path, {}));
    const Fingerprint before = fingerprint(path);

    // Declared outside the block, the result outlives the OrdinaryUser object, and the comparisons
    // run after that object is gone.
    LoadResult result;
    {
        OrdinaryUser user;
        if (!user.available())
            QSKIP(qPrintable(user.reason()));
        // A privileged user can open a file whatever its permissions say. If this plain open
        // succeeds, load would succeed as well and the test could show nothing.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("file permissions do not stop this user");
        result = HelpTopics::load(path);
    }
    QCOMPARE(result.entries, QStringList());
    QCOMPARE(result.problem,
        QString("The help topics file \"pxhelp\" could not be read:\npermission denied."));
    QVERIFY(fingerprint(path) == before);
}

void TestHelpTopics::folderWhereNothingCanBeCreated()
{
    QTemporaryDir dir;
    // Everyone may list and enter the folder but nobody may write to it, so the missing file can
    // be looked for but not created.
    QVERIFY(QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther));
    const QString path = dir.filePath("pxhelp");

    LoadResult result;
    {
        OrdinaryUser user;
        if (!user.available())
            QSKIP(qPrintable(user.reason()));
        result = HelpTopics::load(path);
    }
    // The write permission comes back before the checks, because a failing check leaves the slot
    // and the folder could then not be emptied when it is deleted.
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // If the file is there, the permissions had no effect on this user and the expected message
    // could not arise.
    if (QFileInfo::exists(path))
        QSKIP("folder permissions do not stop this user");
    QCOMPARE(result.entries, QStringList());
    QCOMPARE(result.problem,
        QString("The help topics file \"pxhelp\" is missing and could not be created:\npermission "
                "denied."));
}

void TestHelpTopics::readErrorKeepsCompleteLines()
{
    // "Cut" has no line end. At a normal end of file it would be a complete last line, but after a
    // read error nobody can tell whether more of it was to come, so it must not appear among the
    // entries.
    PieceDevice device(ansi("Beta", "b\r\n") + ansi("Alpha", "a\n") + ansi("Cut", "short"));
    const LoadResult result = readTopics(device, "pxhelp");
    QCOMPARE(result.entries, (QStringList { field("Alpha") + "a", field("Beta") + "b" }));
    // The words "to its end" set this message apart from the one for a file that gave nothing.
    QCOMPARE(result.problem,
        QString(
            "The help topics file \"pxhelp\" could not be read to its end:\ninput/output error."));
}

void TestHelpTopics::readErrorOfTheSystem()
{
    // The memory file opens as an ordinary file, but reading its first page fails.
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(path).isFile())
        QSKIP("no /proc/self/mem on this system");
    const LoadResult result = HelpTopics::load(path);
    QCOMPARE(result.entries, QStringList());
    // Only the beginning and the final full stop are checked, so the test does not depend on how
    // the system words the error. The name shown is the last part of the path.
    QVERIFY2(result.problem.startsWith(R"(The help topics file "mem" could not be read)"),
        qPrintable(result.problem));
    QVERIFY(result.problem.endsWith(u'.'));
}

void TestHelpTopics::nothingStaysOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pxhelp");
    HelpTopics::load(path); // creates it
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(openDescriptorsOf(path), 0);
    // The first load left an empty file here, and writeFile refuses a name that exists.
    QFile::remove(path);
    QVERIFY(writeFile(path, ansi("Axis", "a\r\n")));
    QCOMPARE(HelpTopics::load(path).entries.size(), 1);
    QCOMPARE(openDescriptorsOf(path), 0);
}

void TestHelpTopics::hundredThousandLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pxhelp");
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    QRandomGenerator random(42);
    QByteArray bytes;
    constexpr int count = 100'000;
    for (int i = 0; i < count; ++i) {
        QByteArray subject = "Topic " + QByteArray::number(random.bounded(1'000'000));
        // Every third subject is in capitals, such as "TOPIC 17", so an order that heeds letter
        // case first would separate it from "Topic 17".
        if (i % 3 == 0)
            subject = subject.toUpper();
        // The lone byte B2 is not valid UTF-8, so the file is read as ANSI. It means the same
        // character in Latin-1, which lets the expected lines be made with fromLatin1.
        bytes += subject.leftJustified(subjectWidth, ' ')
            + "A text of the topic, with commas, quotes \"like these\" and \xB2.\r\n";
    }
    QVERIFY(writeFile(path, bytes));

    const LoadResult result = HelpTopics::load(path);
    QCOMPARE(result.problem, QString());
    QCOMPARE(result.entries.size(), count);
    // This checks only that no entry belongs before the one in front of it. Lost or altered lines
    // would pass, which is why the contents are compared below.
    QVERIFY(std::is_sorted(result.entries.begin(), result.entries.end(), TopicOrder()));
    // Every line once, as it stands in the file.
    QStringList lines
        = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList entries = result.entries;
    // Both lists get the same plain order by code units, so the comparison no longer depends on
    // the topic order. A line that is missing, doubled or changed makes them differ.
    std::sort(lines.begin(), lines.end());
    std::sort(entries.begin(), entries.end());
    QCOMPARE(entries, lines);
}

// The main function made here sets up no graphical application, so the tests run without a
// display. The moc file is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
