#pragma once

#include <QByteArray>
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
Entry SplitHelpEntry(QStringView entry);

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
LoadResult LoadHelpTopics(const QString &path = QString::fromLatin1(fileName));

// Creates an empty file at path, but only if nothing at all has that name: an existing file is
// never truncated and a link, even one to a missing file, is never followed. On failure the
// system's reason goes to reason, as the end of a sentence ("permission denied").
bool createEmptyFile(const QString &path, QString *reason = nullptr);

// Reads an open device to its end. When reading fails partway, the lines read completely
// before the failure are kept and the problem names the file as displayName.
LoadResult readTopics(QIODevice &device, const QString &displayName);

// The file's bytes as text: UTF-8 when they are valid UTF-8 (a byte order mark is dropped),
// otherwise the Windows ANSI code page 1252. Plain ASCII reads the same either way.
QString decode(const QByteArray &bytes);

// The lines of a text. CR LF, a lone LF and a lone CR each end a line; a last line without a
// line end still counts, a line end at the very end adds no empty line, and empty lines in
// between are kept.
QStringList splitLines(QStringView text);

// Sorts entries in ascending order ignoring letter case (case-folded comparison); entries
// that differ only in case are ordered case-sensitively, so the result never depends on the
// input's order. Equal entries all stay.
void sortEntries(QStringList &entries);

} // namespace HelpTopics
