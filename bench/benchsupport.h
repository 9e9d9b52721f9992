// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>

class QApplication;

// What the in-process benchmark programs share: an offscreen application set up as the
// program sets up its own, the look-up of a window's controls by their object names, and the
// zoom of the explorer window by its buttons.
//
// The benchmarks drive the windows only through what a user reaches (the controls, found by
// object name); a control that is missing makes its figure "n/a" (a skipped benchmark whose
// message starts with "n/a:").
namespace BenchSupport {

// Runs the benchmarks that registerAll() registers, after creating the QApplication on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise) with the program's style.
// makeApplication may construct a QApplication subclass of its own.
int run(int &argc, char **argv, const std::function<void()> &registerAll,
    const std::function<QApplication *(int &, char **)> &makeApplication = {});

// A child of window by object name, or null.
template<class T> T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Skips the benchmark as not measurable; the table shows the reason.
void notAvailable(benchmark::State &state, const QString &reason);

// Zooms an explorer window from scale 1 to scale (a power of two) by clicking btnZoomOut or
// btnZoomIn as often as it takes. Returns an empty text, or why it could not.
QString zoomTo(QWidget *explorer, double scale);

} // namespace BenchSupport
