// SPDX-License-Identifier: MIT
#pragma once

#include "explorer/graphoverlays.h"
#include "explorer/graphpicture.h"

#include <QString>

#include <array>
#include <optional>

// What the program answers on its command line before any window exists: --help (-h) and
// --version (-v), a wrong option or value of its own, and, where no display is named, how to
// run it anyway. Its own options set the graph the window opens with, or, with --export, the
// graph written to a picture file without any window (a teacher preparing worksheets):
//
//   parabolix-studio --coefficients 1,-3,2 --zoom 2 --show vertex,roots --export graph.svg
//
// Without --export every other argument is left to QApplication, which takes Qt's own options
// (-platform, -style, -reverse, ...) and ignores the rest; an export opens no window and takes
// no other argument.
namespace CommandLine {

// The graph the options ask for.
struct Request {
    std::array<double, 3> coefficients { 1, 1, 1 }; // a, b, c
    double rangeScale = 1; // --zoom z shows -10/z to 10/z: the window's range scale is 1/z
    // The points that matter to mark on the graph, as the graph's menu switches them on: vertex
    // (with the axis of symmetry), roots, intercept. Nothing else of it is set.
    GraphOverlays marks;
    QString exportFile; // where to write the picture; empty: open the window
    int dotsPerInch = GraphPicture::defaultDotsPerInch; // a PNG picture's resolution
};

struct Answer {
    // The exit code when the program is to end here: 0 after printing the help or the version
    // on standard output, 2 after saying on standard error what is wrong with the command line
    // or that there is no display. Nothing when the request is to be carried out.
    std::optional<int> exitCode;
    Request request;
};

Answer answer(int argc, char *argv[]);

// Writes the requested picture without any window or display and says on standard error why
// when it cannot. Returns the exit code: 0 when the file is written, 1 when not.
int exportGraph(int argc, char *argv[], const Request &request);

} // namespace CommandLine
