// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The help topics installed with the program, one "pxhelp" for each language it speaks, in
// share/parabolix-studio/topics/<language>/ beside its bin folder. The program reads "pxhelp" in
// its working folder; started with --installed-topics, as the desktop menu starts it, it first
// changes into the folder of the language of its windows, so that the help window lists the
// shipped topics and no empty "pxhelp" is left in the folder it was started in (the home folder,
// from a menu).
namespace InstalledTopics {

// The command-line option that asks for it.
inline constexpr char option[] = "--installed-topics";

// Whether the option stands among the arguments, before a "--".
bool requested(int argc, char *argv[]);

// The installed folder of the topics in language ("de", "fr", "es", "en"), found from the
// folder of the running program, so that an installation under any prefix finds its own.
QString folder(const QString &language);

// Changes the working folder into the topics of language, or of English where that language
// has none installed. When neither is there, the working folder stays as it is and a line on
// standard error says where the topics were looked for. Needs the application object.
bool enter(const QString &language);

} // namespace InstalledTopics
