#pragma once

#include <optional>

// What the program answers on its command line before any window exists: --help (-h) and
// --version (-v), and, where no display is named, how to run it anyway. Every other argument
// is left to QApplication, which takes Qt's own options (-platform, -style, -reverse, ...) and
// ignores the rest.
namespace CommandLine {

// The exit code when the program is to end here: 0 after printing the help or the version on
// standard output, 2 after saying on standard error that there is no display. Nothing when
// the program is to go on and open its windows.
std::optional<int> answer(int argc, char *argv[]);

} // namespace CommandLine
