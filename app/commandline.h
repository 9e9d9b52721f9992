#pragma once

#include <optional>

// The program's command line, in Qt's convention: --help (-h, --help-all) and --version (-v).
// Started without arguments the program simply opens its windows. Qt's own options (-platform,
// -style, -reverse and the rest) are let through untouched for QApplication, which takes them
// out of the arguments itself.
//
// Everything is decided on the raw arguments before QApplication exists, so that --help and
// --version also work where no display can be opened. It does not start any window.
namespace CommandLine {

// Gives the application its name and version, then reads the arguments. Returns the exit code
// when the program is to end here: 0 after printing the help or the version on standard
// output, 1 after reporting a wrong argument with the usage on standard error. Returns nothing
// when the program is to go on and open its windows.
std::optional<int> handle(int argc, char *argv[]);

} // namespace CommandLine
