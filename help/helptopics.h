// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

// The help-topics file "pxhelp": one topic per line, a subject field of 42 characters padded
// with blanks, then the topic's text. These functions read the file into the sorted topic
// list and split an entry into its subject and text; they never write into an existing file,
// and the only file they ever create is the missing "pxhelp", empty.
//
// They know nothing of windows: the help-topics window shows what they return.
namespace HelpTopics {

// The subject field's width, in characters (Unicode code points, not bytes).
inline constexpr int subjectWidth = 42;

// The file's name, resolved against the current working directory.
inline constexpr char fileName[] = "pxhelp";

struct Entry {
    QString subject; // the first 42 characters, trailing blanks removed, leading blanks kept
    QString text; // everything after the 42nd character, unchanged
};

// The subject field of an entry: its first 42 characters, blanks included, or the whole entry
// when it is shorter.
QStringView subjectField(QStringView entry);

// Splits one entry (a whole line). A line shorter than 42 characters, an empty one included,
// is all subject and has an empty text.
Entry splitEntry(QStringView entry);

// The topic list as read from a file, and what went wrong while reading it.
struct LoadResult {
    QStringList entries; // sorted as a sorted list box sorts them
    QString problem; // one sentence for the user; empty when all went well
};

// Reads the help-topics file at path whole and closes it again before returning. A missing
// file is created empty (never replacing anything that takes its name in the meantime) and
// gives an empty list. A file that cannot be read, a folder of that name, a read error or a
// failed creation give whatever entries were read and a problem sentence; the file system is
// left as it was.
LoadResult load(const QString &path = QString::fromLatin1(fileName));

// Creates an empty file at path, but only if nothing at all has that name: an existing file is
// never truncated and a link, even one to a missing file, is never followed. On failure the
// system's reason goes to reason, as the end of a sentence ("permission denied").
bool createEmptyFile(const QString &path, QString *reason = nullptr);

// Reads an open device to its end, a piece at a time: each line is kept only as the text of its
// entry. When reading fails partway, the lines read completely before the failure are kept and
// the problem names the file as displayName.
//
// The bytes are UTF-8 when the whole file is valid UTF-8 or starts with a byte order mark (which
// is dropped), otherwise the Windows ANSI code page 1252. Plain ASCII reads the same either way.
// CR LF, a lone LF and a lone CR each end a line; a last line without a line end still counts,
// a line end at the very end adds no empty line, and empty lines in between are kept.
LoadResult readTopics(QIODevice &device, const QString &displayName);

// Bytes of the Windows ANSI code page 1252 as text, one character for each byte.
QString fromWindows1252(QByteArrayView bytes);

// The order of the topic list, a sorted list box's: ascending, letter case ignored, by the
// collation of the system's locale, so that a subject that starts with Ä, É or Ø stands among
// its letter. In the C locale, which orders by character codes alone, the language-neutral
// collation of Unicode serves (the one English uses). Lines the collation holds equal, such as
// those that differ only in letter case, are ordered by their UTF-16 codes, so that only
// identical lines are ever equal and the order never depends on the order of the file.
class TopicOrder {
public:
    explicit TopicOrder(const QLocale &locale = QLocale());

    // Whether a comes before b.
    bool operator()(QStringView a, QStringView b) const
    {
        const int byCollation = m_collator.compare(a, b);
        return byCollation != 0 ? byCollation < 0 : a.compare(b) < 0;
    }

private:
    QCollator m_collator;
};

// Sorts entries in the topic list's order; equal entries all stay.
void sortEntries(QStringList &entries, const TopicOrder &order = TopicOrder());

} // namespace HelpTopics
