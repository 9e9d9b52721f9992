// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

// The program's application object, as every start of the program makes it.
namespace StartUp {

// Creates the application from the command line, leaving Qt its own options (-platform,
// -style, -reverse, ...). The windows are drawn in Fusion, the look their small scroll bars are
// made for, unless the user chose a style with -style or QT_STYLE_OVERRIDE; the application
// carries the program's icon, the name of its desktop entry and the windows' face as its font.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

} // namespace StartUp
